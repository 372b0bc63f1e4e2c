/*
 * Matches players by pointer and gives each pair its room ids and addresses. Quick match and
 * invitation both end in Pair, which calls Joined on the two players directly; offers and failures
 * are queued with Later and reach a player when it pumps. The maps hold raw pointers, so a player
 * has to pass through Leave before it dies.
 */
#include "services/gameservice/LoopbackRoomService.h"

#include <algorithm>

#include "services/gameservice/RtmLoopback.h"

namespace vd {

// The ids come from a generator with a given seed, so the same pairings in the same order get the
// same ids.
LoopbackRoomService::LoopbackRoomService(std::uint32_t seed) : mNetwork(seed), mRandom(seed) {}
LoopbackRoomService::~LoopbackRoomService() = default;

void LoopbackRoomService::Join(RtmLoopback& player) { mPlayers.push_back(&player); }

void LoopbackRoomService::Leave(RtmLoopback& player) {
    std::erase(mPlayers, &player);
    mSearching.erase(&player);
    // A player can stand here as the invitee, which is the key, or as the inviter, which is the
    // value; the loop below removes the second kind.
    mInvitations.erase(&player);
    for (auto it = mInvitations.begin(); it != mInvitations.end();)
        it = it->second == &player ? mInvitations.erase(it) : std::next(it);
}

std::string LoopbackRoomService::NewId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id(16, '0');
    for (char& c : id) c = kHex[mRandom() % 16];
    return id;
}

void LoopbackRoomService::QuickMatch(RtmLoopback& player, std::uint32_t variant) {
    // The player's own entry is skipped, so asking twice only replaces the variant it waits for.
    // The waiting player is passed to Pair first and is therefore the one that connects.
    for (auto it = mSearching.begin(); it != mSearching.end(); ++it)
        if (it->first != &player && it->second == variant) {
            RtmLoopback& waiting = *it->first;
            mSearching.erase(it);
            Pair(waiting, player);
            return;
        }
    mSearching[&player] = variant;  // waits until someone asks for the same variant
}

void LoopbackRoomService::Invite(RtmLoopback& inviter, std::uint32_t variant) {
    // Players are tried in the order they joined: if A invites while B is searching and C is idle,
    // C is asked.
    for (RtmLoopback* other : mPlayers) {
        const bool busy = other == &inviter || other->InRoom() || mSearching.count(other) || mInvitations.count(other);
        if (busy) continue;
        mInvitations[other] = &inviter;
        // Name and flag are copied now because the action runs at the invitee's Pump, when the
        // inviter may be gone.
        const std::string name = inviter.PlayerName();
        const bool asked = mInviteesAsked;
        other->Later([other, name, variant, asked] { other->Room().InvitationReceived(name, variant, asked); });
        return;
    }
    inviter.Later([&inviter] { inviter.Room().RoomConnectionFailed(); });
}

void LoopbackRoomService::Accept(RtmLoopback& invitee) {
    auto it = mInvitations.find(&invitee);
    // The entry is also missing when the inviter has left in the meantime, since Leave removes it.
    if (it == mInvitations.end()) {
        invitee.Later([&invitee] { invitee.Room().RoomConnectionFailed(); });
        return;
    }
    RtmLoopback& inviter = *it->second;
    mInvitations.erase(it);
    Pair(inviter, invitee);
}

void LoopbackRoomService::Decline(RtmLoopback& invitee) {
    auto it = mInvitations.find(&invitee);
    // LeavePlatformRoom calls this whether or not there is an invitation, so finding none is a
    // normal case.
    if (it == mInvitations.end()) return;
    RtmLoopback* inviter = it->second;
    mInvitations.erase(it);
    inviter->Later([inviter] { inviter->Room().RoomConnectionFailed(); });
}

void LoopbackRoomService::Pair(RtmLoopback& a, RtmLoopback& b) {
    const std::string idA = NewId(), idB = NewId();
    const std::vector<RoomStateDriver::Member> members{{idA, a.PlayerName(), ""}, {idB, b.PlayerName(), ""}};
    a.Joined(members, idA, idB, b.Address(), true);
    b.Joined(members, idB, idA, a.Address(), false);
}

void LoopbackRoomService::Cut(const RtmLoopback& a, const RtmLoopback& b) { mNetwork.Cut(a.Address(), b.Address()); }

void LoopbackRoomService::InjectFrame(RtmLoopback& to, const std::string& senderId, std::vector<std::uint8_t> frame,
                                      bool reliable) {
    // The frame goes straight to FrameReceived, past the session and the network, so loss, delay
    // and cuts do not touch it.
    to.Later([&to, senderId, frame = std::move(frame), reliable] { to.Room().FrameReceived(reliable, senderId, frame); });
}

}  // namespace vd
