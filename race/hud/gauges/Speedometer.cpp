/*
 * Turns a dial to the clamped speed using the one slope found in Init.
 */
#include "race/hud/gauges/Speedometer.h"

#include <algorithm>

#include "race/hud/gauges/GaugeScale.h"

namespace vd {

void Speedometer::Init() {
    float mid = 0;
    mRatio = GaugeScale::Make(minSpeed, mid, maxSpeed, minAngle, GaugeScale::kNoMiddle, maxAngle).ratio;
}

void Speedometer::SetSpeed(float speed) {
    mSpeed = std::clamp(speed, minSpeed, std::max(minSpeed, maxSpeed));
    // On the default scale 52.5 is half way: 135 - 52.5 * 270 / 105 = 0 degrees.
    mAngle = minAngle + mSpeed * mRatio;
    if (auto* g = gross.get()) g->transform()->SetLocalEulerAngles({0, 0, mAngle});
}

}  // namespace vd
