#pragma once

#include <cstdint>
#include <memory>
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

    // An account without leaderboards: every id is empty.
    void SetHasLeaderboards(bool has) { mHasLeaderboards = has; }
    const std::vector<Post>& Posted() const { return mPosted; }

private:
    std::vector<Post> mPosted;
    bool mHasLeaderboards = true;
};

// The game service the game talks to. An empty one restores the desktop stand-in.
class GameService {
public:
    static void SetService(std::shared_ptr<IGameService> service);
    static IGameService& Service();
};

}  // namespace engine
