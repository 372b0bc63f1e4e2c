/*
 * Both calls go through the current game service and do nothing without one, though the view id is
 * stored either way.
 */
#include "multiplayer/gameservice/RtmView.h"

#include "multiplayer/gameservice/NetworkUtils.h"

namespace vd {

void RtmView::SetViewId(std::uint8_t viewId) {
    mViewId = viewId;
    if (RtmInterface* rtm = NetworkUtils::Rtm()) rtm->UpdateViewDictionary(this);
}

void RtmView::Serialize(const netproto::PlayerState& state) {
    if (RtmInterface* rtm = NetworkUtils::Rtm()) rtm->SendToAll(false, state, mViewId);
}

}  // namespace vd
