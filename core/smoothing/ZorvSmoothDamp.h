#pragma once

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace vd {

// Critically damped smoothing of one float that keeps its own velocity between calls. One object
// serves one value: sharing it mixes the velocities.
class ZorvSmoothDamp {
public:
    float mRefVelocity = 0;  // units per second

    // The frame time is the step; no speed limit.
    float SmoothDamp(float current, float target, float smoothTime) {
        return SmoothDamp(current, target, smoothTime, engine::Mathf::Infinity);
    }
    float SmoothDamp(float current, float target, float smoothTime, float maxSpeed) {
        return SmoothDamp(current, target, smoothTime, maxSpeed, engine::Time::deltaTime());
    }
    // Lands on the target without passing it (and then stands still); a smoothing time below
    // 0.0001 s counts as 0.0001 s; maxSpeed limits how far the working target lies from current.
    float SmoothDamp(float current, float target, float smoothTime, float maxSpeed,
                     float deltaTime) {
        return engine::Mathf::SmoothDamp(current, target, mRefVelocity, smoothTime, maxSpeed,
                                         deltaTime);
    }
};

}  // namespace vd
