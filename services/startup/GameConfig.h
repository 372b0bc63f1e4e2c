#pragma once

namespace vd {

// Process-wide ad and service settings with their defaults; remote configuration overwrites
// InReview, GameTrialTime, MaxRetryLoadAd and CountDownTime once per process.
struct GameConfig {
    static inline int GameTrialTime = 180;
    // While set, the SDK's completion loads nothing, the manual load skips its one-time part and
    // every ad show is refused.
    static inline bool InReview = false;
    // Seconds an interstitial waits after the last counted show or close.
    static inline int AdDuration = 30;
    // Copied into each ad unit when it is built.
    static inline int MaxRetryLoadAd = 3;
    // Where the break panel's count-down starts.
    static inline int CountDownTime = 5;
    static inline bool UseBannerNative = false;
    static inline int AdDurationNativeCollapse = 15;
    static inline bool IsRetryLoadAds = false;
    // The connectivity popup watches only while set.
    static inline bool IsRequireInternet = true;
    static inline bool ShowAdsDrag = false;
    static inline bool isFirstOpen = true;

    // The defaults again (tests run many games in one process).
    static void ResetForTesting() {
        GameTrialTime = 180;
        InReview = false;
        AdDuration = 30;
        MaxRetryLoadAd = 3;
        CountDownTime = 5;
        UseBannerNative = false;
        AdDurationNativeCollapse = 15;
        IsRetryLoadAds = false;
        IsRequireInternet = true;
        ShowAdsDrag = false;
        isFirstOpen = true;
    }
};

}  // namespace vd
