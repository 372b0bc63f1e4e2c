#include "server/services/ServiceDesk.h"

namespace vdserver {

ServiceDesk::ServiceDesk(SessionDirectory& sessions, Outbox& out, Store& store, std::function<std::int64_t()> unixNow,
                         std::function<void(const std::string&)> log)
    : mSessions(sessions), mOut(out), mStore(store), mUnixNow(std::move(unixNow)), mLog(std::move(log)) {}

void ServiceDesk::ReportScore(Session& s, const netproto::ReportScore& record) {
    // The client counts its own wins; the board counts the server's records instead.
    if (record.board == netproto::kMultiplayerBoard) return;
    mStore.PostScore(s.account, record.board, record.value, [this, account = s.account](bool ok) {
        if (!ok) mLog("a score of " + account + " could not be stored");
    });
}

void ServiceDesk::BoardGet(Session& s, const netproto::BoardGet& record) {
    const std::uint32_t asker = s.id;
    const std::uint8_t board = record.board;
    mStore.ReadBoard(record.board, record.first, record.count, s.account,
                     [this, asker, board](std::optional<netproto::Board> page) {
                         if (!mSessions.Find(asker)) return;
                         mOut.SendControl(asker, page ? *page : netproto::Board{board, 0, {}, std::nullopt});
                     });
}

void ServiceDesk::SavePut(Session& s, const netproto::SavePut& record) {
    const std::uint32_t asker = s.id;
    mStore.PutSave(s.account, SavedGameRow{mUnixNow(), record.description, record.data}, [this, asker](bool ok) {
        if (mSessions.Find(asker)) mOut.SendControl(asker, netproto::SaveStored{ok});
    });
}

void ServiceDesk::SaveGet(Session& s) {
    const std::uint32_t asker = s.id;
    mStore.GetSave(s.account, [this, asker](std::optional<std::optional<SavedGameRow>> save) {
        if (!mSessions.Find(asker)) return;
        // A store that fails answers like a missing save would not: the game must not take it
        // for "no save yet" and overwrite one, so it gets a save it cannot parse instead.
        if (!save) {
            mOut.SendControl(asker, netproto::SavedGame{true, 0, "", {}});
            return;
        }
        if (!*save) {
            mOut.SendControl(asker, netproto::SavedGame{false, 0, "", {}});
            return;
        }
        const SavedGameRow& row = **save;
        mOut.SendControl(asker, netproto::SavedGame{true, row.savedAtUnix, row.description, row.data});
    });
}

}  // namespace vdserver
