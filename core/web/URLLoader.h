#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/singletons/ZorvSingleManager.h"
#include "engine/core/Event.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Routine.h"

namespace vd {

// Downloads pictures by address (avatars) and checks that the network answers. Downloads run as
// routines on the loader: one whose loader is destroyed never calls back.
class URLLoader : public ZorvSingleManager<URLLoader> {
public:
    using TextureCallback = std::function<void(engine::Texture2DPtr)>;

    // Prefix of the cached pictures' keys in the plain preference store.
    static constexpr const char* kCacheKeyPrefix = "12azxc53xz_";

    // Calls back with the decoded picture, or with nothing when the download failed, came back
    // empty or is not a picture we can decode.
    void LoadTexture(const std::string& url, TextureCallback onComplete);
    // As LoadTexture, keeping the picture as PNG in Base64 under the cache key; the stored copy
    // serves later calls unless forceUpdateCache. An empty key or address gives nothing at once.
    void LoadTextureCached(const std::string& url, const std::string& cacheKey,
                           TextureCallback onComplete, bool forceUpdateCache);
    // True when a request to the address finished without an error within 30 s of game time.
    // Calls made while a check runs join it and hear its result.
    void CheckInternetConnection(const std::string& withURL, std::function<void(bool)> onComlete);

    // The listeners of the running check.
    engine::Event<bool> onCheckInternetConnectionEvent;
    bool mCheckingConnection = false;

    // Limits of a picture download.
    static engine::WebRequestOptions TextureOptions();
    // A picture from encoded bytes, or nothing when they do not decode.
    static engine::Texture2DPtr DecodeTexture(const std::vector<std::uint8_t>& bytes);

private:
    engine::Routine Download(std::string url, TextureCallback onComplete);
    engine::Routine DownloadToCache(std::string url, std::string key, TextureCallback onComplete);
    engine::Routine ConnectionCheck(std::string url);

    std::vector<engine::Event<bool>::Token> mCheckListeners;
};

}  // namespace vd
