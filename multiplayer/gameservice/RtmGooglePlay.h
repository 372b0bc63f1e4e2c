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
    // Through the platform's game service (on the desktop, its local player).
    void SignIn(std::function<void(bool)> callback, bool silent) override;

    // Saved games through the platform's game service (on the desktop, a file of the data
    // folder). A saved game that cannot be read shows dashes and loads nothing.
    bool IsSaveLoadAuthenticated() const override;
    void ShowSaveGameUI(OnSavedGameOpened onOpened) override;
    void SaveGame(std::vector<std::uint8_t> savedData, std::string description, std::shared_ptr<engine::Texture> image,
                  std::function<void(bool)> onComplete) override;
};

}  // namespace vd
