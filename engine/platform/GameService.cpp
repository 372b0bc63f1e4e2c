#include "engine/platform/GameService.h"

#include <mutex>

namespace engine {
namespace {
std::mutex sServiceMutex;
std::shared_ptr<IGameService> sService;
}  // namespace

std::string DesktopGameService::LeaderboardId(std::string_view key) const {
    return mHasLeaderboards ? std::string(key) : std::string();
}

bool DesktopGameService::PostScore(const std::string& leaderboardId, std::int64_t score) {
    if (leaderboardId.empty()) return false;
    if (mPosted.size() >= kMaxKept) mPosted.erase(mPosted.begin());
    mPosted.push_back({leaderboardId, score});
    return true;
}

void GameService::SetService(std::shared_ptr<IGameService> service) {
    std::lock_guard lock(sServiceMutex);
    sService = std::move(service);
}

IGameService& GameService::Service() {
    std::lock_guard lock(sServiceMutex);
    if (!sService) sService = std::make_shared<DesktopGameService>();
    return *sService;
}

}  // namespace engine
