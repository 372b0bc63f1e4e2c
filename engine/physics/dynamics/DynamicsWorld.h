#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Layers.h"
#include "engine/physics/dynamics/Collision.h"
#include "engine/physics/dynamics/DynamicsBackend.h"

namespace engine {

class Component;
class Rigidbody;
class WheelCollider;

// The rigid-body server: the bodies, colliders (box and mesh) and wheels in the world, kept in a
// backend (null by default; Bullet for a scene that drives bodies). The engine runs one Simulate
// per fixed step, after the behaviours' FixedUpdate: the world takes up what moved by transform,
// steps the wheels and the backend, writes the bodies' poses back and raises the touches that
// began. With a backend that does not simulate, a step costs nothing.
class DynamicsWorld {
public:
    DynamicsWorld();
    ~DynamicsWorld();
    DynamicsWorld(const DynamicsWorld&) = delete;
    DynamicsWorld& operator=(const DynamicsWorld&) = delete;

    // Everything registered moves to the new backend at the next step.
    void SetBackend(std::unique_ptr<DynamicsBackend> backend);
    bool Simulates() const { return mBackend->Simulates(); }
    const Vector3& gravity() const { return mGravity; }
    void SetGravity(const Vector3& gravity);

    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    void BodyChanged(Rigidbody* body);  // mass, inertia, centre of mass or kinematic flag
    void AddCollider(Component* collider);  // a BoxCollider or a MeshCollider
    void RemoveCollider(Component* collider);
    void ColliderChanged(Component* collider);
    void AddWheel(WheelCollider* wheel);
    void RemoveWheel(WheelCollider* wheel);

    // One fixed step of dt seconds.
    void Simulate(float dt);
    std::uint64_t StepCount() const { return mSteps; }

    // The nearest collider along the ray on the mask's layers; `ignore`'s own colliders are left out.
    bool Raycast(const Vector3& origin, const Vector3& direction, DynamicsHit& hit, float maxDistance,
                 int layerMask = LayerMask::kDefaultRaycastLayers, const Rigidbody* ignore = nullptr);

    // Brings a body's automatic centre of mass and inertia up to date with its colliders now.
    void RefreshMassProperties(const Rigidbody& body);

    // A body's pose (its centre of mass) and velocities as the backend has them.
    bool BodyState(const Rigidbody& body, Vector3& linear, Vector3& angular) const;
    void SetBodyVelocity(const Rigidbody& body, const Vector3& linear, const Vector3& angular);

    void Clear();

private:
    struct ColliderRec {
        Ref<Component> collider;
        int body = -1;  // slot of its body, -1 when static
        DynamicsBackend::ObjectId object = -1;  // its own backend object when static
        std::uint64_t version = ~0ull;          // transform version last pushed (static)
        // What the shape was built from.
        Vector3 center, size, scale;
        const void* mesh = nullptr;
        bool convex = false;
        int layer = 0;
        bool live = false;
    };
    struct BodyRec {
        Ref<Rigidbody> body;
        DynamicsBackend::ObjectId object = -1;
        std::vector<std::uint32_t> tags;  // its colliders
        std::vector<Ref<WheelCollider>> wheels;
        std::uint64_t version = ~0ull;  // transform version last written or pushed
        bool rebuild = true;
        bool awake = false;
        bool live = false;
    };

    void Prepare();
    void Rebuild();
    void RebuildBody(int slot);
    void RebuildStatic(std::uint32_t tag);
    bool ShapeOf(std::uint32_t tag, const Vector3& ownerPosition, const Quaternion& ownerRotation,
                 const Vector3& comOffset, ShapeDesc& out) const;
    bool Snapshot(ColliderRec& rec) const;  // true when the shape changed
    void PushPoses();
    void WriteBack();
    void Touches();
    void SprungMasses(BodyRec& rec);
    int OwnerSlot(const Component* collider) const;
    void MassProperties(BodyRec& rec);
    static Vector3 Com(const Rigidbody& rb);

    std::unique_ptr<DynamicsBackend> mBackend;
    Vector3 mGravity{0, -9.81f, 0};
    std::vector<ColliderRec> mColliders;  // index = tag
    std::vector<std::uint32_t> mFreeColliders;
    // Each collider's tag, sorted by collider: a traffic car leaving the pool adds its boxes
    // without allocating once the list has grown.
    std::vector<std::pair<const Component*, std::uint32_t>> mColliderSlot;
    std::vector<std::pair<const Component*, std::uint32_t>>::iterator SlotOf(const Component* collider);
    std::vector<BodyRec> mBodies;
    std::vector<int> mFreeBodies;
    std::vector<Ref<WheelCollider>> mWheels;
    bool mTopologyDirty = true;
    std::uint64_t mSyncedChanges = ~0ull;
    std::uint64_t mSteps = 0;

    // Touching pairs of the last step, by the instance ids of the two sides, sorted.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> mTouching, mNowTouching;
    std::vector<BackendContact> mContacts;
};

}  // namespace engine
