#pragma once

#include <functional>
#include <string>

#include "services/ads/facades/ZorvAdsInterface.h"

namespace vd {

// The older banner facade: its banner calls go to the ad manager; its interstitial and
// rewarded members and its provider ids do nothing any more.
class ZorvAdmob : public ZorvAdsInterface {
public:
    // The live facade, else the first in the loaded scenes, else a new object carrying an
    // AndroidAdmob; kept across scene loads; reads its ids on the first access.
    static ZorvAdmob* Instance();

    virtual void RetreiveAdUnitIDs() = 0;

    void ShowBanner();
    void DestroyBanner();
    // Leaves the banner on the screen.
    void HideBanner() {}
    void ShowInterstitialAd() override {}
    void ShowRewardedVideoAd() override {}
    void LoadInterstitialAd(std::function<void(bool)> onLoad) override { mOnInterstitialLoadAction = std::move(onLoad); }
    bool IsInterstialAdReady() override { return false; }
    bool IsRewardedVideoAdReady() override { return false; }
    void LoadRewardedVideoAd() override;
    void ResetInterstitial() {}
    void OnPostInitialize() {}

    // Handlers nothing subscribes; each notes its event.
    void OnBannerAdLoaded() { mBannerAdLoaded = true; }
    void OnInterstisialsLoaded() { mInterstitialLoaded = true; }
    void OnInterstisialsLoadFailed() { mInterstitialLoadFailed = true; }
    void OnInterstisialsOpened() { mInterstitialOpened = true; }
    void OnInterstisialsClosed() { mInterstitialClosed = true; }
    void OnRewardVideoLoaded() { mRewardedVideoLoaded = true; }
    void OnRewardVideoFailedToLoaded() { mRewardedVideoLoadFailed = true; }
    void OnRewardVideoWathced() { mRewardedVideoWatched = true; }
    void OnRewardVideoClosed() { mRewardedVideoClosed = true; }

    std::string mAppID;
    std::string mBannerID;
    std::string mInterstitialID;
    std::string mRewardedVidoeID;
    std::function<void(bool)> mOnInterstitialLoadAction;
    bool mBannerAdLoaded = false;
    bool mInterstitialLoaded = false;
    bool mInterstitialLoadFailed = false;
    bool mInterstitialOpened = false;
    bool mInterstitialClosed = false;
    bool mInterstisialsAdRequested = false;
    bool mRewardedVideoLoaded = false;
    bool mRewardedVideoLoadFailed = false;
    bool mRewardedVideoWatched = false;
    bool mRewardedVideoClosed = false;
    bool mRewardedVideoAdRequested = false;
    bool mRewardSucceeded = false;
    bool mLoadBannerRequested = false;

    static void ResetForTesting();

private:
    void Initialize();
    static inline engine::Ref<ZorvAdmob> mInstance;
    static inline bool mInitialized = false;
};

}  // namespace vd
