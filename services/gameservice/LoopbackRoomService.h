#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/net/MemoryNetwork.h"

namespace vd {

class RtmLoopback;

// Two-player rooms for tests, in one process: game-service objects that share this service meet
// by quick match (same variant) or invitation (the first other idle one), and their frames go
// through an in-memory network whose loss, delay and cuts the test scripts (Network()) on a
// clock it moves (Advance). Participant ids are 16 random hex characters, as a server issues.
class LoopbackRoomService {
public:
    explicit LoopbackRoomService(std::uint32_t seed = 1);
    ~LoopbackRoomService();
    LoopbackRoomService(const LoopbackRoomService&) = delete;
    LoopbackRoomService& operator=(const LoopbackRoomService&) = delete;

    engine::net::MemoryNetwork& Network() { return mNetwork; }
    void Advance(std::uint32_t ms) { mNetwork.Advance(ms); }
    // Silences the link between two players for good; each gives the other up after its time-out.
    void Cut(const RtmLoopback& a, const RtmLoopback& b);
    // Whether an invitee is asked to accept (true) or told to wait while the room is joined.
    void SetInviteesAsked(bool asked) { mInviteesAsked = asked; }
    // Hands a frame to a player as if it came from `senderId` (a stranger, or the player itself).
    void InjectFrame(RtmLoopback& to, const std::string& senderId, std::vector<std::uint8_t> frame, bool reliable);

private:
    friend class RtmLoopback;
    struct Room {
        std::string ids[2];
        RtmLoopback* players[2] = {nullptr, nullptr};
    };

    void Join(RtmLoopback& player);
    void Leave(RtmLoopback& player);
    void QuickMatch(RtmLoopback& player, std::uint32_t variant);
    void Invite(RtmLoopback& inviter, std::uint32_t variant);
    void Accept(RtmLoopback& invitee);
    void Decline(RtmLoopback& invitee);
    void Pair(RtmLoopback& a, RtmLoopback& b);
    std::string NewId();

    engine::net::MemoryNetwork mNetwork;
    std::mt19937 mRandom;
    std::vector<RtmLoopback*> mPlayers;
    std::map<RtmLoopback*, std::uint32_t> mSearching;
    std::map<RtmLoopback*, RtmLoopback*> mInvitations;  // invitee -> inviter
    std::uint16_t mNextPort = 1;
    bool mInviteesAsked = true;
};

}  // namespace vd
