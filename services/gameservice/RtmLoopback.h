#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/DatagramSession.h"
#include "multiplayer/gameservice/RtmInterface.h"

namespace vd {

class LoopbackRoomService;

// A game-service object of the loopback room service (tests): signed in under the given name,
// rooms and frames through the service's in-memory network, everything delivered at Pump.
class RtmLoopback : public RtmInterface {
public:
    RtmLoopback(LoopbackRoomService& service, std::string playerName);
    ~RtmLoopback() override;

    void SignIn(std::function<void(bool)> callback, bool silent) override;
    void ReportScore(const std::string& leaderboardKey, std::int64_t score) override;
    void QuickMatch1v1(std::uint32_t variant) override;
    void InviteFriends1v1(std::uint32_t variant) override;
    void AcceptInvitation() override;
    void Pump() override;

    const engine::net::Address& Address() const { return mAddress; }
    bool InRoom() const { return mPeer.has_value() || mJoining; }

protected:
    void SendFrame(bool reliable, const std::vector<std::uint8_t>& frame, const std::string* participantId) override;
    void LeavePlatformRoom() override;

private:
    friend class LoopbackRoomService;
    static constexpr std::uint8_t kReliableChannel = 0, kStateChannel = 1;

    void Later(std::function<void()> action) { mControl.push_back(std::move(action)); }
    // The service paired us: connect to the other player (the first of the two connects).
    void Joined(std::vector<RoomStateDriver::Member> members, std::string localId, std::string peerId,
                const engine::net::Address& peer, bool connects);

    LoopbackRoomService& mService;
    std::string mName;
    engine::net::Address mAddress;
    std::unique_ptr<engine::net::DatagramSession> mSession;
    std::deque<std::function<void()>> mControl;
    std::vector<RoomStateDriver::Member> mMembers;
    std::string mLocalId, mPeerId;
    std::optional<engine::net::PeerId> mPeer;
    bool mJoining = false;
    bool mLeaving = false;
};

}  // namespace vd
