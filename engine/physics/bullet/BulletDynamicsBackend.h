#pragma once

#include <memory>
#include <vector>

#include "engine/physics/dynamics/DynamicsBackend.h"

// Bullet's headers stay in BulletDynamicsBackend.cpp: nothing outside this folder sees them.
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;

namespace engine {

// The dynamics backend on Bullet's discrete world: one rigid body per object (static ones of mass
// 0), each with a compound of its shapes unless it is a single shape in place. Stepped once per
// fixed step with exactly that step (no substeps of its own, no interpolation). Bullet's own
// damping is off (the world applies its own), and its solver keeps its fixed order, so the same
// course gives the same motion run after run.
class BulletDynamicsBackend final : public DynamicsBackend {
public:
    BulletDynamicsBackend();
    ~BulletDynamicsBackend() override;

    bool Simulates() const override { return true; }
    ObjectId Create(const BodyDesc& desc) override;
    void Destroy(ObjectId id) override;
    void SetPose(ObjectId id, const Vector3& position, const Quaternion& rotation) override;
    void GetPose(ObjectId id, Vector3& position, Quaternion& rotation) const override;
    void SetVelocity(ObjectId id, const Vector3& linear, const Vector3& angular) override;
    void GetVelocity(ObjectId id, Vector3& linear, Vector3& angular) const override;
    void SetMassProps(ObjectId id, float mass, const Vector3& inertia) override;
    void SetKinematic(ObjectId id, bool kinematic) override;
    void SetUseGravity(ObjectId id, bool useGravity) override;
    void ApplyForce(ObjectId id, const Vector3& force, const Vector3& torque) override;
    void SetGravity(const Vector3& gravity) override;
    void Step(float dt) override;
    bool Raycast(const Vector3& origin, const Vector3& unitDirection, float maxDistance, int layerMask, ObjectId ignore,
                 BackendRayHit& hit) const override;
    void CollectContacts(std::vector<BackendContact>& out) const override;

    struct Object;
    // The tag and layer of a shape of an object, from the child index Bullet reports.
    const Object* ObjectOf(const btCollisionObject* object) const;

private:
    Object* Find(ObjectId id) const;

    std::unique_ptr<btDefaultCollisionConfiguration> mConfig;
    std::unique_ptr<btCollisionDispatcher> mDispatcher;
    std::unique_ptr<btBroadphaseInterface> mBroadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> mSolver;
    std::unique_ptr<btDiscreteDynamicsWorld> mWorld;
    std::vector<std::unique_ptr<Object>> mObjects;  // index = id; empty when destroyed
    std::vector<ObjectId> mFree;
};

}  // namespace engine
