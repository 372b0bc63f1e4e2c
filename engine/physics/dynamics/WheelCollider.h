#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Layers.h"
#include "engine/physics/dynamics/WheelFrictionCurve.h"

namespace engine {

class Rigidbody;

// Where a wheel touches the ground in the last step, and how it slips there (m/s: forward slip is
// the tread's speed minus the ground's along the wheel, sideways slip the ground's speed across it).
struct WheelHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 1, 0};
    Vector3 forwardDir{0, 0, 1};
    Vector3 sidewaysDir{1, 0, 0};
    float force = 0;  // the suspension's push, N
    float forwardSlip = 0;
    float sidewaysSlip = 0;
    Ref<Component> collider;
    int layer = 0;
};

// A wheel of the body above it: a ray along the object's down axis from the wheel's centre finds
// the ground; a spring and damper push the body up over the suspension's travel, carrying the
// wheel's share of the body's weight at the target position; the tyre's forward and sideways
// forces follow the two friction curves from the slips, scaled by the wheel's load against its
// share. The wheel spins from the motor torque against the tyre and the brake; the brake stops it
// and never turns it backwards. Curves, torques and steering take effect in the next step.
// No friction circle: forward and sideways forces are independent (the car's own tyre logic
// trades one for the other). Non-finite input is refused with a log line.
class WheelCollider final : public Component {
public:
    WheelCollider() = default;
    // A copy stands still, outside any world.
    WheelCollider(const WheelCollider& other);

    Vector3 center{0, 0, 0};  // in the object's frame
    int layerMask = LayerMask::kDefaultRaycastLayers;

    float radius() const { return mRadius; }
    void SetRadius(float radius);
    float mass() const { return mMass; }
    void SetMass(float mass);
    float wheelDampingRate() const { return mDampingRate; }
    void SetWheelDampingRate(float rate);
    float suspensionDistance() const { return mSuspensionDistance; }
    void SetSuspensionDistance(float distance);
    // Height above the contact point where the tyre forces act (less roll when higher).
    float forceAppPointDistance() const { return mForceAppPoint; }
    void SetForceAppPointDistance(float distance);
    const JointSpring& suspensionSpring() const { return mSpring; }
    void SetSuspensionSpring(const JointSpring& spring);
    const WheelFrictionCurve& forwardFriction() const { return mForward; }
    void SetForwardFriction(const WheelFrictionCurve& curve);
    const WheelFrictionCurve& sidewaysFriction() const { return mSideways; }
    void SetSidewaysFriction(const WheelFrictionCurve& curve);

    float motorTorque() const { return mMotorTorque; }
    void SetMotorTorque(float torque);
    float brakeTorque() const { return mBrakeTorque; }
    void SetBrakeTorque(float torque);
    // Degrees about the object's up axis, positive to the right.
    float steerAngle() const { return mSteerAngle; }
    void SetSteerAngle(float degrees);

    float rpm() const;
    bool isGrounded() const { return mGrounded; }
    // False (and the hit left as it was) while the wheel is in the air.
    bool GetGroundHit(WheelHit& hit) const;
    // The share of the body's weight this wheel carries at rest, kg.
    float sprungMass() const { return mSprungMass; }
    Rigidbody* attachedRigidbody() const;
    // The wheel's centre in the world, and its up axis.
    Vector3 WorldCenter() const;

protected:
    void OnEnterWorld() override;
    void OnExitWorld() override;

private:
    friend class DynamicsWorld;
    // One fixed step: forces on the body for the coming simulation step.
    void Simulate(float dt, float gravity);
    bool Finite(float v, const char* what) const;

    float mRadius = 0.5f;
    float mMass = 20.0f;
    float mDampingRate = 0.25f;
    float mSuspensionDistance = 0.3f;
    float mForceAppPoint = 0.0f;
    JointSpring mSpring;
    WheelFrictionCurve mForward;
    WheelFrictionCurve mSideways{1.0f, 20000.0f, 2.0f, 10000.0f, 1.0f};
    float mMotorTorque = 0;
    float mBrakeTorque = 0;
    float mSteerAngle = 0;

    float mOmega = 0;  // rad/s
    float mCompression = 0;
    bool mGrounded = false;
    WheelHit mHit;
    float mSprungMass = 0;
    Ref<Rigidbody> mBody;
};

}  // namespace engine
