#pragma once

namespace vd {

// A dial's scale in up to two segments: value to angle (or fill). The first segment measures
// the value from 0; a span of 0 anywhere makes the ratios 1 (never inf or NaN). 500 marks "no
// middle point", as the scenes write it.
struct GaugeScale {
    static constexpr float kNoMiddle = 500.0f;

    float ratio = 1;
    float ratio2 = 1;
    bool hasMiddle = false;

    // With a middle point (mid != 500): (minValue, minOut) .. (midValue, mid) .. (maxValue, maxOut).
    // Without: one ratio over the whole span; the returned mid value is maxValue + 1.
    static GaugeScale Make(float minValue, float& midValue, float maxValue, float minOut,
                           float midOut, float maxOut);

    float Map(float value, float midValue, float minOut, float midOut) const {
        if (hasMiddle && value >= midValue) return midOut + (value - midValue) * ratio2;
        return minOut + value * ratio;
    }
};

// Moves toward a target by at most step.
float MoveTowards(float current, float target, float step);

}  // namespace vd
