/*
 * Holds a body's settings and gathers the forces for its next step, while the dynamics world does
 * the moving. Setters check their input, store it and, where the world must rebuild something,
 * report the change; velocity getters ask the world and fall back on the stored value when there
 * is none. The force methods all end in Gather, which adds to one force and one torque that the
 * world reads as a friend class.
 */
#include "engine/physics/dynamics/Rigidbody.h"

#include <cmath>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/dynamics/DynamicsWorld.h"

namespace engine {
namespace {
DynamicsWorld* World() {
    Engine* e = Engine::CurrentOrNull();
    return e ? &e->dynamics() : nullptr;
}
bool FiniteFloat(float v) { return std::isfinite(v); }
}  // namespace

// Velocities, gathered forces, collision handlers and the world's slot are left out on purpose and
// take their defaults. Copying the slot would make two bodies claim the same record in the world.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mMass(other.mMass),
      mDrag(other.mDrag),
      mAngularDrag(other.mAngularDrag),
      mKinematic(other.mKinematic),
      mUseGravity(other.mUseGravity),
      mCenterOfMass(other.mCenterOfMass),
      mCenterOfMassSet(other.mCenterOfMassSet),
      mInertia(other.mInertia),
      mInertiaSet(other.mInertiaSet) {}

void Rigidbody::OnEnterWorld() { Engine::Current().dynamics().AddBody(this); }

void Rigidbody::OnExitWorld() {
    if (auto* world = World()) world->RemoveBody(this);
}

bool Rigidbody::Finite(const Vector3& v, const char* what) const {
    if (FiniteFloat(v.x) && FiniteFloat(v.y) && FiniteFloat(v.z)) return true;
    Log::Warning(std::string("Rigidbody '") + (gameObject() ? gameObject()->name() : "") + "': non-finite " + what +
                 " refused");
    return false;
}

void Rigidbody::SetMass(float mass) {
    // Written as a negated test so that NaN, for which every comparison is false, is refused too;
    // infinity passes it and is caught by the second test.
    if (!(mass > 0.0f) || !FiniteFloat(mass)) {
        Log::Warning("Rigidbody mass must be positive and finite; kept at " + std::to_string(mMass));
        return;
    }
    mMass = mass;
    if (auto* world = World()) world->BodyChanged(this);
}

void Rigidbody::SetDrag(float drag) {
    if (drag >= 0.0f && FiniteFloat(drag)) mDrag = drag;
    else Log::Warning("Rigidbody drag must be finite and not negative");
}

void Rigidbody::SetAngularDrag(float drag) {
    if (drag >= 0.0f && FiniteFloat(drag)) mAngularDrag = drag;
    else Log::Warning("Rigidbody angular drag must be finite and not negative");
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (mKinematic == kinematic) return;
    mKinematic = kinematic;
    if (auto* world = World()) world->BodyChanged(this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (mUseGravity == useGravity) return;
    mUseGravity = useGravity;
    if (auto* world = World()) world->BodyChanged(this);
}

Vector3 Rigidbody::velocity() const {
    // Starts from the stored velocity, which is the answer when there is no world. BodyState takes
    // both velocities, so the angular one is only a placeholder here.
    Vector3 linear = mVelocity, angular;
    if (auto* world = World()) world->BodyState(*this, linear, angular);
    return linear;
}

Vector3 Rigidbody::angularVelocity() const {
    Vector3 linear, angular = mAngularVelocity;
    if (auto* world = World()) world->BodyState(*this, linear, angular);
    return angular;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (!Finite(v, "velocity")) return;
    mVelocity = v;
    // The world takes both velocities at once, so the current angular velocity is read back and
    // passed along; otherwise setting one would disturb the other.
    if (auto* world = World()) world->SetBodyVelocity(*this, v, angularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (!Finite(w, "angular velocity")) return;
    mAngularVelocity = w;
    if (auto* world = World()) world->SetBodyVelocity(*this, velocity(), w);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    // The spin adds angular velocity × arm, with the arm measured from the centre of mass: 2 rad/s
    // at 3 m across the axis adds 6 m/s.
    return velocity() + Vector3::Cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::centerOfMass() const {
    if (mCenterOfMassSet) return mCenterOfMass;
    // The automatic centre is worked out on demand, so it has to be refreshed before it is read.
    // Without a world the last known value is returned.
    if (auto* world = World()) world->RefreshMassProperties(*this);
    return mAutoCenter;
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    if (!Finite(local, "centre of mass")) return;
    mCenterOfMass = local;
    mCenterOfMassSet = true;
    if (auto* world = World()) world->BodyChanged(this);
}

void Rigidbody::ResetCenterOfMass() {
    mCenterOfMassSet = false;
    if (auto* world = World()) world->BodyChanged(this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    const Transform* t = transform();
    // Only rotation and position are applied, not the transform's scale, so the local centre is an
    // offset in world-sized units.
    return t->position() + t->rotation() * centerOfMass();
}

Vector3 Rigidbody::inertiaTensor() const {
    if (mInertiaSet) return mInertia;
    if (auto* world = World()) world->RefreshMassProperties(*this);
    return mAutoInertia;
}

void Rigidbody::SetInertiaTensor(const Vector3& inertia) {
    if (!Finite(inertia, "inertia tensor")) return;
    if (!(inertia.x > 0 && inertia.y > 0 && inertia.z > 0)) {
        Log::Warning("Rigidbody inertia tensor must be positive; kept as it was");
        return;
    }
    mInertia = inertia;
    mInertiaSet = true;
    if (auto* world = World()) world->BodyChanged(this);
}

void Rigidbody::ResetInertiaTensor() {
    mInertiaSet = false;
    if (auto* world = World()) world->BodyChanged(this);
}

void Rigidbody::Gather(const Vector3& force, const Vector3& torque, ForceMode mode) {
    // Every mode becomes a force over the coming step.
    Engine* e = Engine::CurrentOrNull();
    // The 0.02 s fallback keeps the divisions below defined when no engine exists.
    const float dt = e ? e->time().fixedDeltaTime : 0.02f;
    float scale = 1.0f;
    switch (mode) {
        case ForceMode::Force: break;
        case ForceMode::Acceleration: scale = mMass; break;
        // Dividing by the step lets the step's own multiplication by dt restore the full impulse.
        // With dt 0.02 and mass 2, an impulse of 1 becomes 50 N, and a velocity change of 3
        // becomes 3 × 2 / 0.02 = 300 N, which over one step gives 3 m/s again. The mass used is
        // the one at the time of the call.
        case ForceMode::Impulse: scale = 1.0f / dt; break;
        case ForceMode::VelocityChange: scale = mMass / dt; break;
    }
    mForce += force * scale;
    mTorque += torque * scale;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (Finite(force, "force")) Gather(force, Vector3::zero(), mode);
}

void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) {
    if (Finite(localForce, "force")) Gather(transform()->rotation() * localForce, Vector3::zero(), mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    if (!Finite(force, "force") || !Finite(worldPoint, "force position")) return;
    // An off-centre force also turns the body: 10 N at right angles to a 0.5 m arm adds 5 N·m. A
    // force through the centre of mass adds no torque.
    Gather(force, Vector3::Cross(worldPoint - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (Finite(torque, "torque")) Gather(Vector3::zero(), torque, mode);
}

}  // namespace engine
