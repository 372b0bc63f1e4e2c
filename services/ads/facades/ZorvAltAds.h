#pragma once

#include <functional>

#include "services/ads/facades/ZorvAdsInterface.h"

namespace vd {

// A second older provider that nothing reaches: it never loads anything and every 201st frame
// reports a rewarded video that did not load.
class ZorvAltAds : public ZorvAdsInterface {
public:
    void Awake() override;
    void Update() override;

    void LoadInterstitialAd(std::function<void(bool)> onLoad) override {
        if (onLoad) onLoad(false);
    }
    void ShowInterstitialAd() override {}
    bool IsInterstialAdReady() override { return false; }
    void LoadRewardedVideoAd() override {}
    void ShowRewardedVideoAd() override {}
    bool IsRewardedVideoAdReady() override { return false; }

private:
    int mFrames = 0;
};

}  // namespace vd
