/*
 * Plays one player's side of a room over a datagram session, while the room service does the
 * matching. Pump runs the queued actions first and then turns session events into calls on Room().
 * mJoining marks the time from pairing to connection, mPeer is set while connected, and mLeaving
 * lasts from a local leave to the Disconnected event that confirms it.
 */
#include "services/gameservice/RtmLoopback.h"

#include "services/gameservice/LoopbackRoomService.h"

namespace vd {

// The service must outlive this object, whose destructor calls Leave on it. The port counter tells
// the players' addresses apart: the first gets port 1, the second port 2.
RtmLoopback::RtmLoopback(LoopbackRoomService& service, std::string playerName)
    : mService(service), mName(std::move(playerName)), mAddress{"player", service.mNextPort++} {
    engine::net::SessionOptions options;
    options.maxPeers = 2;
    mSession = service.Network().Open(mAddress, options);
    mService.Join(*this);
}

RtmLoopback::~RtmLoopback() { mService.Leave(*this); }

void RtmLoopback::SignIn(std::function<void(bool)> callback, bool) {
    mPlayerId = mName;
    CompleteSignIn(true, mName, std::move(callback));
}

void RtmLoopback::ReportScore(const std::string&, std::int64_t) {}

void RtmLoopback::QuickMatch1v1(std::uint32_t variant) { mService.QuickMatch(*this, variant); }
void RtmLoopback::InviteFriends1v1(std::uint32_t variant) { mService.Invite(*this, variant); }
void RtmLoopback::AcceptInvitation() { mService.Accept(*this); }

void RtmLoopback::Joined(std::vector<RoomStateDriver::Member> members, std::string localId, std::string peerId,
                         const engine::net::Address& peer, bool connects) {
    mMembers = std::move(members);
    mLocalId = std::move(localId);
    mPeerId = std::move(peerId);
    mJoining = true;
    mLeaving = false;
    if (connects) mSession->Connect(peer, 0);
}

void RtmLoopback::SendFrame(bool reliable, const std::vector<std::uint8_t>& frame, const std::string*) {
    // Frames sent before the connection or after a leave has begun are dropped, not kept for
    // later.
    if (!mPeer || mLeaving) return;
    mSession->Send(*mPeer, reliable ? kReliableChannel : kStateChannel,
                   reliable ? engine::net::Delivery::Reliable : engine::net::Delivery::Unreliable, frame);
}

void RtmLoopback::LeavePlatformRoom() {
    // A search or a received invitation is withdrawn first; the inviter is then told that its room
    // failed.
    mService.mSearching.erase(this);
    mService.Decline(*this);
    if (mPeer && !mLeaving) {
        // The room is left once the service confirms.
        mLeaving = true;
        mSession->Disconnect(*mPeer);
        return;
    }
    // A second leave while the first still awaits its confirmation adds nothing, so RoomLeft is
    // not reported twice.
    if (mLeaving) return;
    mJoining = false;
    Later([this] { Room().RoomLeft(); });
}

void RtmLoopback::Pump() {
    while (!mControl.empty()) {
        // Taken off the queue before it runs, because an action may call Later; what it adds still
        // runs in this same Pump.
        auto action = std::move(mControl.front());
        mControl.pop_front();
        action();
    }
    engine::net::SessionEvent e;
    while (mSession->Poll(e)) {
        switch (e.type) {
            case engine::net::SessionEvent::Type::Connected:
                mPeer = e.peer;
                mJoining = false;
                Room().RoomConnected(mMembers, mLocalId);
                break;
            case engine::net::SessionEvent::Type::Received:
                Room().FrameReceived(e.delivery == engine::net::Delivery::Reliable, mPeerId, e.data);
                break;
            case engine::net::SessionEvent::Type::Disconnected:
                // State is cleared before Room() is told, so a callback that leaves or asks InRoom
                // finds no peer.
                mPeer.reset();
                mJoining = false;
                // The same event ends both cases: mLeaving tells a leave asked for here from the
                // loss of the other player.
                if (mLeaving) {
                    mLeaving = false;
                    Room().RoomLeft();
                } else {
                    Room().PeersDisconnected({mPeerId});
                }
                break;
        }
    }
}

}  // namespace vd
