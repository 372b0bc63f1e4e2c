#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The platform's game service as the game uses it (leaderboards so far).
class IGameService {
public:
    virtual ~IGameService() = default;
    // The service's id of one of the game's leaderboard keys ("DRIVER"), empty when the
    // account has none.
    virtual std::string LeaderboardId(std::string_view key) const = 0;
    // Posts a score; false when the service refused it.
    virtual bool PostScore(const std::string& leaderboardId, std::int64_t score) = 0;

    // Signs the player in (silent: without asking, as at the menu's start). The signed-in
    // player's display name, or none: the player stays a guest.
    virtual std::optional<std::string> SignIn(bool silent) {
        (void)silent;
        return std::nullopt;
    }

    // The game's one saved game, as bytes. A saved game above kMaxSavedGameBytes is refused
    // whole, on reading and on writing.
    static constexpr std::size_t kMaxSavedGameBytes = 1024 * 1024;
    enum class SavedGameRead { Ok, None, Refused };
    // Whether saved games can be used by the signed-in player.
    virtual bool SavedGamesAvailable() const { return false; }
    virtual SavedGameRead ReadSavedGame(std::vector<std::uint8_t>& bytes) {
        bytes.clear();
        return SavedGameRead::None;
    }
    // False when it was not stored; a failed write leaves the previous saved game.
    virtual bool WriteSavedGame(const std::vector<std::uint8_t>& bytes, const std::string& description) {
        (void)bytes;
        (void)description;
        return false;
    }
};

// The desktop stand-in: every key is its own id, and the posted scores are kept (the last
// kMaxKept) instead of sent.
class DesktopGameService final : public IGameService {
public:
    static constexpr std::size_t kMaxKept = 1024;
    struct Post {
        std::string leaderboardId;
        std::int64_t score = 0;
    };

    std::string LeaderboardId(std::string_view key) const override;
    bool PostScore(const std::string& leaderboardId, std::int64_t score) override;

    // The desktop signs in as its local player: the login name of the account running the game
    // ("PLAYER" without one). None keeps the player a guest.
    std::optional<std::string> SignIn(bool silent) override;
    void SetLocalPlayer(std::optional<std::string> name) { mLocalPlayer = std::move(name); }
    static std::string LoginName();

    // An account without leaderboards: every id is empty.
    void SetHasLeaderboards(bool has) { mHasLeaderboards = has; }
    const std::vector<Post>& Posted() const { return mPosted; }

    // Saved games live in one file of the data folder (none while no folder is set).
    static constexpr const char* kSavedGameFileName = "cloud_save.dat";
    bool SavedGamesAvailable() const override;
    SavedGameRead ReadSavedGame(std::vector<std::uint8_t>& bytes) override;
    bool WriteSavedGame(const std::vector<std::uint8_t>& bytes, const std::string& description) override;

private:
    std::vector<Post> mPosted;
    bool mHasLeaderboards = true;
    std::optional<std::string> mLocalPlayer = LoginName();
};

// The game service the game talks to. An empty one restores the desktop stand-in.
class GameService {
public:
    static void SetService(std::shared_ptr<IGameService> service);
    static IGameService& Service();
};

}  // namespace engine
