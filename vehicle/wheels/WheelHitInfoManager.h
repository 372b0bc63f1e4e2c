#pragma once

#include <map>
#include <string>

#include "core/singletons/ZorvSingleManager.h"

namespace vd {

// A ground surface: its physics layer, friction factors and whether it takes tyre marks.
struct WheelHitInfo {
    int ID = 0;
    std::string Name;
    float LonFrictionMultiplier = 1.0f;
    float LatFrictionMultiplier = 1.0f;
    bool SkidEnabled = false;
};

// The table of ground surfaces (gravel, asphalt, mud).
class WheelHitInfoManager : public ZorvSingleManager<WheelHitInfoManager> {
public:
    WheelHitInfoManager();
    WheelHitInfoManager(const WheelHitInfoManager& other) = default;

    std::map<int, WheelHitInfo> mWheelHitInfosByID;

    // The record of a layer; any unknown layer gets gravel.
    const WheelHitInfo& getWheelHitInfo(int id) const;
};

}  // namespace vd
