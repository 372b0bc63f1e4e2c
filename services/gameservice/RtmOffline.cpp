/*
 * Provides the game service on the device alone: a player named after the login, scores in a local
 * table and one saved game in the data folder. Scores count only after SignIn, and the table is
 * opened at its first use. No room ever forms: a request marks a search, and the next Pump reports
 * its failure unless LeavePlatformRoom ends it first.
 */
#include "services/gameservice/RtmOffline.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/ScoreTable.h"
#include "services/gameservice/RtmGooglePlay.h"
#include "services/gameservice/SavedGameSummary.h"

namespace vd {
RtmOffline::RtmOffline(std::filesystem::path database) : mDatabase(std::move(database)), mLocalPlayer(LoginName()) {}
RtmOffline::~RtmOffline() = default;

std::string RtmOffline::LoginName() {
    // LOGNAME goes before USER, and a variable that is unset or empty is passed over, so the name
    // is never empty.
    for (const char* variable : {"LOGNAME", "USER"})
        if (const char* name = std::getenv(variable); name && *name) return name;
    return "PLAYER";
}

void RtmOffline::OnInitialize() {
    // Every board is its own id here.
    for (auto key : RtmGooglePlay::kLeaderboardKeys) mLeaderBoardIDs[std::string(key)] = std::string(key);
}

void RtmOffline::SignIn(std::function<void(bool)> callback, bool) {
    // The login name serves as both player id and shown name.
    mPlayerId = mLocalPlayer.value_or("");
    CompleteSignIn(mLocalPlayer.has_value(), mLocalPlayer.value_or(""), std::move(callback));
}

void RtmOffline::SignOut() {
    // mLocalPlayer is not cleared, so a later SignIn can bring the same player back.
    mPlayerId.clear();
    mAuthenticated = false;
    mPlayerName.clear();
}

engine::ScoreTable* RtmOffline::Table() const {
    // Opening is tried once per object. If it yields no table, the null is kept and returned from
    // then on, so callers must test for it.
    if (!mTableTried) {
        mTableTried = true;
        mTable = engine::ScoreTable::Open(mDatabase);
    }
    return mTable.get();
}

void RtmOffline::ReportScore(const std::string& leaderboardKey, std::int64_t score) {
    const std::string id = LeaderboardId(leaderboardKey);
    if (id.empty()) {
        engine::Log::Info("Leaderboard '" + leaderboardKey + "' has no id; score not posted");
        return;
    }
    // A score reported while signed out is dropped, not held until the next sign-in.
    if (!IsAuthenticated()) return;
    if (auto* table = Table()) table->Post(id, PlayerID(), PlayerName(), score);
}

std::vector<RtmInterface::Board> RtmOffline::Leaderboards(int count) const {
    std::vector<Board> boards;
    auto* table = Table();
    for (auto key : RtmGooglePlay::kLeaderboardKeys) {
        // Each key gives a board, in list order, even without a table or an id; such a board just
        // has no rows.
        Board board;
        board.key = std::string(key);
        const std::string id = LeaderboardId(board.key);
        if (table && !id.empty()) {
            const std::string self = IsAuthenticated() ? PlayerID() : std::string();
            for (const auto& row : table->Top(id, count))
                board.top.push_back({row.rank, row.playerName, row.value, row.playerId == self});
            // The player's own row is looked up apart from the top rows: with a count of 10, a
            // player in 12th place is missing from the top but still gets a row here. An empty id
            // means signed out and skips the lookup.
            if (!self.empty())
                if (auto own = table->Find(id, self)) board.player = BoardRow{own->rank, own->playerName, own->value, true};
        }
        boards.push_back(std::move(board));
    }
    return boards;
}

// The three requests only mark a search; the answer comes from Pump, not from inside the call.
void RtmOffline::QuickMatch1v1(std::uint32_t) { mSearch = SearchState::Searching; }
void RtmOffline::InviteFriends1v1(std::uint32_t) { mSearch = SearchState::Searching; }
void RtmOffline::AcceptInvitation() { mSearch = SearchState::Searching; }

void RtmOffline::LeavePlatformRoom() {
    // Only a search that was asked for is answered with the room left.
    if (mSearch == SearchState::Idle) return;
    mSearch = SearchState::Idle;
    Room().RoomLeft();
}

void RtmOffline::Pump() {
    if (mSearch != SearchState::Searching) return;
    // Set before the report, so a new search started by the callback is not overwritten. Failed is
    // not Idle, so leaving after a failure is still answered with RoomLeft, once.
    mSearch = SearchState::Failed;
    Room().RoomConnectionFailed();
}

bool RtmOffline::IsSaveLoadAuthenticated() const {
    // Needs a signed-in player and a path in the data folder; the file itself need not exist yet.
    return IsAuthenticated() && engine::DataFolder::FileIn(kSavedGameFileName).has_value();
}

void RtmOffline::ShowSaveGameUI(OnSavedGameOpened onOpened) {
    // Cleared first, so no failed opening leaves the bytes of an earlier one behind.
    mLastOpenedSaveGameData.reset();
    if (!onOpened) return;
    const auto file = engine::DataFolder::FileIn(kSavedGameFileName);
    std::vector<std::uint8_t> bytes;
    // Without a data folder the read counts as failed and is reported as unreadable.
    const auto read = file ? engine::AtomicFile::Read(*file, kMaxSavedGameBytes, bytes)
                           : engine::AtomicFile::ReadResult::Failed;
    switch (read) {
        // Having no file yet is a success without a summary; only the status text tells it from
        // the failures, which pass none either.
        case engine::AtomicFile::ReadResult::Missing: onOpened(std::nullopt, "success"); return;
        case engine::AtomicFile::ReadResult::TooLarge:
            engine::Log::Warning("The saved game is larger than 1 MiB; it is not read");
            onOpened(std::nullopt, "too large");
            return;
        case engine::AtomicFile::ReadResult::Failed:
            engine::Log::Warning("The saved game cannot be read");
            onOpened(std::nullopt, "unreadable");
            return;
        case engine::AtomicFile::ReadResult::Ok: break;
    }
    auto summary = SummarizeSavedGame(bytes);
    if (!summary) {
        engine::Log::Warning("The saved game does not parse; it is left as it is");
        onOpened(std::nullopt, "corrupt");
        return;
    }
    // Kept only once the bytes have parsed, and before the callback, which can then already find
    // them here.
    mLastOpenedSaveGameData = bytes;
    onOpened(std::move(summary), "success");
}

void RtmOffline::SaveGame(std::vector<std::uint8_t> savedData, std::string, std::shared_ptr<engine::Texture>,
                          std::function<void(bool)> onComplete) {
    bool ok = false;
    // The same limit as for reading, so a save that ShowSaveGameUI would refuse as too large is
    // not written, and the stored one stays.
    if (savedData.size() > kMaxSavedGameBytes) {
        engine::Log::Warning("A saved game larger than 1 MiB is not stored");
    } else if (const auto file = engine::DataFolder::FileIn(kSavedGameFileName)) {
        // Written whole to a temporary file and renamed, so a crash leaves the old save.
        ok = engine::AtomicFile::Write(*file, savedData);
    }
    // ok is still false when the save was too large or there is no data folder, so the callback
    // hears of those cases too.
    if (onComplete) onComplete(ok);
}

}  // namespace vd
