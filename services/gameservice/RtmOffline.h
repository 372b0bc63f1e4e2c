#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "multiplayer/gameservice/RtmInterface.h"

namespace engine {
class ScoreTable;
}

namespace vd {

// The desktop's game service without a server: the machine's login name is signed in, the
// leaderboards keep the best value per board in the profile's database, achievements are the
// game's own, and the one saved game is a file of the data folder. There are no rooms: a search
// or an invitation fails at the next frame.
class RtmOffline : public RtmInterface {
public:
    static constexpr const char* kSavedGameFileName = "cloud_save.dat";
    static constexpr std::size_t kMaxSavedGameBytes = 1024 * 1024;

    // Boards live in `database` (an empty path keeps them in memory, for tests).
    explicit RtmOffline(std::filesystem::path database = {});
    ~RtmOffline() override;

    // The login name of the account running the game ("PLAYER" without one).
    static std::string LoginName();
    // Who signs in: the login name by default; none keeps the player a guest.
    void SetLocalPlayer(std::optional<std::string> name) { mLocalPlayer = std::move(name); }

    void OnInitialize() override;
    void SignIn(std::function<void(bool)> callback, bool silent) override;
    void SignOut() override;
    void ReportScore(const std::string& leaderboardKey, std::int64_t score) override;
    void ShowLeaderboardUI() override { ScreenRequested.Invoke(Screen::Leaderboards); }
    void ShowAchievementsUI() override { ScreenRequested.Invoke(Screen::Achievements); }
    std::vector<Board> Leaderboards(int count) const override;

    void QuickMatch1v1(std::uint32_t variant) override;
    void InviteFriends1v1(std::uint32_t variant) override;
    void AcceptInvitation() override;
    void Pump() override;

    // The saved game: a blob over the cap, one that cannot be read or one that does not parse is
    // reported as a failure, so the dialog closes and overwrites nothing.
    bool IsSaveLoadAuthenticated() const override;
    void ShowSaveGameUI(OnSavedGameOpened onOpened) override;
    void SaveGame(std::vector<std::uint8_t> savedData, std::string description, std::shared_ptr<engine::Texture> image,
                  std::function<void(bool)> onComplete) override;

protected:
    void LeavePlatformRoom() override;

private:
    engine::ScoreTable* Table() const;

    std::filesystem::path mDatabase;
    mutable std::unique_ptr<engine::ScoreTable> mTable;
    mutable bool mTableTried = false;
    std::optional<std::string> mLocalPlayer;
    // A search is answered at the next pump, as a service would, and fails: nobody to meet.
    enum class SearchState { Idle, Searching, Failed };
    SearchState mSearch = SearchState::Idle;
};

}  // namespace vd
