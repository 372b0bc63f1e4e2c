/*
 * Turns what a game service reports into changes of the room and events on RtmInterface. State is
 * changed first and the event raised after, so handlers read a finished room; a disconnecting peer
 * is the exception and is removed after its own event. Incoming frames pass through decoding,
 * sender checks and, for car states, an ownership check before they are delivered.
 */
#include "multiplayer/gameservice/RoomStateDriver.h"

#include "engine/core/Log.h"
#include "multiplayer/gameservice/RtmInterface.h"
#include "profile/Config.h"

namespace vd {

void RoomStateDriver::RoomConnected(const std::vector<Member>& members, const std::string& localId) {
    // Clears the views as well as the participants, so views have to register after the room has
    // formed.
    mRtm.Reset();
    for (const Member& member : members) {
        auto participant = std::make_shared<RtmParticipant>(member.id);
        participant->Name = member.name;
        participant->AvatarURL = member.avatarUrl;
        participant->IsLocal = member.id == localId;
        mRtm.AddParticipant(participant);
    }
    // The local participant and the leader are looked up among the participants just added, so
    // both steps follow the loop and precede the event, whose handlers ask for them.
    mRtm.mParticipantSelf = mRtm.GetParticipant(localId);
    mRtm.AssignLeader();
    mRtm.DispatchRoomConnected(true);
}

void RoomStateDriver::RoomConnectionFailed() { mRtm.DispatchRoomConnected(false); }

void RoomStateDriver::RoomLeft() {
    mRtm.Reset();
    mRtm.DispatchLeftRoom();
}

void RoomStateDriver::PeersDisconnected(const std::vector<std::string>& ids) {
    for (const std::string& id : ids)
        if (RtmParticipantPtr participant = mRtm.GetParticipant(id)) {
            // Raised while the participant can still be found by id. An id listed twice raises
            // this once, since the second lookup finds nothing.
            mRtm.DispatchParticipantDisconnected(participant);
            mRtm.RemoveParticipant(id);
        }
    mRtm.DispatchPeersDisconnected(ids);
}

void RoomStateDriver::PeersConnected(const std::vector<std::string>& ids) { mRtm.DispatchPeersConnected(ids); }

void RoomStateDriver::SetupProgress(float percent) { mRtm.DispatchRoomSetupProgress(percent); }

void RoomStateDriver::FrameReceived(bool reliable, const std::string& senderId, std::span<const std::uint8_t> frame) {
    auto& counts = mRtm.mFrames;
    std::uint8_t target = 0;
    netproto::FrameFault fault = netproto::FrameFault::None;
    auto message = netproto::RtmDataManipulator::DeserializeMessage(frame, target, &fault);
    if (!message) {
        // The codec's fault serves as the index, giving each kind of fault its own count.
        ++counts.malformed[static_cast<std::size_t>(fault)];
        return;
    }
    // Our own frame echoed back would reset our own participant; a stranger has no say at all.
    const RtmParticipantPtr self = mRtm.ParticipantSelf();
    if (self && senderId == self->Id) {
        ++counts.fromSelf;
        return;
    }
    if (!mRtm.GetParticipant(senderId)) {
        ++counts.stranger;
        return;
    }
    // Messages for no view skip the ownership check, but their sender is already known to be
    // another member of the room.
    if (target == netproto::kNoViews) {
        ++counts.delivered;
        mRtm.DispatchNoViewMessageReceived(reliable, senderId, *message);
        return;
    }
    // A car's state only from the participant who drives it: view n is the n-th sorted id.
    if (message->As<netproto::PlayerState>()) {
        const auto ids = mRtm.GetSortedParticipantIdList();
        // With ids "a" and "b", target 1 gives seat 0 and is accepted only from "a"; target 2
        // belongs to "b". Target 0, meaning all views, wraps to a huge unsigned number and is
        // refused, so a car state cannot be sent to every view.
        const std::size_t seat = target - 1u;
        if (seat >= ids.size() || ids[seat] != senderId) {
            ++counts.notOwner;
            return;
        }
    }
    ++counts.delivered;
    mRtm.DistributeMessageToViews(target, reliable, senderId, *message);
}

void RoomStateDriver::InvitationReceived(const std::string& inviterName, std::uint32_t variant,
                                         bool shouldAutoAccept) {
    // Stored before the event, so a handler that accepts at once already finds the variant and the
    // flag.
    Config::Game::Multiplayer::SetGameVariatRaw(variant);
    Config::Game::Multiplayer::IsFriendRace = true;
    mRtm.OnInvitationReceivedEvent.Invoke(inviterName, shouldAutoAccept);
}

void RoomStateDriver::LeavingRoom() {
    if (RtmParticipantPtr self = mRtm.ParticipantSelf()) self->InRoom = false;
}

void RoomStateDriver::StartStamped() {
    if (mRtm.ParticipantSelf()) mRtm.StartStampedEvent.Invoke();
}

void RoomStateDriver::FinishOrdered(const std::vector<std::pair<std::string, float>>& finishes) {
    // The referee's order is kept while unknown ids drop out: "a", "x", "b" becomes "a", "b" when
    // "x" is not in the room. If nothing is left, no event is raised.
    std::vector<RtmInterface::Finish> order;
    for (const auto& [id, time] : finishes)
        if (mRtm.GetParticipant(id)) order.push_back({id, time});
    if (mRtm.ParticipantSelf() && !order.empty()) mRtm.FinishOrderEvent.Invoke(order);
}

void RoomStateDriver::SignInCompleted(bool ok, std::string playerName, std::function<void(bool)> callback) {
    // The result, name and avatar are stored before the callback, which may read them. A failed
    // sign-in clears the name and the player's avatar.
    mRtm.mAuthenticated = ok;
    mRtm.mPlayerName = ok ? std::move(playerName) : std::string();
    // No avatar address comes with the player: the guest picture stands in.
    mRtm.mPlayerAvatarTexture = ok ? mRtm.mGuestAvatarTexture : nullptr;
    if (callback) callback(ok);
    mRtm.OnAuthenticatedEvent.Invoke(ok);
}

}  // namespace vd
