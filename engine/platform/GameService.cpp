/*
 * Plays the game service locally: scores go to a capped list in memory, and the saved game goes to
 * one file in the data folder. Both saved-game directions apply the same size limit, and the
 * file's location is looked up afresh on each call.
 */
#include "engine/platform/GameService.h"

#include <cstdlib>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {
std::mutex sServiceMutex;
std::shared_ptr<IGameService> sService;
}  // namespace

std::string DesktopGameService::LeaderboardId(std::string_view key) const {
    return mHasLeaderboards ? std::string(key) : std::string();
}

bool DesktopGameService::PostScore(const std::string& leaderboardId, std::int64_t score) {
    // An empty id is what LeaderboardId gives for an account without leaderboards, so such posts
    // are refused.
    if (leaderboardId.empty()) return false;
    if (mPosted.size() >= kMaxKept) mPosted.erase(mPosted.begin());
    mPosted.push_back({leaderboardId, score});
    return true;
}

std::optional<std::string> DesktopGameService::SignIn(bool) { return mLocalPlayer; }

std::string DesktopGameService::LoginName() {
    // LOGNAME wins over USER, and a variable that is set but empty is passed over.
    for (const char* variable : {"LOGNAME", "USER"})
        if (const char* name = std::getenv(variable); name && *name) return name;
    return "PLAYER";
}

bool DesktopGameService::SavedGamesAvailable() const { return DataFolder::FileIn(kSavedGameFileName).has_value(); }

IGameService::SavedGameRead DesktopGameService::ReadSavedGame(std::vector<std::uint8_t>& bytes) {
    // Cleared first, so the early return for a missing folder leaves no old bytes with the caller.
    bytes.clear();
    const auto file = DataFolder::FileIn(kSavedGameFileName);
    if (!file) return SavedGameRead::None;
    // A missing file is None, while one that exists but is too large or unreadable is Refused, so
    // callers can tell a new player from a save they could not load.
    switch (AtomicFile::Read(*file, kMaxSavedGameBytes, bytes)) {
        case AtomicFile::ReadResult::Ok: return SavedGameRead::Ok;
        case AtomicFile::ReadResult::Missing: return SavedGameRead::None;
        case AtomicFile::ReadResult::TooLarge:
            Log::Warning("The saved game is larger than 1 MiB; it is not read");
            return SavedGameRead::Refused;
        case AtomicFile::ReadResult::Failed: break;
    }
    Log::Warning("The saved game cannot be read");
    return SavedGameRead::Refused;
}

bool DesktopGameService::WriteSavedGame(const std::vector<std::uint8_t>& bytes, const std::string&) {
    // Exactly 1048576 bytes still pass; one more is refused before the file is touched.
    if (bytes.size() > kMaxSavedGameBytes) {
        Log::Warning("A saved game larger than 1 MiB is not stored");
        return false;
    }
    const auto file = DataFolder::FileIn(kSavedGameFileName);
    // Without a data folder nothing is written and the result is false.
    return file && AtomicFile::Write(*file, bytes);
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
