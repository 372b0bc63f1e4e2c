#pragma once

#include <optional>

#include "race/startup/LevelSessionTracker.h"
#include "services/ads/AdUnitConfig.h"

namespace vd {

class AdManager;

// Feeds the level-session tracker the full-screen ads the ad manager opens and closes.
class AdMobAutoTracker {
public:
    // Once per ad manager; later calls do nothing.
    static void Bind(AdManager& ads);
    // The tracker's kind of an ad kind; none for banners, rectangles and native ads.
    static std::optional<LevelSessionTracker::AdType> TrackerKind(AdUnitConfig::AdType kind);
};

}  // namespace vd
