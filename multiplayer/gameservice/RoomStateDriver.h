#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace vd {

class RtmInterface;

// What an implementation of the game service tells the room, written once so that every
// implementation raises the room's events in the same order: the manager and the race read the
// room's state inside those events and rely on it being complete.
class RoomStateDriver {
public:
    struct Member {
        std::string id;
        std::string name;
        std::string avatarUrl;
    };

    explicit RoomStateDriver(RtmInterface& rtm) : mRtm(rtm) {}

    // A room formed: the participants (the local one among them) are set up, the local one and
    // the leader known, then RoomConnectedEvent(true).
    void RoomConnected(const std::vector<Member>& members, const std::string& localId);
    void RoomConnectionFailed();
    // Left by the player or lost by the service: the room is emptied, then LeftRoomEvent.
    void RoomLeft();
    // Each known participant in list order: its own event, then it leaves the room; then the
    // list event with every id. Unknown ids are passed on but change nothing.
    void PeersDisconnected(const std::vector<std::string>& ids);
    void PeersConnected(const std::vector<std::string>& ids);
    void SetupProgress(float percent);
    // A frame from the room: decoded, checked against its sender and delivered (no view: the
    // facade's event; a view id: that car's view, 0: every view). Anything else is counted.
    void FrameReceived(bool reliable, const std::string& senderId, std::span<const std::uint8_t> frame);
    // Keeps the invitation's variant and the friend-race flag, then raises the event.
    void InvitationReceived(const std::string& inviterName, std::uint32_t variant, bool shouldAutoAccept);
    // The local participant is out of the room at once.
    void LeavingRoom();
    // The referee's start stamp and finish order (ids of the room; unknown ones are dropped).
    void StartStamped();
    void FinishOrdered(const std::vector<std::pair<std::string, float>>& finishes);
    // The callback first, then OnAuthenticatedEvent with the same result.
    void SignInCompleted(bool ok, std::string playerName, std::function<void(bool)> callback);

private:
    RtmInterface& mRtm;
};

}  // namespace vd
