#pragma once

#include <string_view>
#include <vector>

#include "services/ads/AdUnitConfig.h"

namespace vd {

// The ad-unit list asset "AdConfigList": the entries the ad manager makes its units from, in
// list order. The game's list is read from its data file at start-up and registered here.
class AdConfigList {
public:
    static constexpr std::string_view kResourcePath = "AdConfigList";

    std::vector<AdUnitConfig> adUnits;

    // The registered list (empty when none was registered).
    static const AdConfigList& Load();
    static void Register(AdConfigList list);
};

}  // namespace vd
