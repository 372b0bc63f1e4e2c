#include "multiplayer/gameservice/RtmInterface.h"

namespace vd {

void RtmInterface::Initialize() {
    mLeaderBoardIDs.clear();
    OnInitialize();
    mInitialized = true;
}

void RtmInterface::CompleteSignIn(bool ok, std::string playerName, std::function<void(bool)> callback) {
    mAuthenticated = ok;
    mPlayerName = ok ? std::move(playerName) : std::string();
    // No avatar address comes with the player: the guest picture stands in.
    mPlayerAvatarTexture = ok ? mGuestAvatarTexture : nullptr;
    if (callback) callback(ok);
    OnAuthenticatedEvent.Invoke(ok);
}

void RtmInterface::GetAvatarTexture(std::function<void(Avatar)> onReady) {
    if (!onReady) return;
    mOnProfilePhotoReadyAction = onReady;
    onReady(IsAuthenticated() && mPlayerAvatarTexture ? mPlayerAvatarTexture : mGuestAvatarTexture);
}

}  // namespace vd
