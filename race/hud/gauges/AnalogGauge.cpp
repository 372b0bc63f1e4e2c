/*
 * Eases a needle toward the value passed in, one step per SetValue call, so the owner has to keep
 * calling it until the needle arrives.
 */
#include "race/hud/gauges/AnalogGauge.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace vd {

void AnalogGauge::Init() {
    // With midAngle at kNoMiddle, this call overwrites midValue with maxValue + 1.
    mScale = GaugeScale::Make(minValue, midValue, maxValue, minAngle, midAngle, maxAngle);
}

void AnalogGauge::SetValue(float value) {
    mValue = mFirst ? value : MoveTowards(mValue, value, MaxSpeed * engine::Time::deltaTime());
    mFirst = false;
    // The inner max keeps the bounds in order, which std::clamp requires.
    mValue = std::clamp(mValue, minValue, std::max(minValue, maxValue));
    mAngle = mScale.Map(mValue, midValue, minAngle, midAngle);
    if (auto* n = needle.get()) n->transform()->SetLocalEulerAngles({0, mAngle, 0});
}

}  // namespace vd
