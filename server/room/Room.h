#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "server/node/Outbox.h"
#include "server/room/Referee.h"
#include "server/store/Store.h"

namespace vdserver {

// A two-player room: its members (by seat, the first sorted participant id first), the referee
// that admits their frames, the relay that hands an admitted frame to the other member only,
// and the record of the duel.
class Room {
public:
    struct Member {
        std::uint32_t session = 0;
        std::string participantId;  // issued by the server for this room
        std::string account;
        std::string name;
    };

    // Seats the members by their participant ids and tells both the room is connected.
    Room(std::string id, std::uint32_t variant, std::array<Member, 2> members, std::uint64_t nowMs, Outbox& out);

    const std::string& Id() const { return mId; }
    // The seat of a session still in the room, or -1.
    int SeatOf(std::uint32_t session) const;
    const Member& MemberAt(int seat) const { return mMembers[static_cast<std::size_t>(seat)]; }

    // A game frame from a member: refused, or forwarded to the other member (when still in the
    // room) with the control records its change calls for.
    Referee::Verdict Frame(std::uint32_t session, std::uint8_t channel, std::span<const std::uint8_t> frame,
                           std::uint64_t nowMs);
    // A member is gone (left, lost or kicked): the other is told.
    void Leave(std::uint32_t session, std::uint64_t nowMs, bool kicked);
    void CountRefusal(std::uint32_t session);
    bool Empty() const { return !mPresent[0] && !mPresent[1]; }

    const Referee& Rules() const { return mReferee; }
    // The record as it stands: seed, start, finishes, leaves and the verdict (the first accepted
    // finish, else the member still in the room when the other left).
    MatchRecord Record() const;
    // The records of the duels that are over: each one a rematch replaced, and the last one once
    // both members are gone.
    std::vector<MatchRecord> TakeRecords();

private:
    void Stamp(std::uint64_t nowMs);
    void SendFinishOrder();

    std::array<Member, 2> mMembers;
    std::array<bool, 2> mPresent{true, true};
    std::uint64_t mFormedMs;
    Outbox& mOut;
    Referee mReferee;
    MatchRecord mRecord;
    // The member still in the room when the other left before any finish.
    std::optional<int> mLastStanding;
    std::string mId;
    int mDuels = 1;
    std::vector<MatchRecord> mDone;
    bool mClosed = false;
};

}  // namespace vdserver
