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

}  // namespace vd
