/*
 * Moves each session through its activities and brings two of them together in a Room. A request
 * sets the session's activity and asks the coordinator; the answer arrives in a later Drain, where
 * the sessions are looked up again by id and the work goes on only if their activity still fits.
 * Quick match, invitation and code all meet in OpenRoom. Frames then pass through Frame to the
 * room, and Keep stores what the room has recorded. SetNow has to be called before answers are
 * drained, since OpenRoom hands mNowMs to the new room.
 */
#include "server/lobby/Lobby.h"

namespace vdserver {

using netproto::Invite;
using Activity = Session::Activity;

Lobby::Lobby(Services services) : mServices(std::move(services)) {
    // The handler holds this, so the lobby must stay at its address for as long as the coordinator
    // may drain.
    mServices.coordinator.OnPaired(
        [this](const Ticket& a, const Ticket& b, std::uint32_t variant) { Pair(a, b, variant); });
}

// Resets the session and its presence only; a queued match, a code or an entry in mInvites has to
// be taken back by the caller, as Drop does.
void Lobby::Idle(Session& s) {
    s.activity = Activity::Idle;
    s.invitation = 0;
    s.room.reset();
    mServices.coordinator.SetPresence(TicketOf(s), s.name, Coordinator::Status::Idle);
}

void Lobby::Fail(Session& s) {
    Idle(s);
    mServices.out.SendControl(s.id, netproto::RoomConnected{false, "", {}});
}

void Lobby::QuickMatch(Session& s, const netproto::QuickMatch& record) {
    s.activity = Activity::Searching;
    s.variant = record.variant;
    mServices.coordinator.SetPresence(TicketOf(s), s.name, Coordinator::Status::Busy);
    mServices.coordinator.QuickMatch(TicketOf(s), record.variant);
}

void Lobby::Pair(const Ticket& a, const Ticket& b, std::uint32_t variant) {
    // A ticket held by another node gives null here and is treated like a session that is gone.
    Session* first = a.node == mServices.node ? mServices.sessions.Find(a.session) : nullptr;
    Session* second = b.node == mServices.node ? mServices.sessions.Find(b.session) : nullptr;
    // Neither ticket is in a queue any more once the pair is made, so one that is still searching
    // has to be queued again or it would never be matched.
    auto searching = [variant](Session* s) {
        return s && s->SignedIn() && s->activity == Activity::Searching && s->variant == variant;
    };
    if (searching(first) && searching(second) && first != second) {
        OpenRoom(*first, *second, variant);
        return;
    }
    // One of them went away while the pair was made: the other waits on.
    for (Session* s : {first, second})
        if (searching(s)) mServices.coordinator.QuickMatch(TicketOf(*s), variant);
}

void Lobby::OpenRoom(Session& a, Session& b, std::uint32_t variant) {
    std::string idA = mServices.newId(), idB = mServices.newId();
    while (idB == idA) idB = mServices.newId();
    auto room = std::make_shared<Room>(mServices.newId(), variant,
                                       std::array<Room::Member, 2>{Room::Member{a.id, idA, a.account, a.name},
                                                                   Room::Member{b.id, idB, b.account, b.name}},
                                       mNowMs, mServices.out);
    for (Session* s : {&a, &b}) {
        s->activity = Activity::InRoom;
        s->invitation = 0;
        // The room is shared by mRooms and both sessions; it lives until the last of them lets go.
        s->room = room;
        mServices.coordinator.SetPresence(TicketOf(*s), s->name, Coordinator::Status::Busy);
    }
    mRooms[room->Id()] = room;
    mServices.log("room " + room->Id() + " formed: " + a.name + " (" + a.account + ") and " + b.name + " (" +
                  b.account + "), variant " + std::to_string(variant));
}

void Lobby::Invite(Session& s, const netproto::Invite& record) {
    s.variant = record.variant;
    // The callbacks keep the id, not the Session reference, because the session may be gone when
    // the answer comes.
    const std::uint32_t asker = s.id;
    mServices.coordinator.SetPresence(TicketOf(s), s.name, Coordinator::Status::Busy);
    switch (record.how) {
        case Invite::How::Player: {
            s.activity = Activity::Inviting;
            mServices.coordinator.FindIdle(record.target, TicketOf(s), [this, asker](std::optional<Ticket> found) {
                Session* inviter = mServices.sessions.Find(asker);
                if (!inviter || inviter->activity != Activity::Inviting) return;
                Session* invitee = found && found->node == mServices.node ? mServices.sessions.Find(found->session)
                                                                          : nullptr;
                // Presence may be older than the session's real state, so the invitee must still
                // be idle now; otherwise the inviter is refused.
                if (!invitee || !invitee->SignedIn() || invitee->activity != Activity::Idle) {
                    Fail(*inviter);
                    return;
                }
                // Both sessions carry the id, so Drop can find the invitation from either side.
                const std::uint32_t id = mNextInvite++;
                mInvites[id] = PendingInvite{inviter->id, invitee->id, inviter->variant};
                inviter->invitation = id;
                invitee->invitation = id;
                invitee->activity = Activity::Invited;
                invitee->variant = inviter->variant;
                mServices.coordinator.SetPresence(TicketOf(*invitee), invitee->name, Coordinator::Status::Busy);
                mServices.out.SendControl(invitee->id, netproto::Invitation{id, inviter->variant, inviter->name, true});
            });
            return;
        }
        case Invite::How::NewCode:
            s.activity = Activity::Hosting;
            mServices.coordinator.ReserveCode(TicketOf(s), record.variant, [this, asker](std::optional<std::string> code) {
                Session* host = mServices.sessions.Find(asker);
                if (!host || host->activity != Activity::Hosting) return;
                if (!code) {
                    Fail(*host);
                    return;
                }
                mServices.out.SendControl(host->id, netproto::RoomCode{*code});
            });
            return;
        case Invite::How::JoinCode:
            s.activity = Activity::Searching;
            s.variant = record.variant;
            mServices.coordinator.TakeCode(record.target, [this, asker](std::optional<Coordinator::Hosted> hosted) {
                Session* joiner = mServices.sessions.Find(asker);
                if (!joiner || joiner->activity != Activity::Searching) return;
                Session* host = hosted && hosted->host.node == mServices.node ? mServices.sessions.Find(hosted->host.session)
                                                                              : nullptr;
                if (!host || host == joiner || host->activity != Activity::Hosting || hosted->variant != joiner->variant) {
                    Fail(*joiner);
                    return;
                }
                OpenRoom(*host, *joiner, hosted->variant);
            });
            return;
    }
}

void Lobby::Answer(Session& s, const netproto::InviteAnswer& record) {
    auto it = mInvites.find(record.inviteId);
    if (it == mInvites.end() || it->second.invitee != s.id || s.activity != Activity::Invited) {
        // An invitation withdrawn meanwhile: the player's wait ends.
        if (record.accept) Fail(s);
        return;
    }
    const PendingInvite invite = it->second;
    mInvites.erase(it);
    Session* inviter = mServices.sessions.Find(invite.inviter);
    // The inviter may have left or sent a newer invitation since; comparing the id as well keeps
    // an old answer from touching the new one.
    const bool waiting = inviter && inviter->activity == Activity::Inviting && inviter->invitation == record.inviteId;
    if (record.accept && waiting) {
        OpenRoom(*inviter, s, invite.variant);
        return;
    }
    // A decline refuses the waiting inviter, while the decliner goes idle and gets LeftRoom; an
    // accept with no inviter left is refused itself.
    if (waiting) Fail(*inviter);
    if (record.accept) {
        Fail(s);
    } else {
        Idle(s);
        mServices.out.SendControl(s.id, netproto::LeftRoom{netproto::LeftRoom::Reason::Asked});
    }
}

// Takes back what the session has outside itself: queue entry, codes, invitation and room seat.
// The session's own fields stay as they are for Leave and Gone to clear.
void Lobby::Drop(Session& s, std::uint64_t nowMs, bool kicked) {
    mServices.coordinator.CancelMatch(TicketOf(s));
    mServices.coordinator.ReleaseCodes(TicketOf(s));
    if (s.invitation) {
        auto it = mInvites.find(s.invitation);
        if (it != mInvites.end()) {
            const PendingInvite invite = it->second;
            mInvites.erase(it);
            // The invitee declined or went away: the inviter's invitation failed.
            if (invite.invitee == s.id)
                if (Session* inviter = mServices.sessions.Find(invite.inviter);
                    inviter && inviter->activity == Activity::Inviting)
                    Fail(*inviter);
        }
    }
    if (s.room) {
        // A pointer of its own keeps the room alive while Keep may erase it from mRooms.
        auto room = s.room;
        room->Leave(s.id, nowMs, kicked);
        Keep(room);
    }
}

void Lobby::Leave(Session& s, std::uint64_t nowMs) {
    // Drop has to run before Idle, which clears the invitation and room that Drop reads.
    Drop(s, nowMs, false);
    Idle(s);
    mServices.out.SendControl(s.id, netproto::LeftRoom{netproto::LeftRoom::Reason::Asked});
}

void Lobby::Gone(Session& s, std::uint64_t nowMs, bool kicked) {
    Drop(s, nowMs, kicked);
    // The fields are cleared by hand because Idle would register the player as present again.
    s.room.reset();
    s.activity = Activity::Idle;
    mServices.coordinator.ClearPresence(TicketOf(s));
}

std::optional<Refusal> Lobby::Frame(Session& s, std::uint8_t channel, std::span<const std::uint8_t> frame,
                                    std::uint64_t nowMs) {
    if (!s.room) return Refusal::NoRoom;
    auto room = s.room;
    const Referee::Verdict verdict = room->Frame(s.id, channel, frame, nowMs);
    // After a rematch or a finish the room's records are collected at once; frames with other
    // outcomes skip that work.
    if (verdict.change == Referee::Change::Rematch || verdict.change == Referee::Change::Finished) Keep(room);
    return verdict.refusal;
}

void Lobby::CountRefusal(Session& s) {
    if (s.room) s.room->CountRefusal(s.id);
}

// Stores what the room has finished and forgets it once empty.
void Lobby::Keep(const std::shared_ptr<Room>& room) {
    for (const MatchRecord& record : room->TakeRecords()) {
        std::string verdict = record.winner ? record.accounts[static_cast<std::size_t>(*record.winner)] : "none";
        mServices.log("duel " + record.room + " recorded, winner " + verdict);
        mServices.store.RecordMatch(record, [this, id = record.room](bool ok) {
            if (!ok) mServices.log("duel " + id + " could not be stored");
        });
    }
    // Erasing drops the lobby's share only; a session that still points to the room keeps it
    // alive.
    if (room->Empty()) mRooms.erase(room->Id());
}

void Lobby::CloseAll(std::uint64_t nowMs) {
    // Keep may erase from mRooms, which would break a loop over the map itself, so the loop runs
    // over a copy.
    auto rooms = mRooms;
    for (auto& [id, room] : rooms) {
        for (int seat = 0; seat < 2; ++seat) room->Leave(room->MemberAt(seat).session, nowMs, false);
        Keep(room);
    }
}

}  // namespace vdserver
