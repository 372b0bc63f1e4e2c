#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/platform/ads/AdTypes.h"

namespace vd {

// One entry of the ad-unit list: one identifier of the ad SDK for one kind of ad.
struct AdUnitConfig {
    enum class AdType {
        Banner = 0, MREC = 1, Interstitial = 2, InterstitialOpen = 3, Rewarded = 4,
        AppOpen = 5, Native = 6, NativeOverlay = 7, RewardedInter = 8
    };
    static constexpr int kAdTypeCount = 9;
    // Where a banner view sits.
    using Position = engine::AdPosition;

    // The unit's name: its key in the ad manager and the "ad_name" of its analytics events.
    std::string adName;
    // Lower values load and show first.
    int priority = 0;
    AdType adType = AdType::Banner;
    // The SDK's identifier of the unit (an account value of the release).
    std::string adUnitId;
    bool autoLoad = true;
    Position position = Position::Bottom;
    bool useCustomPosition = false;
    engine::Vector2 mrecCoordinates{0, 0};

    // The enumerator's name, as events and logs carry it ("InterstitialOpen").
    static std::string_view Name(AdType type);
    static std::optional<AdType> FromName(std::string_view name);
    // The SDK's format of a kind (none for Native, which is never loaded).
    static std::optional<engine::AdFormat> FormatOf(AdType type);
};

}  // namespace vd
