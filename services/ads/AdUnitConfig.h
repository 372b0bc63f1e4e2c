#pragma once

#include <string_view>

namespace vd {

// One entry of the ad-unit list. So far only the kinds of ad are needed.
struct AdUnitConfig {
    enum class AdType {
        Banner = 0, MREC = 1, Interstitial = 2, InterstitialOpen = 3, Rewarded = 4,
        AppOpen = 5, Native = 6, NativeOverlay = 7, RewardedInter = 8
    };
    static constexpr int kAdTypeCount = 9;

    // The enumerator's name, as events and logs carry it ("InterstitialOpen").
    static std::string_view Name(AdType type);
};

}  // namespace vd
