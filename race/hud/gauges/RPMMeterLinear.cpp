/*
 * Fills a bar straight from the clamped value, with no easing, using the slope from Init.
 */
#include "race/hud/gauges/RPMMeterLinear.h"

#include <algorithm>

#include "race/hud/gauges/GaugeScale.h"

namespace vd {

void RPMMeterLinear::Init() {
    float mid = 0;
    mRatio = GaugeScale::Make(minValue, mid, maxValue, minAngle, GaugeScale::kNoMiddle, maxAngle).ratio;
}

void RPMMeterLinear::SetValue(float value) {
    // Values are kept up to twice maxValue, so 210 on the default scale asks for a fill of 2.
    mValue = std::clamp(value, minValue, std::max(minValue, 2 * maxValue));
    if (auto* n = needle.get()) n->SetFillAmount(minAngle + mValue * mRatio);
}

}  // namespace vd
