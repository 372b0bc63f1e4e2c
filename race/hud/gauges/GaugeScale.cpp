/*
 * Reduces a dial's end points to slopes that Map applies, and supplies the limited step used by
 * the easing gauges.
 */
#include "race/hud/gauges/GaugeScale.h"

#include <cmath>

namespace vd {

GaugeScale GaugeScale::Make(float minValue, float& midValue, float maxValue, float minOut,
                            float midOut, float maxOut) {
    GaugeScale s;
    if (midOut != kNoMiddle) {
        s.hasMiddle = true;
        const float v1 = midValue - minValue, v2 = maxValue - midValue;
        const float o1 = midOut - minOut, o2 = maxOut - midOut;
        // Both slopes are set together or both stay 1.
        if (v1 != 0 && v2 != 0 && o1 != 0 && o2 != 0) {
            s.ratio = o1 / v1;
            s.ratio2 = o2 / v2;
        }
    } else {
        // This writes to the caller's variable. Mapping 0..105 onto 135..-135 then gives one
        // ratio, -270 / 105, about -2.57.
        midValue = maxValue + 1;
        const float v = maxValue - minValue, o = maxOut - minOut;
        if (v != 0 && o != 0) s.ratio = o / v;
    }
    return s;
}

float MoveTowards(float current, float target, float step) {
    // Landing exactly on the target stops the value from swinging around it.
    if (std::fabs(target - current) <= step) return target;
    return current + (target > current ? step : -step);
}

}  // namespace vd
