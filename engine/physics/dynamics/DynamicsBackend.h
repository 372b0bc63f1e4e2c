#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// One collision shape of a body or of a static object, placed in that object's frame (a body's
// frame is its centre of mass). Every number reaching a backend is finite: the world checks.
struct ShapeDesc {
    enum class Kind { Box, ConvexMesh, TriangleMesh };
    Kind kind = Kind::Box;
    Vector3 position{0, 0, 0};
    Quaternion rotation = Quaternion::identity();
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};  // a box
    std::vector<Vector3> vertices;          // a mesh, already scaled into the object's frame
    std::vector<int> triangles;             // a triangle mesh
    std::uint32_t tag = 0;                  // the collider it stands for, reported by contacts and rays
    int layer = 0;
    float friction = 0.6f;
    float restitution = 0.0f;
};

struct BodyDesc {
    bool isStatic = true;  // static objects hold one shape and never move by themselves
    bool kinematic = false;
    bool useGravity = true;
    bool keepAwake = false;  // bodies driven by forces every step (wheels) never sleep
    float mass = 1.0f;
    Vector3 inertia{1, 1, 1};  // diagonal, in the body's frame
    Vector3 position{0, 0, 0};
    Quaternion rotation = Quaternion::identity();
    std::vector<ShapeDesc> shapes;
};

// A point of a pair of shapes that are close after a step (Bullet keeps a point until the shapes are
// a couple of centimetres apart): the point between them, the normal from B to A and the gap.
struct BackendContact {
    std::uint32_t tagA = 0, tagB = 0;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 1, 0};
    float separation = 0;
};

struct BackendRayHit {
    std::uint32_t tag = 0;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 1, 0};
    float distance = 0;
};

// The simulation behind the dynamics world: bodies, static objects, one fixed step at a time.
// The null backend keeps what it is told and simulates nothing; Bullet's does the real work.
class DynamicsBackend {
public:
    using ObjectId = int;
    virtual ~DynamicsBackend() = default;

    // False for a backend that keeps state only: the world then spends nothing on stepping.
    virtual bool Simulates() const = 0;

    virtual ObjectId Create(const BodyDesc& desc) = 0;
    virtual void Destroy(ObjectId id) = 0;

    virtual void SetPose(ObjectId id, const Vector3& position, const Quaternion& rotation) = 0;
    virtual void GetPose(ObjectId id, Vector3& position, Quaternion& rotation) const = 0;
    virtual void SetVelocity(ObjectId id, const Vector3& linear, const Vector3& angular) = 0;
    virtual void GetVelocity(ObjectId id, Vector3& linear, Vector3& angular) const = 0;
    virtual void SetMassProps(ObjectId id, float mass, const Vector3& inertia) = 0;
    virtual void SetKinematic(ObjectId id, bool kinematic) = 0;
    virtual void SetUseGravity(ObjectId id, bool useGravity) = 0;
    // Force through the centre of mass and a torque, both for the next step only.
    virtual void ApplyForce(ObjectId id, const Vector3& force, const Vector3& torque) = 0;

    virtual void SetGravity(const Vector3& gravity) = 0;
    virtual void Step(float dt) = 0;

    // The nearest shape along the ray on a layer of the mask, leaving out one object (-1: none).
    virtual bool Raycast(const Vector3& origin, const Vector3& unitDirection, float maxDistance, int layerMask,
                         ObjectId ignore, BackendRayHit& hit) const = 0;
    // Every point of every close pair after the last step, in a fixed order.
    virtual void CollectContacts(std::vector<BackendContact>& out) const = 0;
};

std::unique_ptr<DynamicsBackend> CreateNullDynamicsBackend();
// Bullet's rigid-body world (engine/physics/bullet/).
std::unique_ptr<DynamicsBackend> CreateBulletDynamicsBackend();

}  // namespace engine
