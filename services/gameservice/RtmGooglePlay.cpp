/*
 * Answers sign-in and loading before the call returns, with no player and no saved game, and
 * merely logs a score whose leaderboard has no id.
 */
#include "services/gameservice/RtmGooglePlay.h"

#include "engine/core/Log.h"

namespace vd {

void RtmGooglePlay::ReportScore(const std::string& leaderboardKey, std::int64_t) {
    if (LeaderboardId(leaderboardKey).empty())
        engine::Log::Info("Leaderboard '" + leaderboardKey + "' has no id; score not posted");
}

void RtmGooglePlay::SignIn(std::function<void(bool)> callback, bool) {
    if (callback) callback(false);
}

void RtmGooglePlay::LoadGameData(std::function<void(SavedBytes)> onComplete) {
    if (onComplete) onComplete(std::nullopt);
}

}  // namespace vd
