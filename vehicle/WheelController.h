#pragma once

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "vehicle/PlayerVehicleCompanions.h"
#include "vehicle/wheels/SkidDecision.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace vd {

// The player car's visual wheels. The car has no physical wheels: this turns the four wheel
// nodes at the speed that matches the car's and steers the front pair, and gives the wheel
// revolutions that drive the engine simulation. It also decides where the tyres leave marks
// (drawn by the scene's SkidmarkManager) and when the tyre squeal plays.
class WheelController : public engine::Behaviour {
public:
    WheelController() = default;
    WheelController(const WheelController& other) = default;

    float mWheelRadius = 0.32f;  // m; the car sets it from its set-up
    float mWheelRPM = 0.0f;      // from the last Simulate
    bool fwd = true;             // front axle driven
    bool rwd = false;            // rear axle driven
    engine::Ref<engine::Transform> FrontLeftAxis, FrontRightAxis, RearLeftAxis, RearRightAxis;
    float mWheelRotation = 0.0f;  // accumulated spin, degrees, kept in [0, 360)
    engine::Ref<engine::AudioSource> WheelSKidSoundSource;  // looping tyre squeal
    float WheelSkidSoundLevel = 0.0f;
    engine::Ref<engine::Transform> FrontLeftSkidPosition, FrontRightSkidPosition;
    engine::Ref<engine::Transform> RearLeftSkidPosition, RearRightSkidPosition;
    float mPowerSpinAccThreshold = 4.2f;       // m/s2; fixed from the drive flags on creation
    float mGearChangeSpinAccThreshold = 2.3f;  // m/s2
    float mSkidSoundLevel = 0.0f;              // the profile's sound level, read on creation
    bool mSpinning = false;
    float mGearChangeSpinTimer = 0.0f;
    int mLastSkidmarkFL = -1, mLastSkidmarkFR = -1, mLastSkidmarkRL = -1, mLastSkidmarkRR = -1;

    // Wheel revolutions per minute at a speed (m/s): speed / (radius x 6.28) x 60.
    static float Rpm(float speedMs, float wheelRadius) {
        return speedMs / (wheelRadius * 6.28f) * 60.0f;
    }

    // The spin grows by rpm x 60 x dt degrees (wrapped to a turn). A simulate-only step
    // (performance test) leaves the wheel nodes alone.
    void Simulate(float dt, float aVehicleSpeedMS, float aSteerAngle, bool simulateOnly);
    // The skid-mark and squeal decision of a frame.
    void HandleWheelSkidmarks2(float dt, float aSpeedMs, float throttle, float brake,
                               float steering, float acceleration, bool gearChange);
    // The older lateral-slide marks (nothing calls them).
    void HandleWheelSkidmarks(float dt, float aSpeedMs, float aLateralSpeed, float aLateralAcc);

    float GetWheelRPM() const { return mWheelRPM; }
    void SetRadius(float aWheelRadius) { mWheelRadius = aWheelRadius; }

    // The scene's sound level the squeal follows (none: full).
    void SetEnvironment(engine::Ref<IEnvironmentSoundFader> environment) {
        mEnvironment = std::move(environment);
    }

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<IEnvironmentSoundFader> mEnvironment;
    // Adds a section at a tyre's contact point chained to its last one (or breaks the chain).
    static void Mark(engine::Transform* at, bool on, float intensity, int& last);
    void Squeal(bool anyMark);
};

}  // namespace vd
