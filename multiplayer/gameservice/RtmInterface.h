#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace vd {

// The one process-wide game-service object. The operations that reach the platform's game
// service are supplied by an implementation; so far the race's leaderboard report.
class RtmInterface {
public:
    virtual ~RtmInterface() = default;

    // Fills the leaderboard ids; runs once from Initialize.
    virtual void OnInitialize() {}
    // Posts the score under the service id of the leaderboard key ("DRIVER"); a key without
    // an id posts nothing.
    virtual void ReportScore(const std::string& leaderboardKey, std::int64_t score) = 0;

    void Initialize();
    bool IsInitialized() const { return mInitialized; }

protected:
    std::map<std::string, std::string> mLeaderBoardIDs;
    bool mInitialized = false;
};

}  // namespace vd
