#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace vd {

// The player car's visual wheels. The car has no physical wheels: this turns the four wheel
// nodes at the speed that matches the car's and steers the front pair, and gives the wheel
// revolutions that drive the engine simulation. Skid marks and the tyre squeal join later; their
// entry point is already called every step.
class WheelController : public engine::Behaviour {
public:
    WheelController() = default;
    WheelController(const WheelController& other) = default;

    float mWheelRadius = 0.32f;  // m; the car sets it from its set-up
    float mWheelRPM = 0.0f;      // from the last Simulate
    bool fwd = true;             // front axle driven
    bool rwd = false;            // rear axle driven
    engine::Ref<engine::Transform> FrontLeftAxis, FrontRightAxis, RearLeftAxis, RearRightAxis;
    float mWheelRotation = 0.0f;  // accumulated spin, degrees

    // Wheel revolutions per minute at a speed (m/s): speed / (radius x 6.28) x 60.
    static float Rpm(float speedMs, float wheelRadius) {
        return speedMs / (wheelRadius * 6.28f) * 60.0f;
    }

    // The spin grows by rpm x 60 x dt degrees. A simulate-only step (performance test) leaves
    // the wheel nodes alone.
    void Simulate(float dt, float aVehicleSpeedMS, float aSteerAngle, bool simulateOnly);
    // The skid-mark and squeal decision of a frame (marks are not drawn yet).
    void HandleWheelSkidmarks2(float dt, float aSpeedMs, float throttle, float brake,
                               float steering, float acceleration, bool gearChange);

    float GetWheelRPM() const { return mWheelRPM; }
    void SetRadius(float aWheelRadius) { mWheelRadius = aWheelRadius; }

    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace vd
