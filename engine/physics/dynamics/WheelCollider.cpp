/*
 * Turns one wheel's contact with the ground into forces on its body, once per fixed step. Simulate
 * casts a ray down the suspension, derives the push from the compression, then solves the wheel's
 * spin against the tyre's grip in substeps and hands the resulting forces to the Rigidbody, which
 * gathers them for the coming step. Spin, compression and the grounded flag carry over between
 * steps, and the hit record is what GetGroundHit reports afterwards. Setters only store checked
 * values for the next step to read.
 */
#include "engine/physics/dynamics/WheelCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/dynamics/DynamicsWorld.h"
#include "engine/physics/dynamics/Rigidbody.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr int kSpinSubsteps = 8;     // the wheel's spin is much quicker than the body's step
constexpr float kMaxOmega = 1000.0f;  // rad/s

bool FiniteCurve(const WheelFrictionCurve& c) {
    return std::isfinite(c.extremumSlip) && std::isfinite(c.extremumValue) && std::isfinite(c.asymptoteSlip) &&
           std::isfinite(c.asymptoteValue) && std::isfinite(c.stiffness);
}

float Sign(float v) { return v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f; }

}  // namespace

// Spin, compression, contact, sprung mass and the body reference keep their defaults, since they
// belong to the original's place in its world.
WheelCollider::WheelCollider(const WheelCollider& other)
    : Component(other),
      center(other.center),
      layerMask(other.layerMask),
      mRadius(other.mRadius),
      mMass(other.mMass),
      mDampingRate(other.mDampingRate),
      mSuspensionDistance(other.mSuspensionDistance),
      mForceAppPoint(other.mForceAppPoint),
      mSpring(other.mSpring),
      mForward(other.mForward),
      mSideways(other.mSideways),
      mMotorTorque(other.mMotorTorque),
      mBrakeTorque(other.mBrakeTorque),
      mSteerAngle(other.mSteerAngle) {}

void WheelCollider::OnEnterWorld() { Engine::Current().dynamics().AddWheel(this); }

void WheelCollider::OnExitWorld() {
    if (Engine* e = Engine::CurrentOrNull()) e->dynamics().RemoveWheel(this);
    // Stops GetGroundHit from reporting an old contact, and makes the first step after a return
    // count as a landing.
    mGrounded = false;
}

bool WheelCollider::Finite(float v, const char* what) const {
    if (std::isfinite(v)) return true;
    Log::Warning(std::string("WheelCollider '") + (gameObject() ? gameObject()->name() : "") + "': non-finite " +
                 what + " refused");
    return false;
}

void WheelCollider::SetRadius(float r) {
    if (Finite(r, "radius") && r > 0.0f) mRadius = r;
}
void WheelCollider::SetMass(float m) {
    if (Finite(m, "mass") && m > 0.0f) mMass = m;
}
void WheelCollider::SetWheelDampingRate(float rate) {
    if (Finite(rate, "damping rate") && rate >= 0.0f) mDampingRate = rate;
}
void WheelCollider::SetSuspensionDistance(float d) {
    if (Finite(d, "suspension distance")) mSuspensionDistance = std::max(0.0f, d);
}
void WheelCollider::SetForceAppPointDistance(float d) {
    if (Finite(d, "force point")) mForceAppPoint = d;
}
void WheelCollider::SetSuspensionSpring(const JointSpring& s) {
    // All three values must be finite or the whole spring is refused; finite values out of range
    // are clamped instead.
    if (Finite(s.spring, "spring") && Finite(s.damper, "damper") && Finite(s.targetPosition, "target position"))
        mSpring = {std::max(0.0f, s.spring), std::max(0.0f, s.damper), std::clamp(s.targetPosition, 0.0f, 1.0f)};
}
void WheelCollider::SetForwardFriction(const WheelFrictionCurve& c) {
    if (FiniteCurve(c)) mForward = c;
    else Finite(NAN, "forward friction");
}
void WheelCollider::SetSidewaysFriction(const WheelFrictionCurve& c) {
    if (FiniteCurve(c)) mSideways = c;
    else Finite(NAN, "sideways friction");
}
void WheelCollider::SetMotorTorque(float t) {
    if (Finite(t, "motor torque")) mMotorTorque = t;
}
void WheelCollider::SetBrakeTorque(float t) {
    if (Finite(t, "brake torque")) mBrakeTorque = std::max(0.0f, t);
}
void WheelCollider::SetSteerAngle(float a) {
    if (Finite(a, "steer angle")) mSteerAngle = a;
}

