#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/physics/dynamics/Collision.h"
#include "vehicle/wheels/WheelHitInfoManager.h"

namespace engine {
class GameObject;
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace vd {

class CarController;

// One wheel of the wheel-collider car, on a wheel collider's object. Each physics step it
// rewrites the collider's forward and sideways friction curves from the slip it measured, the
// surface under it and the car's state, hands on drive, brake and steer, lays skid marks and
// reports surface, slip and rpm for the wheel sounds. A car that only replays motion runs the
// non-physical step instead, which estimates the slip from the reported motion.
class CarWheel : public engine::Behaviour {
public:
    CarWheel() = default;
    CarWheel(const CarWheel& other);

    float LonGrip = 2000;
    float LonDrift = 1000;
    float LatGrip = 2000;
    float LatDirft = 1500;
    std::vector<engine::Ref<engine::GameObject>> mParticleEmitters;
    bool SkidmarkEnabled = true;
    float SkidStartLateralSlip = 5;
    float AdditionalLatStiffness = 1;

    // Surface, skid value and rpm of this wheel in every step.
    engine::Event<int, float, float> WheelSoundEvent;

    void Init(CarController* carController);
    void SetMotorTorque(float aMotorTorque) { mMotorTorque = aMotorTorque; }
    void SetBrakeTorque(float aBrakeTorque) { mBrakeTorque = aBrakeTorque; }
    void SetHandBrakeTorque(float aHandBrakeTorque) { mHandBrakeTorque = aHandBrakeTorque; }
    void SetSteer(float aSteer) { mSteer = aSteer; }
    void SetSuspensionSpring(float spring);
    void SetSuspensionDamper(float damper);
    void SetSuspensionTargetPosition(float targetPosition);
    void SetSuspensionDistance(float distance);
    void SetWheelTransformRaycastHit(const engine::DynamicsHit& hit) { mWheelTransformRaycastHit = hit; }
    void SetSkidmarkEnabled(bool enabled) { mSkidmarkEnabledInternal = enabled; }
    void SetParticleEmissionsEnabled(bool enabled) { mParticleEmissionsEnabledInternal = enabled; }

    float getRPM() const;
    // 2 while the wheel drifts (turning above 50 rpm on the ground, its sideways slip large for its
    // speed), else 0.
    float GetDrift() const;
    void Tick(float dt);
    void TickNonPhysical(float dt);
    void HandleWheelSkidmarks(const engine::Vector3& point, const engine::Vector3& normal, bool enabled, float latSlip);
    void HandleParticleEmissions(int, float, bool) {}

    float MotorTorque() const { return mMotorTorque; }
    float BrakeTorque() const { return mBrakeTorque; }
    float HandBrakeTorque() const { return mHandBrakeTorque; }
    float LonSlip() const { return mLonSlip; }
    float LatSlip() const { return mLatSlip; }
    bool IsOnGround() const { return mWheelColliderIsOnGround; }
    int LastSkidmark() const { return mLastSkidmark; }
    const WheelHitInfo& Surface() const { return wheelHitInfo; }
    engine::WheelCollider* Collider() const { return mWheelCollider.get(); }

    void Awake() override;

private:
    void UpdateSurface(int layer);
    float SkidValue() const;

    engine::Ref<CarController> mCarController;
    engine::Ref<engine::WheelCollider> mWheelCollider;
    float mMotorTorque = 0, mBrakeTorque = 0, mHandBrakeTorque = 0, mSteer = 0;
    float mLonSlip = 0, mLatSlip = 0, mLonSlipAbs = 0, mLatSlipAbs = 0;
    float mInitialLonStiffness = 1, mInitialLatStiffness = 1;
    float mInitialLonAsymptoteValue = 0, mInitialLatAsymptoteValue = 0;
    bool mWheelColliderIsOnGround = false;
    engine::DynamicsHit mWheelTransformRaycastHit;
    WheelHitInfo wheelHitInfo;
    bool mSkidmarkEnabledInternal = true, mParticleEmissionsEnabledInternal = true;
    int mLastSkidmark = -1;
    engine::Ref<engine::Rigidbody> mVehicleBody;
    engine::Vector3 mVehicleVelocity{0, 0, 0};
    float mVehicleSpeed = 0;
    float mTest1 = 3, mTest2 = 22, mTest3 = 0.5f;
};

}  // namespace vd
