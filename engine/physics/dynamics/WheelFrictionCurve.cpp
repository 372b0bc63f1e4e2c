/*
 * Gives tyre force and its slope as a function of slip, in three joined pieces: a parabola, a
 * smooth easing and a flat tail.
 */
#include "engine/physics/dynamics/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
    const float s = std::fabs(slip);
    // The floors here and on the asymptote keep both divisors above zero. With the defaults, slips
    // of 0.5 and 1.5 both give 15000.
    const float es = std::max(extremumSlip, 1e-4f);
    if (s < es) {
        const float t = s / es;
        return extremumValue * t * (2.0f - t);
    }
    const float as = std::max(asymptoteSlip, es + 1e-4f);
    if (s < as) {
        const float u = (s - es) / (as - es);
        return extremumValue + (asymptoteValue - extremumValue) * (u * u * (3.0f - 2.0f * u));
    }
    return asymptoteValue;
}

float WheelFrictionCurve::Slope(float slip) const {
    const float s = std::fabs(slip);
    const float es = std::max(extremumSlip, 1e-4f);
    if (s < es) return std::max(0.0f, extremumValue * 2.0f * (1.0f - s / es) / es);
    const float as = std::max(asymptoteSlip, es + 1e-4f);
    if (s < as) {
        const float u = (s - es) / (as - es);
        // A falling curve would give a negative slope, which could shrink the wheel's effective
        // inertia, so it counts as 0.
        return std::max(0.0f, (asymptoteValue - extremumValue) * 6.0f * u * (1.0f - u) / (as - es));
    }
    return 0.0f;
}

}  // namespace engine
