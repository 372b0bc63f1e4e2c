/*
 * Forwards the ad manager's shown and closed events to the level-session tracker, translating the
 * ad kind on the way and dropping kinds that have no counterpart there.
 */
#include "race/startup/AdMobAutoTracker.h"

#include "services/ads/AdManager.h"

namespace vd {
namespace {
engine::Ref<AdManager>& Bound() {
    static engine::Ref<AdManager> sBound;
    return sBound;
}
}  // namespace

std::optional<LevelSessionTracker::AdType> AdMobAutoTracker::TrackerKind(AdUnitConfig::AdType kind) {
    using T = LevelSessionTracker::AdType;
    switch (kind) {
        case AdUnitConfig::AdType::Interstitial:
        // Both interstitial kinds share one tracker type, so their counts and seconds add up
        // together.
        case AdUnitConfig::AdType::InterstitialOpen: return T::Interstitial;
        case AdUnitConfig::AdType::Rewarded: return T::Rewarded;
        case AdUnitConfig::AdType::RewardedInter: return T::RewardedInterstitial;
        case AdUnitConfig::AdType::AppOpen: return T::AppOpen;
        case AdUnitConfig::AdType::NativeOverlay: return T::NativeOverlay;
        default: return std::nullopt;
    }
}

void AdMobAutoTracker::Bind(AdManager& ads) {
    // The last bound manager is remembered, so repeated calls for it add no second pair of
    // handlers.
    if (Bound().get() == &ads) return;
    Bound() = &ads;
    ads.OnAdShown.Subscribe(&ads, [](AdUnitConfig::AdType kind) {
        if (auto type = TrackerKind(kind)) LevelSessionTracker::Instance()->OnAdOpened(*type);
    });
    ads.OnAdClosed.Subscribe(&ads, [](AdUnitConfig::AdType kind) {
        if (auto type = TrackerKind(kind)) LevelSessionTracker::Instance()->OnAdClosed(*type);
    });
}

}  // namespace vd
