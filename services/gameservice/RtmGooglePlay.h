#pragma once

#include <array>
#include <string_view>

#include "multiplayer/gameservice/RtmInterface.h"

namespace vd {

// The phone platform's game service as far as it goes: nobody is ever signed in, no leaderboard
// has an id, and rooms, frames and saved games go nowhere. Kept as the inert choice.
class RtmGooglePlay : public RtmInterface {
public:
    static constexpr std::array<std::string_view, 8> kLeaderboardKeys{
        "DRIVER", "MULTIPLAYER", "INFINITE_TWO", "INFINITE_ONE", "TIME_TWO", "TIME_ONE", "COMBO", "DISTANCE"};

    void ReportScore(const std::string& leaderboardKey, std::int64_t score) override;
    // Completes at once without a player; only the callback hears of it.
    void SignIn(std::function<void(bool)> callback, bool silent) override;
    void LoadGameData(std::function<void(SavedBytes)> onComplete) override;
};

}  // namespace vd
