#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/dynamics/Collision.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A body the dynamics world moves: its colliders are those on its object and below it (not under
// another body). Forces gather until the next fixed step; the step writes the pose back into the
// transform, and a transform written meanwhile (a teleport, or a kinematic body's move) is taken
// up by the next step. Non-finite input is refused with a log line and never reaches the backend.
class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    // A copy starts at rest, outside any world.
    Rigidbody(const Rigidbody& other);

    float mass() const { return mMass; }
    void SetMass(float mass);
    // Linear and angular damping: v ← v / (1 + damping × dt) each step, any value from 0 (above 1
    // too).
    float drag() const { return mDrag; }
    void SetDrag(float drag);
    float angularDrag() const { return mAngularDrag; }
    void SetAngularDrag(float drag);
    bool isKinematic() const { return mKinematic; }
    void SetKinematic(bool kinematic);
    bool useGravity() const { return mUseGravity; }
    void SetUseGravity(bool useGravity);

    // World velocity (m/s) and angular velocity (rad/s).
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);
    // The velocity of a world point moving with the body.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    // In the object's frame. Until set it is the volume centre of the colliders.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    // Diagonal, about the centre of mass. Until set it follows from the colliders and the mass.
    Vector3 inertiaTensor() const;
    void SetInertiaTensor(const Vector3& inertia);
    void ResetInertiaTensor();

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    // Raised after the step in which this body began to touch another collider.
    Event<const Collision&> OnCollisionEnter;

protected:
    void OnEnterWorld() override;
    void OnExitWorld() override;

private:
    friend class DynamicsWorld;
    bool Finite(const Vector3& v, const char* what) const;
    // Forces as the step will apply them (N and N·m), from any force mode.
    void Gather(const Vector3& force, const Vector3& torque, ForceMode mode);

    float mMass = 1.0f;
    float mDrag = 0.0f;
    float mAngularDrag = 0.05f;
    bool mKinematic = false;
    bool mUseGravity = true;
    Vector3 mCenterOfMass{0, 0, 0};
    bool mCenterOfMassSet = false;
    Vector3 mInertia{1, 1, 1};
    bool mInertiaSet = false;
    // Until the world has the body, velocities live here.
    Vector3 mVelocity{0, 0, 0};
    Vector3 mAngularVelocity{0, 0, 0};
    Vector3 mForce{0, 0, 0};
    Vector3 mTorque{0, 0, 0};
    Vector3 mAutoCenter{0, 0, 0};
    Vector3 mAutoInertia{1, 1, 1};
    mutable bool mMassStale = true;  // the automatic centre and inertia need working out again
    int mSlot = -1;  // the world's record of this body
};

}  // namespace engine
