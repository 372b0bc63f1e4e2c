#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// The game service's one-against-one rooms as the menu asks for them: a quick match (variant 0)
// or an invitation room (1), leaving and accepting. What happens to a room is told through
// the listener's calls, on the main thread.
class IMultiplayerRooms {
public:
    struct Listener {
        std::function<void()> onRoomSetUp;  // both cars known: the race may load
        std::function<void()> onPeerDisconnected;
        std::function<void()> onLeftRoom;
        // A peer's invitation: with shouldAutoAccept the player is asked, else the room is
        // already being joined and the player waits.
        std::function<void(const std::string& inviter, bool shouldAutoAccept)> onInvitationReceived;
    };
    virtual ~IMultiplayerRooms() = default;
    virtual void SetListener(Listener listener) = 0;
    virtual void CreateRoom(int variant) = 0;
    virtual void LeaveRoom() = 0;
    virtual void AcceptInvitation() = 0;
};

// The desktop stand-in has no peers: a room request is left at once, which the menu shows as a
// failed search, and so is an accepted invitation. Invitations come only from ReceiveInvitation
// (tests and tools); leaving the room such an invitation holds reports the room left.
class DesktopMultiplayerRooms final : public IMultiplayerRooms {
public:
    void SetListener(Listener listener) override { mListener = std::move(listener); }
    void CreateRoom(int variant) override;
    void LeaveRoom() override;
    void AcceptInvitation() override;
    void ReceiveInvitation(const std::string& inviter, bool shouldAutoAccept);
    int RoomsAsked() const { return mRoomsAsked; }
    int RoomsLeft() const { return mRoomsLeft; }
    int InvitationsAccepted() const { return mInvitationsAccepted; }

private:
    void Left();
    Listener mListener;
    int mRoomsAsked = 0;
    int mRoomsLeft = 0;
    int mInvitationsAccepted = 0;
    bool mInvited = false;
};

// The rooms the game talks to. An empty one restores the desktop stand-in.
class MultiplayerRooms {
public:
    static void SetRooms(std::shared_ptr<IMultiplayerRooms> rooms);
    static IMultiplayerRooms& Rooms();
};

}  // namespace engine
