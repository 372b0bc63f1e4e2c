#pragma once

namespace engine {

// A tyre's force against its slip (m/s): from 0 it rises to the extremum, where its slope is 0,
// then eases to the asymptote, flat from there on. Values are forces in newtons at the wheel's
// nominal load, scaled by the stiffness.
struct WheelFrictionCurve {
    float extremumSlip = 1.0f;
    float extremumValue = 20000.0f;
    float asymptoteSlip = 2.0f;
    float asymptoteValue = 10000.0f;
    float stiffness = 1.0f;

    // For |slip|, before the stiffness.
    float Evaluate(float slip) const;
    // d Evaluate / d slip at |slip|, never below 0.
    float Slope(float slip) const;
};

// The suspension's spring: force per metre, per m/s, and the rest point as the fraction of the
// travel that is compressed when the car stands.
struct JointSpring {
    float spring = 35000.0f;
    float damper = 4500.0f;
    float targetPosition = 0.5f;
};

}  // namespace engine
