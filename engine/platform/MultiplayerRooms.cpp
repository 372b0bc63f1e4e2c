/*
 * Answers room requests without peers by calling the listener within the request itself. Accepting
 * an invitation and leaving its room both end in Left.
 */
#include "engine/platform/MultiplayerRooms.h"

namespace engine {

namespace {
std::shared_ptr<IMultiplayerRooms>& Current() {
    static std::shared_ptr<IMultiplayerRooms> rooms = std::make_shared<DesktopMultiplayerRooms>();
    return rooms;
}
}  // namespace

void DesktopMultiplayerRooms::CreateRoom(int /*variant*/) {
    // Counted as asked but not as left: RoomsLeft grows only through Left, for invitation rooms.
    ++mRoomsAsked;
    if (auto left = mListener.onLeftRoom) left();
}

void DesktopMultiplayerRooms::Left() {
    // Cleared before the listener runs, so a LeaveRoom made from inside it does nothing.
    mInvited = false;
    ++mRoomsLeft;
    // A copy: the listener may be replaced while it runs.
    if (auto left = mListener.onLeftRoom) left();
}

void DesktopMultiplayerRooms::LeaveRoom() {
    if (mInvited) Left();
}

void DesktopMultiplayerRooms::AcceptInvitation() {
    if (!mInvited) return;
    ++mInvitationsAccepted;
    Left();  // nobody to connect to
}

void DesktopMultiplayerRooms::ReceiveInvitation(const std::string& inviter, bool shouldAutoAccept) {
    // Set before the listener runs, so it may accept or leave right away.
    mInvited = true;
    if (auto invited = mListener.onInvitationReceived) invited(inviter, shouldAutoAccept);
}

void MultiplayerRooms::SetRooms(std::shared_ptr<IMultiplayerRooms> rooms) {
    Current() = rooms ? std::move(rooms) : std::make_shared<DesktopMultiplayerRooms>();
}

IMultiplayerRooms& MultiplayerRooms::Rooms() { return *Current(); }

}  // namespace engine
