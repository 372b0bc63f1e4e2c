#pragma once

#include <algorithm>

namespace vd {

// Time-driven linear interpolation between two values, owned by the component it serves.
class ZorvLerp {
public:
    static constexpr float kMinDuration = 0.001f;

    float From = 0;
    float To = 1;
    float Duration = 1;  // seconds
    float mLerpVal = 0;  // progress: 0 at the start, 1 or more at the end

    ZorvLerp() = default;
    ZorvLerp(float from, float to, float duration)
        : From(from), To(to), Duration(std::max(duration, kMinDuration)) {}

    void Init(float from, float to, float duration) {
        From = from;
        To = to;
        Duration = duration;
        mLerpVal = 0;
    }

    // The value at the progress before this step, then the progress advances by dT over the
    // duration: the first call after a reset gives From, the call after the end is reached gives
    // To.
    float Lerp(float dT, float aDuration) { return Advance(dT, std::max(aDuration, kMinDuration)); }
    // Over the stored duration as it stands; only a duration of 0 or below (which Init may set)
    // takes the floor, so that it finishes at once instead of turning the progress into NaN on a
    // zero step.
    float Lerp(float dT) { return Advance(dT, Duration > 0.0f ? Duration : kMinDuration); }

    void Reset() { mLerpVal = 0; }

private:
    float Advance(float dT, float duration) {
        const float t = mLerpVal;
        if (t < 1.0f) mLerpVal = t + dT / duration;
        return From + (To - From) * std::clamp(t, 0.0f, 1.0f);
    }
};

}  // namespace vd
