#pragma once

#include <cstdint>
#include <string_view>

namespace vd {

// Static interpolation helpers, clock numbers and a trapezoid-speed value mover.
class Common {
public:
    static constexpr float RAD2DEG = 57.29578f;
    static constexpr float DEG2RAD = 0.017453292f;

    // Hermite blend from `from` to `to`; t is clamped to [0, 1].
    static float SmoothStep(float from, float to, float t);
    // One step of a linear pull toward the target. A smoothing time of 0 or less arrives at once.
    static float InertialDamp(float previousValue, float targetValue, float smoothTime, float dT);
    // Only a phone can tell; elsewhere every app counts as installed.
    static bool IsAppInstalled(std::string_view bundleID);

    static std::int64_t GetTimeSeconds();
    static std::int64_t GetDateWithSeconds();
    static std::int32_t GetDate();

    // Moves a value toward a target with constant acceleration up to a top speed, cruises, and
    // brakes so that it lands on the target. One instance serves one value; pass back the value
    // it returned.
    class Smoothing {
    public:
        float Smooth(float dt, float current, float target, float speed, float acc);
        // Whether current has reached target in the direction of the present plan.
        bool IsMergered(float current, float target) const;

        float mCurrentSpeed = 0;  // signed, units per second
        float mAccDistance = 0;   // covered while accelerating in this plan
        float mTarget = 0;
        float mTotalDistanceABS = 0;  // 0: no plan
        bool mNegative = false;       // the plan moves toward smaller values
        bool mMerging = false;        // braking
        bool mCanMergeEarly = false;  // a reversal came while still accelerating

    private:
        float Arrive(float target, bool clearMergeEarly);
    };
};

}  // namespace vd
