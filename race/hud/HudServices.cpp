/*
 * Forwards the HUD's ad and analytics calls to whichever manager instance exists at that moment;
 * when Instance() returns null, the call is silently dropped.
 */
#include "race/hud/HudServices.h"

#include "services/ads/AdManager.h"
#include "services/analytics/FirebaseManager.h"

namespace vd {

void HudServices::ShowMREC() {
    if (auto* ads = AdManager::Instance()) ads->ShowAd(AdUnitConfig::AdType::MREC, "");
}

void HudServices::HideMREC() {
    if (auto* ads = AdManager::Instance()) ads->HideMREC();
}

void HudServices::LogEvent(const std::string& name, const Params& params) {
    if (auto* analytics = FirebaseManager::Instance()) analytics->LogEvent(name, params);
}

}  // namespace vd
