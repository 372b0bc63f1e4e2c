#pragma once

#include <array>
#include <string_view>

#include "multiplayer/gameservice/RtmInterface.h"

namespace vd {

// The live game service: the platform's social facility behind the engine's game-service
// provider, which supplies the account's leaderboard ids.
class RtmGooglePlay : public RtmInterface {
public:
    static constexpr std::array<std::string_view, 8> kLeaderboardKeys{
        "DRIVER", "MULTIPLAYER", "INFINITE_TWO", "INFINITE_ONE", "TIME_TWO", "TIME_ONE", "COMBO", "DISTANCE"};

    void OnInitialize() override;
    void ReportScore(const std::string& leaderboardKey, std::int64_t score) override;
};

}  // namespace vd
