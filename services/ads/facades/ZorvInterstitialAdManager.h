#pragma once

#include "core/singletons/ZorvSingleManager.h"

namespace vd {

// The older interstitial face; the ad manager loads interstitials itself.
class ZorvInterstitialAdManager : public ZorvSingleManager<ZorvInterstitialAdManager> {
public:
    void Awake() override { mInitiated = true; }
    void LoadInterstitial() {}
    void ShowInterstitial();

    bool mInitiated = false;
};

}  // namespace vd
