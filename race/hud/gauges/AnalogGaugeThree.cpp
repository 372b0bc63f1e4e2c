/*
 * Works out degrees per unit for three segments in Init, then has SetValue pick the segment and
 * turn the needle. Changed limits take effect only after another Init.
 */
#include <algorithm>

#include "engine/time/Time.h"
#include "race/hud/gauges/AnalogGauge.h"

namespace vd {

void AnalogGaugeThree::Init() {
    const float v1 = midValue1 - minValue, v2 = midValue2 - midValue1, v3 = maxValue - midValue2;
    const float a1 = midAngle1 - minAngle, a2 = midAngle2 - midAngle1, a3 = maxAngle - midAngle2;
    // A zero span here would divide by zero or freeze a segment, so all three ratios fall back to
    // 1.
    if (v1 == 0 || v2 == 0 || a1 == 0 || a2 == 0) {
        mRatio1 = mRatio2 = mRatio3 = 1;
        return;
    }
    mRatio1 = a1 / v1;
    mRatio2 = a2 / v2;
    mRatio3 = v3 != 0 ? a3 / v3 : 1;
}

void AnalogGaugeThree::SetValue(float value) {
    mValue = mFirst ? value : MoveTowards(mValue, value, MaxSpeed * engine::Time::deltaTime());
    mFirst = false;
    mValue = std::clamp(mValue, minValue, std::max(minValue, maxValue));
    // With the defaults, 65 lies in the second segment: 180 + (65 - 50) * 20 / 30 = 190 degrees.
    if (mValue >= midValue2) mAngle = midAngle2 + (mValue - midValue2) * mRatio3;
    else if (mValue >= midValue1) mAngle = midAngle1 + (mValue - midValue1) * mRatio2;
    else mAngle = minAngle + mValue * mRatio1;
    if (auto* n = needle.get()) n->transform()->SetLocalEulerAngles({0, mAngle, 0});
}

}  // namespace vd
