/*
 * Turns the commands stored on one wheel into collider settings, step by step. The setters for
 * torque and steer just store values; Tick measures slip at the ground contact, rebuilds both
 * friction curves from it and writes the commands to the collider. TickNonPhysical works from a
 * raycast hit handed in beforehand and the car's velocity. Both share the slip fields, the surface
 * record and the skid mark link, and both return early until Init has supplied the car.
 */
#include "vehicle/physical/CarWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/dynamics/Rigidbody.h"
#include "engine/physics/dynamics/WheelCollider.h"
#include "engine/time/Time.h"
#include "vehicle/physical/CarController.h"
#include "vehicle/wheels/SkidmarkManager.h"

namespace vd {
namespace {
constexpr int kGravelLayer = 23;
float Sign(float v) { return v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f; }
}  // namespace

// Copies the tuning values alone; a copy needs its own Awake and Init before it can step.
CarWheel::CarWheel(const CarWheel& other)
    : engine::Behaviour(other),
      LonGrip(other.LonGrip),
      LonDrift(other.LonDrift),
      LatGrip(other.LatGrip),
      LatDirft(other.LatDirft),
      SkidmarkEnabled(other.SkidmarkEnabled),
      SkidStartLateralSlip(other.SkidStartLateralSlip),
      AdditionalLatStiffness(other.AdditionalLatStiffness) {}

void CarWheel::Awake() {
    auto* collider = GetComponent<engine::WheelCollider>();
    mWheelCollider = engine::Ref<engine::WheelCollider>(collider);
    if (collider) {
        // These stay the base for later steps. Tick multiplies the stored stiffness, because the
        // collider's current one already holds the last surface's multiplier and would compound.
        mInitialLonStiffness = collider->forwardFriction().stiffness;
        mInitialLatStiffness = collider->sidewaysFriction().stiffness;
        mInitialLonAsymptoteValue = collider->forwardFriction().asymptoteValue;
        mInitialLatAsymptoteValue = collider->sidewaysFriction().asymptoteValue;
    }
    wheelHitInfo = WheelHitInfoManager::Instance()->getWheelHitInfo(kGravelLayer);
    mSkidmarkEnabledInternal = mParticleEmissionsEnabledInternal = true;
    mParticleEmitters.clear();
    for (const char* name : {"WheelParticlesGravel", "WheelParticlesAsphalt", "WheelParticlesMud"})
        if (engine::Transform* child = transform()->Find(name)) mParticleEmitters.emplace_back(child->gameObject());
    auto* body = transform()->root()->gameObject()->GetComponent<engine::Rigidbody>();
    mVehicleBody = engine::Ref<engine::Rigidbody>(body);
    if (body) mVehicleVelocity = body->velocity();
}

void CarWheel::Init(CarController* carController) { mCarController = engine::Ref<CarController>(carController); }

// The spring settings are read whole, changed in one field and written back, so the damper and
// target position survive.
void CarWheel::SetSuspensionSpring(float spring) {
    if (auto* c = mWheelCollider.get()) {
        auto s = c->suspensionSpring();
        s.spring = spring;
        c->SetSuspensionSpring(s);
    }
}
void CarWheel::SetSuspensionDamper(float damper) {
    if (auto* c = mWheelCollider.get()) {
        auto s = c->suspensionSpring();
        s.damper = damper;
        c->SetSuspensionSpring(s);
    }
}
void CarWheel::SetSuspensionTargetPosition(float targetPosition) {
    if (auto* c = mWheelCollider.get()) {
        auto s = c->suspensionSpring();
        s.targetPosition = targetPosition;
        c->SetSuspensionSpring(s);
    }
}
void CarWheel::SetSuspensionDistance(float distance) {
    if (auto* c = mWheelCollider.get()) c->SetSuspensionDistance(distance);
}

float CarWheel::getRPM() const {
    const auto* c = mWheelCollider.get();
    return c ? c->rpm() : 0.0f;
}

float CarWheel::GetDrift() const {
    const float rpm = std::fabs(getRPM());
    // The rpm test comes first, so the division can't meet zero. A lateral slip of 3 gives 7.5 at
    // 400 rpm, a drift, but 3.75 at 800 rpm, none.
    return rpm > 50.0f && mWheelColliderIsOnGround && std::fabs(mLatSlip) / rpm * 1000.0f > 5.0f ? 2.0f : 0.0f;
}

void CarWheel::UpdateSurface(int layer) {
    if (layer != wheelHitInfo.ID) wheelHitInfo = WheelHitInfoManager::Instance()->getWheelHitInfo(layer);
}

// Negative forward slip weighs 1.7 times as much: -2 forward and 1 sideways give 4.4, while +2 and
// 1 give 3.
float CarWheel::SkidValue() const { return (mLonSlip < 0 ? mLonSlipAbs * 1.7f : mLonSlipAbs) + mLatSlipAbs; }

void CarWheel::Tick(float) {
    engine::WheelCollider* collider = mWheelCollider.get();
    CarController* car = mCarController.get();
    if (!collider || !car) return;
    const float m = mMotorTorque;
    mVehicleSpeed = car->GetSpeed();
    mWheelColliderIsOnGround = false;
    float a = 1.0f;
    engine::WheelHit hit;
    if (collider->GetGroundHit(hit)) {
        mWheelColliderIsOnGround = true;
        UpdateSurface(hit.layer);
        mLonSlip = std::clamp(hit.forwardSlip, -20.0f, 20.0f);
        mLatSlip = hit.sidewaysSlip;
        mLonSlipAbs = std::fabs(mLonSlip);
        mLatSlipAbs = std::fabs(mLatSlip);

        engine::WheelFrictionCurve forward = collider->forwardFriction();
        // Below a slip of 2, a grows with the slip's size; it weakens the forward curve here and
        // raises the motor torque at the end. Slip -5 gives 2. From 2 upward, and in the air, it
        // stays 1.
        if (mLonSlip < 2.0f) a = std::clamp(1.0f + mLonSlipAbs / 5.0f, 1.0f, 20.0f);
        if (mBrakeTorque > 1.0f) {
            // From a speed of 12 the factor shrinks with steering: 0.5 straight ahead, 60 / 180 =
            // 0.33 at a steer of 30.
            const float c = mVehicleSpeed < 7.0f ? 4.5f : mVehicleSpeed < 12.0f ? 2.5f : (90.0f - std::fabs(mSteer)) / 180.0f;
            forward.extremumValue = c * LonGrip / a;
            forward.asymptoteValue = c * LonDrift / a;
        } else if (mLonSlip < 0.0f) {
            forward.extremumValue = LonGrip / a * (1.0f + mLonSlipAbs * 0.08f);
            forward.asymptoteValue = LonDrift / a * (1.0f + mLonSlipAbs * 0.08f);
        } else {
            forward.extremumValue = LonGrip / a;
            forward.asymptoteValue = LonDrift / a;
        }
        // Comes after the branches above so that the handbrake overrides their result.
        if (mHandBrakeTorque > 1.0f) {
            forward.extremumValue = LonGrip * 0.5f / a;
            forward.asymptoteValue = LonDrift * 0.5f / a;
        }
        forward.stiffness = mInitialLonStiffness * wheelHitInfo.LonFrictionMultiplier;
        collider->SetForwardFriction(forward);

        engine::WheelFrictionCurve sideways = collider->sidewaysFriction();
        if (mVehicleSpeed < 8.0f) {
            sideways.extremumValue = 2.0f * LatGrip;
            sideways.asymptoteValue = 2.0f * LatDirft;
        } else {
            // Grip falls by a tenth per unit of forward slip, down to this floor. With LatGrip
            // 2000, slip 5 gives 1000; slip 9 would give 200 but is held at 667. LatGrip and
            // LatDirft must not be negative, or std::clamp would get crossed bounds.
            const float d = mLonSlip < 1.0f ? LatGrip * 0.25f : LatGrip / 3.0f;
            sideways.extremumValue = std::clamp(LatGrip * (1.0f - 0.1f * mLonSlipAbs), d, LatGrip);
            float c = std::clamp(LatDirft * (1.0f - 0.1f * mLonSlipAbs), LatDirft * 0.25f, LatDirft);
            const float root = std::sqrt(mLatSlipAbs);
            // The strict comparison also keeps root above zero for the division. With LatDirft
            // 1500, asymptoteSlip 0.5, lateral slip 4 and no forward slip, c becomes 1500 * 0.5 /
            // 2 = 375, above the floor of 300.
            if (root > std::sqrt(std::max(sideways.asymptoteSlip, 0.0f))) {
                const float f = mHandBrakeTorque > 1.0f ? LatDirft * 0.125f : LatDirft / 5.0f;
                c = std::clamp(c * sideways.asymptoteSlip / root, f, LatDirft);
            }
            sideways.asymptoteValue = c;
        }
        if (auto* body = mVehicleBody.get()) mVehicleVelocity = body->velocity();
        sideways.stiffness = mInitialLatStiffness * wheelHitInfo.LatFrictionMultiplier * AdditionalLatStiffness;
        collider->SetSidewaysFriction(sideways);

        HandleWheelSkidmarks(hit.point, hit.normal,
                             wheelHitInfo.SkidEnabled && SkidmarkEnabled && mSkidmarkEnabledInternal, SkidValue());
    }
    if (WheelSoundEvent.HasSubscribers())
        WheelSoundEvent.Invoke(mWheelColliderIsOnGround ? wheelHitInfo.ID : -1, SkidValue(), collider->rpm());
    collider->SetMotorTorque(m * a);
    // The stronger brake wins; the two are not added.
    collider->SetBrakeTorque(std::max(mBrakeTorque, mHandBrakeTorque));
    collider->SetSteerAngle(mSteer);
}

void CarWheel::TickNonPhysical(float) {
    CarController* car = mCarController.get();
    if (!car) return;
    mVehicleSpeed = car->GetSpeed();
    mWheelColliderIsOnGround = false;
    if (mWheelTransformRaycastHit) {
        UpdateSurface(mWheelTransformRaycastHit.layer);
        const engine::Vector3 v = car->GetLocalVelocity() * 0.79f;
        mLonSlip = mLonSlipAbs = 0;
        // Standing still along the car (or nearly), the sideways estimate has no ratio to take.
        const float ratio = std::fabs(v.z) < 1e-3f ? 0.0f : std::fabs(v.x / v.z);
        // The ratio is unsigned, so Sign restores the side. With v.x = 2 and v.z = 10 this is 6 +
        // 0.2 * 22 = 10.4, and the skid value passed on is 5.2.
        mLatSlip = v.x * mTest1 + Sign(v.x) * ratio * mTest2;
        mLatSlipAbs = std::fabs(mLatSlip);
        mVehicleVelocity = car->transform()->TransformDirection(v);
        HandleWheelSkidmarks(mWheelTransformRaycastHit.point, mWheelTransformRaycastHit.normal,
                             wheelHitInfo.SkidEnabled && SkidmarkEnabled && mSkidmarkEnabledInternal,
                             mLatSlipAbs * mTest3);
    }
    if (WheelSoundEvent.HasSubscribers()) WheelSoundEvent.Invoke(-1, mLatSlipAbs, getRPM());
}

void CarWheel::HandleWheelSkidmarks(const engine::Vector3& point, const engine::Vector3& normal, bool enabled,
                                    float latSlip) {
    if (latSlip > SkidStartLateralSlip && enabled) {
        // Places the mark two fixed steps ahead along the velocity: 0.8 m at 20 m/s with a 0.02 s
        // step. The returned index goes into the next call, linking the marks; -1 drops that link
        // once the slip fades.
        const engine::Vector3 at = point + mVehicleVelocity * 2.0f * engine::Time::fixedDeltaTime();
        mLastSkidmark = SkidmarkManager::Instance()->AddSkidMark(at, normal, latSlip / 25.0f, mLastSkidmark);
    } else {
        mLastSkidmark = -1;
    }
}

}  // namespace vd
