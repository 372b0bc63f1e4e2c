#include "multiplayer/gameservice/RtmGooglePlay.h"

#include "engine/core/Log.h"
#include "engine/platform/GameService.h"

namespace vd {

void RtmGooglePlay::OnInitialize() {
    const auto& service = engine::GameService::Service();
    for (auto key : kLeaderboardKeys)
        if (auto id = service.LeaderboardId(key); !id.empty()) mLeaderBoardIDs[std::string(key)] = id;
}

void RtmGooglePlay::ReportScore(const std::string& leaderboardKey, std::int64_t score) {
    auto it = mLeaderBoardIDs.find(leaderboardKey);
    if (it == mLeaderBoardIDs.end()) {
        engine::Log::Info("Leaderboard '" + leaderboardKey + "' has no id; score not posted");
        return;
    }
    if (!engine::GameService::Service().PostScore(it->second, score))
        engine::Log::Warning("Score for leaderboard '" + leaderboardKey + "' was not posted");
}

}  // namespace vd
