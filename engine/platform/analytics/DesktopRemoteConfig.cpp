/*
 * Moves values through three maps: SetDefaults fills mDefaults, Fetch fills mFetched from the
 * reader, and Activate copies mFetched to mActive. Get never looks at mFetched, so a fetched value
 * shows only after Activate.
 */
#include "engine/platform/analytics/DesktopRemoteConfig.h"

#include <utility>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// As the service would: on a later frame, never inside the call.
void Later(std::function<void()> work) {
    if (Engine* engine = Engine::CurrentOrNull()) engine->PostToMainThread(std::move(work));
    else work();
}
}  // namespace

void DesktopRemoteConfig::SetDefaults(const RemoteValues& defaults, std::function<void()> done) {
    mDefaults = defaults;
    if (done) Later(std::move(done));
}

void DesktopRemoteConfig::Fetch(double cacheExpirySeconds, std::function<void(RemoteFetchStatus)> done) {
    ++mFetches;
    mLastExpiry = cacheExpirySeconds;
    const RemoteFetchStatus status = mStatus;
    if (status == RemoteFetchStatus::Success) {
        // Cleared before reading, so after an absent or faulty file the next Activate leaves only
        // defaults; a Failure or Cancelled status keeps the previous fetch.
        mFetched.clear();
        if (mReader) {
            FileResult file = mReader();
            if (!file.error.empty()) Log::Error(file.error + " (the remote configuration keeps its defaults)");
            else if (file.present) mFetched = std::move(file.values);
        }
    }
    if (done) Later([done = std::move(done), status] { done(status); });
}

void DesktopRemoteConfig::Activate(std::function<void(bool activated)> done) {
    mActive = mFetched;
    if (done) Later([done = std::move(done)] { done(true); });
}

std::optional<RemoteValue> DesktopRemoteConfig::Get(const std::string& key) const {
    // The fallback is per key: a file holding one key overrides that default alone.
    if (auto it = mActive.find(key); it != mActive.end()) return it->second;
    if (auto it = mDefaults.find(key); it != mDefaults.end()) return it->second;
    return std::nullopt;
}

}  // namespace engine
