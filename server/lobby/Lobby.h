#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "netproto/ControlRecord.h"
#include "server/coord/Coordinator.h"
#include "server/node/Outbox.h"
#include "server/node/Session.h"
#include "server/room/Room.h"
#include "server/store/Store.h"

namespace vdserver {

// Pairs signed-in players into rooms: quick match by variant, invitations by name and room
// codes; holds the rooms, hands their frames to them and stores their records.
class Lobby {
public:
    struct Services {
        SessionDirectory& sessions;
        Outbox& out;
        Coordinator& coordinator;
        Store& store;
        std::uint32_t node = 0;
        std::function<std::string()> newId;          // 16 random hex characters
        std::function<void(const std::string&)> log;
    };

    explicit Lobby(Services services);

    void QuickMatch(Session& s, const netproto::QuickMatch& record);
    void Invite(Session& s, const netproto::Invite& record);
    void Answer(Session& s, const netproto::InviteAnswer& record);
    // The player leaves whatever it is doing (search, invitation, code or room); always answered.
    void Leave(Session& s, std::uint64_t nowMs);
    // The session is gone (closed, lost or kicked): as a leave, without an answer.
    void Gone(Session& s, std::uint64_t nowMs, bool kicked);
    // A game frame from the session's room, or the refusal for it.
    std::optional<Refusal> Frame(Session& s, std::uint8_t channel, std::span<const std::uint8_t> frame,
                                 std::uint64_t nowMs);
    void CountRefusal(Session& s);

    void SetNow(std::uint64_t nowMs) { mNowMs = nowMs; }
    std::size_t Rooms() const { return mRooms.size(); }
    // Stores every open room's record (shutdown).
    void CloseAll(std::uint64_t nowMs);

private:
    struct PendingInvite {
        std::uint32_t inviter = 0, invitee = 0, variant = 0;
    };
    void Pair(const Ticket& a, const Ticket& b, std::uint32_t variant);
    void OpenRoom(Session& a, Session& b, std::uint32_t variant);
    void Fail(Session& s);
    void Idle(Session& s);
    void Drop(Session& s, std::uint64_t nowMs, bool kicked);
    void Keep(const std::shared_ptr<Room>& room);
    Ticket TicketOf(const Session& s) const { return Ticket{mServices.node, s.id}; }

    Services mServices;
    std::uint64_t mNowMs = 0;
    std::map<std::string, std::shared_ptr<Room>> mRooms;
    std::map<std::uint32_t, PendingInvite> mInvites;
    std::uint32_t mNextInvite = 1;
};

}  // namespace vdserver
