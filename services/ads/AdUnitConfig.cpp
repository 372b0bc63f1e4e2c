/*
 * Gives each kind of ad its text name and its SDK format. Name is the single table of spellings:
 * FromName walks the enumerators and compares against it, so a new name is added in one place and
 * reads back by itself.
 */
#include "services/ads/AdUnitConfig.h"

namespace vd {

std::string_view AdUnitConfig::Name(AdType type) {
    switch (type) {
        case AdType::Banner: return "Banner";
        case AdType::MREC: return "MREC";
        case AdType::Interstitial: return "Interstitial";
        case AdType::InterstitialOpen: return "InterstitialOpen";
        case AdType::Rewarded: return "Rewarded";
        case AdType::AppOpen: return "AppOpen";
        case AdType::Native: return "Native";
        case AdType::NativeOverlay: return "NativeOverlay";
        case AdType::RewardedInter: return "RewardedInter";
    }
    return "";
}

// The match is exact, so "MREC" is found and "mrec" gives nullopt. The loop counts from 0, so the
// enumerators must stay without gaps and kAdTypeCount must grow with them.
std::optional<AdUnitConfig::AdType> AdUnitConfig::FromName(std::string_view name) {
    for (int i = 0; i < kAdTypeCount; ++i)
        if (Name(static_cast<AdType>(i)) == name) return static_cast<AdType>(i);
    return std::nullopt;
}

std::optional<engine::AdFormat> AdUnitConfig::FormatOf(AdType type) {
    using F = engine::AdFormat;
    switch (type) {
        case AdType::Banner: return F::Banner;
        case AdType::MREC: return F::MediumRectangle;
        // Both kinds load as the same SDK format, so a format alone does not tell them apart.
        case AdType::Interstitial:
        case AdType::InterstitialOpen: return F::Interstitial;
        case AdType::Rewarded: return F::Rewarded;
        case AdType::AppOpen: return F::AppOpen;
        case AdType::Native: return std::nullopt;
        case AdType::NativeOverlay: return F::NativeOverlay;
        case AdType::RewardedInter: return F::RewardedInterstitial;
    }
    return std::nullopt;
}

}  // namespace vd
