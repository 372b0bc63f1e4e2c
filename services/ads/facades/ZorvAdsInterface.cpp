/*
 * Answers the privacy question from the player's profile on every call, keeping no copy.
 */
#include "services/ads/facades/ZorvAdsInterface.h"

#include "profile/PlayerData.h"

namespace vd {

bool ZorvAdsInterface::PrivacyPolicyAccepted() const { return PlayerData::Instance().PrivacyPolicyAccepted(); }

}  // namespace vd
