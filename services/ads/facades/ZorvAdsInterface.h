#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace vd {

// Base of the older ad providers.
class ZorvAdsInterface : public engine::Behaviour {
public:
    engine::Event<bool> OnRewardedVideoLoadEvent;
    engine::Event<bool> OnRewardedVideoWatchedEvent;

    virtual void LoadInterstitialAd(std::function<void(bool)> onLoad) = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual bool IsInterstialAdReady() = 0;
    virtual void LoadRewardedVideoAd() = 0;
    virtual void ShowRewardedVideoAd() = 0;
    virtual bool IsRewardedVideoAdReady() = 0;

    // The player accepted the privacy policy (the profile's record).
    bool PrivacyPolicyAccepted() const;
    void ThrowOnRewardedVideoLoadEvent(bool success) { OnRewardedVideoLoadEvent.Invoke(success); }
    void ThrowOnRewardedVideoWatchedEvent(bool success) { OnRewardedVideoWatchedEvent.Invoke(success); }
};

}  // namespace vd
