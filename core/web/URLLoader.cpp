/*
 * Downloads pictures, keeps them as text in the preference store, and checks for a connection.
 * Each download runs as a routine that waits frame by frame and reports a null texture on failure.
 * Connection checks are shared: calls made while one is running wait for its result, tracked by
 * mCheckingConnection and mCheckListeners.
 */
#include "core/web/URLLoader.h"

#include <memory>
#include <utility>

#include "core/text/Base64.h"
#include "core/web/WWWRequest.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace vd {

engine::WebRequestOptions URLLoader::TextureOptions() {
    engine::WebRequestOptions options;
    options.maxBytes = std::size_t{8} * 1024 * 1024;  // far above any avatar
    return options;
}

// Null stands for both empty and undecodable bytes, so callers have one failure value to test.
engine::Texture2DPtr URLLoader::DecodeTexture(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    auto texture = std::make_shared<engine::Texture2D>(32, 32);
    if (!texture->LoadImage(bytes)) return nullptr;
    texture->Apply();
    return texture;
}

void URLLoader::LoadTexture(const std::string& url, TextureCallback onComplete) {
    StartRoutine(Download(url, std::move(onComplete)));
}

// The parameters are taken by value because the coroutine outlives the call, and a reference to
// the caller's string could dangle.
engine::Routine URLLoader::Download(std::string url, TextureCallback onComplete) {
    auto request = engine::WebRequest::Get(std::move(url), TextureOptions());
    // No time-out of our own: the request has one.
    while (!request->isDone()) co_await engine::NextFrame{};
    if (!onComplete) co_return;
    onComplete(request->succeeded() ? DecodeTexture(request->bytes()) : nullptr);
}

void URLLoader::LoadTextureCached(const std::string& url, const std::string& cacheKey,
                                  TextureCallback onComplete, bool forceUpdateCache) {
    if (cacheKey.empty() || url.empty()) {
        // A missing key or URL is reported as a failed load, before this method returns.
        if (onComplete) onComplete(nullptr);
        return;
    }
    const std::string key = kCacheKeyPrefix + cacheKey;
    auto& store = engine::PlayerPrefs::Store();
    if (!store.HasKey(key) || forceUpdateCache) {
        StartRoutine(DownloadToCache(url, key, std::move(onComplete)));
        return;
    }
    const std::string stored = store.GetString(key);
    engine::Texture2DPtr texture;
    // An empty stored text gives a null texture without a warning.
    if (!stored.empty()) {
        // A stored text that is not Base64 of a picture gives nothing, not a blank picture.
        if (auto bytes = Base64::Decode(stored)) texture = DecodeTexture(*bytes);
        if (!texture) engine::Log::Warning("Cached picture under " + key + " does not decode");
    }
    // A cache hit calls back before this method returns, whereas a download calls back from its
    // routine.
    if (onComplete) onComplete(texture);
}

engine::Routine URLLoader::DownloadToCache(std::string url, std::string key,
                                           TextureCallback onComplete) {
    auto request = engine::WebRequest::Get(std::move(url), TextureOptions());
    while (!request->isDone()) co_await engine::NextFrame{};
    engine::Texture2DPtr texture = request->succeeded() ? DecodeTexture(request->bytes()) : nullptr;
    // Only a picture that decoded is stored, so a failed forced update leaves the older entry in
    // place.
    if (texture) {
        const auto png = texture->EncodeToPNG();
        // The store takes strings, so the PNG bytes are written as Base64, which LoadTextureCached
        // decodes again.
        if (!png.empty()) engine::PlayerPrefs::Store().SetString(key, Base64::Encode(png));
    }
    if (onComplete) onComplete(texture);
}

void URLLoader::CheckInternetConnection(const std::string& withURL,
                                        std::function<void(bool)> onComlete) {
    if (const auto token = onCheckInternetConnectionEvent.Subscribe(std::move(onComlete)))
        mCheckListeners.push_back(token);
    // A call during a running check only adds its listener; its own URL is not requested.
    if (mCheckingConnection) return;
    mCheckingConnection = true;
    StartRoutine(ConnectionCheck(withURL));
}

engine::Routine URLLoader::ConnectionCheck(std::string url) {
    auto request = engine::WebRequest::Get(std::move(url));
    WWWRequest wait(request, 30.0f);
    co_await wait.Wait();
    const bool result = request->succeeded();
    // This check's listeners go after hearing the result; one that starts a new check from its
    // handler joins that new check instead of being dropped with them.
    auto listeners = std::exchange(mCheckListeners, {});
    // Cleared before the event, so that a handler asking for a new check starts one. If it were
    // still set, that handler's listener would be left with no check running to answer it.
    mCheckingConnection = false;
    onCheckInternetConnectionEvent.Invoke(result);
    // Only the tokens collected for this check are removed; a listener subscribed to the event by
    // another route stays.
    for (const auto token : listeners) onCheckInternetConnectionEvent.Unsubscribe(token);
}

}  // namespace vd
