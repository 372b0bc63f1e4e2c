/*
 * Fills the surface table, keyed by layer, and looks records up by reference.
 */
#include "vehicle/wheels/WheelHitInfoManager.h"

namespace vd {

namespace {
constexpr int kGravel = 23;
}

WheelHitInfoManager::WheelHitInfoManager() {
    mWheelHitInfosByID[kGravel] = {kGravel, "gravel", 1.0f, 1.0f, false};
    mWheelHitInfosByID[24] = {24, "asphalt", 1.0f, 1.3f, true};
    mWheelHitInfosByID[25] = {25, "mud", 0.8f, 0.8f, false};
}

const WheelHitInfo& WheelHitInfoManager::getWheelHitInfo(int id) const {
    // The table is public, so even its gravel entry may be missing; a static record keeps the
    // returned reference valid then.
    static const WheelHitInfo sGravel{kGravel, "gravel", 1.0f, 1.0f, false};
    auto it = mWheelHitInfosByID.find(id);
    if (it == mWheelHitInfosByID.end()) it = mWheelHitInfosByID.find(kGravel);
    return it == mWheelHitInfosByID.end() ? sGravel : it->second;
}

}  // namespace vd
