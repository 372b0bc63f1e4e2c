#include "engine/platform/MultiplayerRooms.h"

namespace engine {

namespace {
std::shared_ptr<IMultiplayerRooms>& Current() {
    static std::shared_ptr<IMultiplayerRooms> rooms = std::make_shared<DesktopMultiplayerRooms>();
    return rooms;
}
}  // namespace

void DesktopMultiplayerRooms::CreateRoom(int /*variant*/) {
    ++mRoomsAsked;
    if (auto left = mListener.onLeftRoom) left();
}

void DesktopMultiplayerRooms::LeaveRoom() {}
void DesktopMultiplayerRooms::AcceptInvitation() {}

void MultiplayerRooms::SetRooms(std::shared_ptr<IMultiplayerRooms> rooms) {
    Current() = rooms ? std::move(rooms) : std::make_shared<DesktopMultiplayerRooms>();
}

IMultiplayerRooms& MultiplayerRooms::Rooms() { return *Current(); }

}  // namespace engine
