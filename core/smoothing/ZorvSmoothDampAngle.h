#pragma once

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace vd {

// ZorvSmoothDamp for an angle in degrees, along the shorter way round (exactly 180 degrees turns
// the positive way). The result is not wrapped: from 350 toward 10 it passes 360 on its way to 370.
class ZorvSmoothDampAngle {
public:
    float mRefVelocity = 0;  // degrees per second

    float SmoothDampAngle(float current, float target, float smoothTime) {
        return SmoothDampAngle(current, target, smoothTime, engine::Mathf::Infinity);
    }
    float SmoothDampAngle(float current, float target, float smoothTime, float maxSpeed) {
        return SmoothDampAngle(current, target, smoothTime, maxSpeed, engine::Time::deltaTime());
    }
    float SmoothDampAngle(float current, float target, float smoothTime, float maxSpeed,
                          float deltaTime) {
        return engine::Mathf::SmoothDampAngle(current, target, mRefVelocity, smoothTime, maxSpeed,
                                              deltaTime);
    }
};

}  // namespace vd