float WheelCollider::rpm() const { return mOmega * 60.0f / kTwoPi; }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!mGrounded) return false;
    hit = mHit;
    return true;
}

Rigidbody* WheelCollider::attachedRigidbody() const { return mBody.get(); }

Vector3 WheelCollider::WorldCenter() const { return transform()->TransformPoint(center); }

void WheelCollider::Simulate(float dt, float gravity) {
    Rigidbody* body = mBody.get();
    // A kinematic body does not answer to forces, so the wheel does no work and its spin stays as
    // it was.
    if (!body || body->isKinematic()) {
        mGrounded = false;
        return;
    }
    const Transform* t = transform();
    const Vector3 up = t->up();
    const Vector3 origin = WorldCenter();
    const float reach = mSuspensionDistance + mRadius;
    // A solid disc, ½·m·r²: 20 kg at 0.5 m gives 2.5 kg·m². The floor keeps the divisions below
    // bounded for tiny wheels.
    const float inertia = std::max(0.5f * mMass * mRadius * mRadius, 0.01f);
    const float h = dt / static_cast<float>(kSpinSubsteps);

    DynamicsHit ground;
    const bool wasGrounded = mGrounded;
    mGrounded = Engine::Current().dynamics().Raycast(origin, up * -1.0f, ground, reach, layerMask, body);
    if (!mGrounded) {
        // In the air the wheel spins freely.
        for (int i = 0; i < kSpinSubsteps; ++i) {
            mOmega += h * (mMotorTorque - mDampingRate * mOmega) / inertia;
            const float brake = mBrakeTorque * h / inertia;
            // The brake takes off at most the spin that is left: with a brake step of 2 rad/s, a
            // spin of 1.5 becomes 0, not -0.5.
            mOmega = std::fabs(mOmega) <= brake ? 0.0f : mOmega - Sign(mOmega) * brake;
        }
        mOmega = std::clamp(mOmega, -kMaxOmega, kMaxOmega);
        mCompression = 0;
        return;
    }

    // Suspension: the wheel's share of the weight at the target position, plus spring and damper.
    const float compression = reach - ground.distance;
    // On landing there is no earlier compression to compare with. Measuring from 0 would turn a
    // 0.3 m compression in a 0.02 s step into 15 m/s, and the damper into a huge kick.
    const float rate = wasGrounded ? (compression - mCompression) / dt : 0.0f;
    mCompression = compression;
    const float nominal = std::max(mSprungMass * gravity, 1.0f);
    // With 300 kg at 9.81 m/s² and the default spring, a steady compression of 0.2 m is 0.05 m
    // past the 0.15 m rest point, so the push is 2943 + 1750 = 4693 N and the load below about
    // 1.59.
    float push = mSprungMass * gravity + mSpring.spring * (compression - mSpring.targetPosition * mSuspensionDistance) +
                 mSpring.damper * rate;
    // True when the ground is nearer to the centre than the radius. At 300 kg and a 0.02 s step,
    // 0.01 m too deep adds 3750 N; only inward speed adds to it, so a rebound is not pushed
    // harder.
    if (compression > mSuspensionDistance) {
        // Past the end of its travel the suspension is a stop that takes the blow within a step or two.
        push += mSprungMass * ((compression - mSuspensionDistance) * 0.5f / (dt * dt) + std::max(rate, 0.0f) / dt);
    }
    // The ground cannot pull the wheel down, so a fast rebound gives zero push rather than a
    // negative one.
    push = std::max(push, 0.0f);
    const float load = std::min(push / nominal, 3.0f);

    const Vector3 normal = ground.normal;
    const Vector3 steered = Quaternion::AngleAxis(mSteerAngle, up) * t->forward();
    // Removes the part along the normal so that the tyre pulls within the ground plane. When the
    // steered direction lies along the normal nothing is left, hence the fallback.
    Vector3 forward = (steered - normal * Vector3::Dot(steered, normal)).normalized();
    if (forward.sqrMagnitude() == 0) forward = t->forward();
    const Vector3 sideways = Vector3::Cross(normal, forward);
    Vector3 velocity = body->GetPointVelocity(ground.point);
    // Slip is measured against the ground's own motion, so a wheel at rest on a moving body does
    // not skid.
    if (Rigidbody* under = ground.rigidbody.get()) velocity -= under->GetPointVelocity(ground.point);
    const float along = Vector3::Dot(velocity, forward);
    const float across = Vector3::Dot(velocity, sideways);

    // The spin against the tyre: each substep solves the tyre's pull as a line through the current
    // slip, so a stiff tyre on a light wheel stays stable.
    const float fStiff = mForward.stiffness * load;
    float forwardForce = 0;
    float slip = mOmega * mRadius - along;
    for (int i = 0; i < kSpinSubsteps; ++i) {
        const float f = Sign(slip) * mForward.Evaluate(slip) * fStiff;
        const float k = mForward.Slope(slip) * fStiff;
        // The curve's slope acts as extra inertia. At zero slip and load 1 the defaults give k =
        // 40000, so with h = 0.0025 the inertia of 2.5 grows by 25 to 27.5; with 2.5 alone each
        // substep would overshoot and the spin would oscillate.
        const float effective = inertia + h * k * mRadius * mRadius;
        mOmega += h * (mMotorTorque - mDampingRate * mOmega - mRadius * f) / effective;
        const float brake = mBrakeTorque * h / effective;
        mOmega = std::fabs(mOmega) <= brake ? 0.0f : mOmega - Sign(mOmega) * brake;
        mOmega = std::clamp(mOmega, -kMaxOmega, kMaxOmega);
        slip = mOmega * mRadius - along;
        forwardForce += Sign(slip) * mForward.Evaluate(slip) * fStiff;
    }
    forwardForce /= static_cast<float>(kSpinSubsteps);
    float sideForce = -Sign(across) * mSideways.Evaluate(across) * mSideways.stiffness * load;
    // Never more than would stop the slip within the step: no jitter at a standstill.
    const float share = std::max(mSprungMass, 1.0f);
    // At 300 kg, a slip of 0.1 m/s and a 0.02 s step, the cap is 1500 N.
    forwardForce = std::clamp(forwardForce, -share * std::fabs(slip) / dt, share * std::fabs(slip) / dt);
    sideForce = std::clamp(sideForce, -share * std::fabs(across) / dt, share * std::fabs(across) / dt);

    const Vector3 tyre = forward * forwardForce + sideways * sideForce;
    const Vector3 at = ground.point + up * mForceAppPoint;
    body->AddForceAtPosition(up * push, ground.point);
    body->AddForceAtPosition(tyre, at);
    // The ground body receives the opposite of both forces; a kinematic one is left alone.
    if (Rigidbody* under = ground.rigidbody.get(); under && !under->isKinematic())
        under->AddForceAtPosition((up * push + tyre) * -1.0f, ground.point);

    mHit.point = ground.point;
    mHit.normal = normal;
    mHit.forwardDir = forward;
    mHit.sidewaysDir = sideways;
    mHit.force = push;
    mHit.forwardSlip = slip;
    mHit.sidewaysSlip = across;
    mHit.collider = ground.collider;
    mHit.layer = ground.layer;
}

}  // namespace engine
