/*
 * Runs one room of two players: it passes each frame through the referee, forwards the admitted
 * ones to the other player and writes the outcome into a match record. The referee's verdict tells
 * Frame which change to record or announce. Leave may settle the winner by departure, and
 * TakeRecords hands over finished records, the last one when the room is empty. Times in the
 * record count from the moment the room was formed.
 */
#include "server/room/Room.h"

#include <algorithm>
#include <ctime>

namespace vdserver {

Room::Room(std::string id, std::uint32_t variant, std::array<Member, 2> members, std::uint64_t nowMs, Outbox& out)
    : mMembers(std::move(members)), mFormedMs(nowMs), mOut(out) {
    // Byte order of the ids, as both games sort them.
    if (mMembers[1].participantId < mMembers[0].participantId) std::swap(mMembers[0], mMembers[1]);
    mId = std::move(id);
    mRecord.room = mId;
    mRecord.variant = variant;
    for (std::size_t i = 0; i < 2; ++i) mRecord.accounts[i] = mMembers[i].account;
    std::vector<netproto::RoomMember> list;
    for (const Member& m : mMembers) list.push_back({m.participantId, m.name});
    // Each player gets its own id with the same sorted list.
    for (const Member& m : mMembers) mOut.SendControl(m.session, netproto::RoomConnected{true, m.participantId, list});
}

// A player who has left has no seat any more, so its later frames, refusals and repeated leaves
// find -1.
int Room::SeatOf(std::uint32_t session) const {
    for (int seat = 0; seat < 2; ++seat)
        if (mPresent[static_cast<std::size_t>(seat)] && mMembers[static_cast<std::size_t>(seat)].session == session)
            return seat;
    return -1;
}

Referee::Verdict Room::Frame(std::uint32_t session, std::uint8_t channel, std::span<const std::uint8_t> frame,
                             std::uint64_t nowMs) {
    const int seat = SeatOf(session);
    if (seat < 0) return {Refusal::NoRoom, Referee::Change::None};
    const Referee::Verdict verdict = mReferee.Admit(seat, channel, frame, nowMs);
    if (!verdict.Admitted()) return verdict;
    const std::size_t other = static_cast<std::size_t>(1 - seat);
    // The frame is passed on before the change is handled, so the sends below follow it. With the
    // other player gone it is still judged and recorded, but sent to nobody.
    if (mPresent[other]) mOut.SendFrame(mMembers[other].session, channel, frame);
    switch (verdict.change) {
        case Referee::Change::SetUpDone:
            mRecord.seed = mReferee.Seed();
            break;
        case Referee::Change::BothReady: Stamp(nowMs); break;
        case Referee::Change::Finished: {
            const auto s = static_cast<std::size_t>(seat);
            mRecord.finishTime[s] = mReferee.FinishTime(seat);
            mRecord.finishMs[s] = nowMs - mFormedMs;
            // The first finish wins. If the other player left before any finish, mLastStanding
            // already names the winner and Record fills it in.
            if (!mRecord.winner && !mLastStanding) mRecord.winner = seat;
            SendFinishOrder();
            break;
        }
        // Record() must run before the reset, because it reads both mRecord and mLastStanding. The
        // new record keeps only the variant and accounts, and its name gets the duel number after
        // a dot.
        case Referee::Change::Rematch: {
            // A new duel in the same room: the finished one is kept, the record starts again.
            mDone.push_back(Record());
            MatchRecord next;
            next.room = mId + "." + std::to_string(++mDuels);
            next.variant = mRecord.variant;
            next.accounts = mRecord.accounts;
            mRecord = next;
            mLastStanding.reset();
            break;
        }
        case Referee::Change::None: break;
    }
    return verdict;
}

void Room::Stamp(std::uint64_t nowMs) {
    const auto roomMs = static_cast<std::uint32_t>(nowMs - mFormedMs);
    mRecord.startMs = roomMs;
    for (std::size_t i = 0; i < 2; ++i)
        if (mPresent[i]) mOut.SendControl(mMembers[i].session, netproto::StartStamp{roomMs});
}

// Sends the whole list each time: one entry after the first finish, two after the second. Every
// seat in the order has a finish time, so the dereference holds.
void Room::SendFinishOrder() {
    netproto::FinishOrder order;
    for (int k = 0; k < mReferee.Finishes(); ++k) {
        const int seat = mReferee.FinishOrder()[static_cast<std::size_t>(k)];
        order.finishes.push_back({mMembers[static_cast<std::size_t>(seat)].participantId, *mReferee.FinishTime(seat)});
    }
    for (std::size_t i = 0; i < 2; ++i)
        if (mPresent[i]) mOut.SendControl(mMembers[i].session, order);
}

void Room::Leave(std::uint32_t session, std::uint64_t nowMs, bool kicked) {
    const int seat = SeatOf(session);
    if (seat < 0) return;
    const auto s = static_cast<std::size_t>(seat), other = 1 - s;
    mPresent[s] = false;
    mRecord.leftMs[s] = nowMs - mFormedMs;
    mRecord.kicked[s] = kicked;
    // Only a departure before the first finish decides the duel. If seat 0 leaves and then seat 1,
    // the second call finds nobody present and seat 1 stays the winner.
    if (!mRecord.winner && mPresent[other]) mLastStanding = static_cast<int>(other);
    if (mPresent[other]) mOut.SendControl(mMembers[other].session, netproto::PeersDisconnected{{mMembers[s].participantId}});
}

void Room::CountRefusal(std::uint32_t session) {
    const int seat = SeatOf(session);
    if (seat >= 0) ++mRecord.refusals[static_cast<std::size_t>(seat)];
}

// Empties mDone by the swap, so each record is handed out once. mClosed does the same for the
// final record when this is called again on an empty room.
std::vector<MatchRecord> Room::TakeRecords() {
    std::vector<MatchRecord> done;
    done.swap(mDone);
    if (Empty() && !mClosed) {
        mClosed = true;
        done.push_back(Record());
    }
    return done;
}

// Works on a copy, so the fallback winner and the end time, taken at this call, do not enter
// mRecord. A winner by finish goes before the last one standing; with neither, it stays unset.
MatchRecord Room::Record() const {
    MatchRecord record = mRecord;
    if (!record.winner && mLastStanding) record.winner = mLastStanding;
    record.endedAtUnix = std::time(nullptr);
    return record;
}

}  // namespace vdserver
