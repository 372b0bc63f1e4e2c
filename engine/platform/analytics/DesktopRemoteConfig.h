#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/analytics/IRemoteConfig.h"

namespace engine {

// The desktop's remote configuration: the defaults, or the values of a local file when one is
// there. The file is read by the reader the game installs (which checks its fields); a file
// that does not read is logged in one line and the defaults stay. Nothing is fetched from the
// network. Answers on a later frame; tests may hold or fail the fetch.
class DesktopRemoteConfig final : public IRemoteConfig {
public:
    // What reading the file gave: nothing present, its values, or the fault naming file and field.
    struct FileResult {
        bool present = false;
        RemoteValues values;
        std::string error;
    };
    using Reader = std::function<FileResult()>;

    explicit DesktopRemoteConfig(Reader reader = {}) : mReader(std::move(reader)) {}

    void SetDefaults(const RemoteValues& defaults, std::function<void()> done) override;
    void Fetch(double cacheExpirySeconds, std::function<void(RemoteFetchStatus)> done) override;
    void Activate(std::function<void(bool activated)> done) override;
    std::optional<RemoteValue> Get(const std::string& key) const override;

    void SetReader(Reader reader) { mReader = std::move(reader); }
    // Tests: the next fetches answer with this status.
    void SetFetchStatus(RemoteFetchStatus status) { mStatus = status; }
    int FetchRequests() const { return mFetches; }
    double LastCacheExpiry() const { return mLastExpiry; }

private:
    Reader mReader;
    RemoteValues mDefaults;
    RemoteValues mFetched;
    RemoteValues mActive;
    RemoteFetchStatus mStatus = RemoteFetchStatus::Success;
    int mFetches = 0;
    double mLastExpiry = -1;
};

}  // namespace engine
