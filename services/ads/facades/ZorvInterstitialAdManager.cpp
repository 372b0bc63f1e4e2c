/*
 * Passes the show request to the ad manager, or does nothing without one.
 */
#include "services/ads/facades/ZorvInterstitialAdManager.h"

#include "services/ads/AdManager.h"

namespace vd {

void ZorvInterstitialAdManager::ShowInterstitial() {
    if (auto* ads = AdManager::Instance()) ads->ShowAd(AdUnitConfig::AdType::Interstitial, "");
}

}  // namespace vd
