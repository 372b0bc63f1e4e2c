/*
 * Runs bodies and static objects in a Bullet world and hands poses, velocities, ray hits and
 * contacts back in the engine's own types. Create turns a description into Bullet shapes and one
 * rigid body, files them in a slot and writes the slot's number into the body as its user index.
 * That number is the id callers use, and it also leads from a Bullet object in a ray or contact
 * callback back to its tags and layers. Velocities, forces and poses set between steps act in the
 * next Step, after which the results are read directly from the bodies.
 */
#include "engine/physics/bullet/BulletDynamicsBackend.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {
namespace {

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

}  // namespace

// What one id stands for, and the owner of everything Bullet points at: the world holds a raw
// pointer to the body, the body to root, a compound to its children and a mesh shape to its
// triangles. The body must leave the world before this is destroyed. tags and layers run parallel,
// one entry for each shape that was built.
struct BulletDynamicsBackend::Object {
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> root;  // the compound, or the single shape in place
    std::vector<std::unique_ptr<btCollisionShape>> children;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
    std::vector<std::uint32_t> tags;
    std::vector<int> layers;
    bool isStatic = true;
    bool kinematic = false;
    float mass = 0;
    btVector3 inertia{1, 1, 1};

    // Bullet reports a compound's child by index; a single shape may report a triangle instead.
    std::size_t Child(int index) const {
        // With three tags, index 2 gives 2, while -1 or 7 falls back to 0. Callers check first
        // that tags is not empty, since 0 is returned even then.
        if (tags.size() <= 1 || index < 0 || static_cast<std::size_t>(index) >= tags.size()) return 0;
        return static_cast<std::size_t>(index);
    }
};

namespace {

// Builds the Bullet shape in its own frame; position and rotation are left to the compound.
// Returns null when a triangle mesh has no whole triangle, and the caller then skips the shape.
std::unique_ptr<btCollisionShape> MakeShape(const ShapeDesc& s, std::vector<std::unique_ptr<btTriangleMesh>>& meshes) {
    switch (s.kind) {
        case ShapeDesc::Kind::Box:
            return std::make_unique<btBoxShape>(ToBt(s.halfExtents));
        case ShapeDesc::Kind::ConvexMesh: {
            auto hull = std::make_unique<btConvexHullShape>();
            // Passing false puts off the bounds update, so it is done once after the last point
            // and not for each one.
            for (const Vector3& v : s.vertices) hull->addPoint(ToBt(v), false);
            hull->recalcLocalAabb();
            hull->setMargin(0.01f);
            return hull;
        }
        case ShapeDesc::Kind::TriangleMesh: {
            auto mesh = std::make_unique<btTriangleMesh>();
            // Drops an incomplete triangle at the end: 8 indices give 6, so two triangles.
            const std::size_t n = s.triangles.size() / 3 * 3;
            for (std::size_t i = 0; i < n; i += 3) {
                // An index that is negative or past the vertices yields the frame's origin, so bad
                // data never reads outside the array.
                const auto at = [&](std::size_t k) {
                    const int index = s.triangles[k];
                    return index >= 0 && static_cast<std::size_t>(index) < s.vertices.size()
                               ? ToBt(s.vertices[static_cast<std::size_t>(index)])
                               : btVector3(0, 0, 0);
                };
                mesh->addTriangle(at(i), at(i + 1), at(i + 2));
            }
            if (mesh->getNumTriangles() == 0) return nullptr;
            // The shape refers to the mesh without copying it, so the mesh goes into the list its
            // Object keeps. Moving the unique_ptr leaves the mesh at the same address.
            auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
            meshes.push_back(std::move(mesh));
            return shape;
        }
    }
    return nullptr;
}

// True when the shape needs no offset. w is not looked at, because a quaternion with x, y and z at
// 0 turns nothing, whatever its sign. The comparison is exact: even a tiny offset counts as out of
// place.
bool InPlace(const ShapeDesc& s) {
    return s.position.x == 0 && s.position.y == 0 && s.position.z == 0 && s.rotation.x == 0 && s.rotation.y == 0 &&
           s.rotation.z == 0;
}

}  // namespace

// Members are built in the order the header declares them, and the world comes after the four
// parts it points to. Destruction runs backwards, so the world goes before them.
BulletDynamicsBackend::BulletDynamicsBackend()
    : mConfig(std::make_unique<btDefaultCollisionConfiguration>()),
      mDispatcher(std::make_unique<btCollisionDispatcher>(mConfig.get())),
      mBroadphase(std::make_unique<btDbvtBroadphase>()),
      mSolver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      mWorld(std::make_unique<btDiscreteDynamicsWorld>(mDispatcher.get(), mBroadphase.get(), mSolver.get(), mConfig.get())) {
    mWorld->setGravity(btVector3(0, -9.81f, 0));
}

// Bodies leave the world first, because Bullet's world walks its remaining objects when it is
// destroyed and would meet freed ones. Slots emptied by Destroy are skipped.
BulletDynamicsBackend::~BulletDynamicsBackend() {
    for (auto& o : mObjects)
        if (o && o->body) mWorld->removeRigidBody(o->body.get());
    mObjects.clear();
}

BulletDynamicsBackend::Object* BulletDynamicsBackend::Find(ObjectId id) const {
    // Covers -1, the id for no object; a destroyed object's slot gives null as well.
    if (id < 0 || static_cast<std::size_t>(id) >= mObjects.size()) return nullptr;
    return mObjects[static_cast<std::size_t>(id)].get();
}

const BulletDynamicsBackend::Object* BulletDynamicsBackend::ObjectOf(const btCollisionObject* object) const {
    return object ? Find(object->getUserIndex()) : nullptr;
}

DynamicsBackend::ObjectId BulletDynamicsBackend::Create(const BodyDesc& desc) {
    auto o = std::make_unique<Object>();
    o->isStatic = desc.isStatic;
    o->kinematic = desc.kinematic;
    for (const ShapeDesc& s : desc.shapes) {
        auto shape = MakeShape(s, o->meshes);
        if (!shape) continue;
        // Tag and layer are added only along with a shape, so one index serves all three lists.
        o->children.push_back(std::move(shape));
        o->tags.push_back(s.tag);
        o->layers.push_back(s.layer);
    }
    // Bullet keeps friction and restitution per body, so the first shape's values count for the
    // whole object.
    float friction = desc.shapes.empty() ? 0.6f : desc.shapes.front().friction;
    float restitution = desc.shapes.empty() ? 0.0f : desc.shapes.front().restitution;
    if (o->children.empty()) {
        // An object without shapes still gets a body with a pose, but rays and contacts pass over
        // it because its tags are empty.
        o->root = std::make_unique<btEmptyShape>();
    } else if (desc.isStatic && o->children.size() == 1 && InPlace(desc.shapes.front())) {
        o->root = std::move(o->children.front());
        o->children.clear();
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(o->children.size()));
        std::size_t child = 0;
        for (const ShapeDesc& s : desc.shapes) {
            if (child >= o->children.size()) break;
            btTransform local(ToBt(s.rotation), ToBt(s.position));
            compound->addChildShape(local, o->children[child].get());
            ++child;
        }
        o->root = std::move(compound);
    }
    // Mass 0 is how Bullet marks a body that forces cannot move, so static and kinematic bodies
    // both get it.
    const bool moves = !desc.isStatic && !desc.kinematic;
    o->mass = moves ? desc.mass : 0.0f;
    o->inertia = moves ? ToBt(desc.inertia) : btVector3(0, 0, 0);
    // No motion state is given, so the start pose comes from the info and GetPose reads the body's
    // own transform.
    btRigidBody::btRigidBodyConstructionInfo info(o->mass, nullptr, o->root.get(), o->inertia);
    info.m_startWorldTransform = btTransform(ToBt(desc.rotation), ToBt(desc.position));
    info.m_friction = friction;
    info.m_restitution = restitution;
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    o->body = std::make_unique<btRigidBody>(info);
    if (desc.kinematic) {
        o->body->setCollisionFlags(o->body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet works out a kinematic body's velocity from its moves only while it is not asleep.
        o->body->setActivationState(DISABLE_DEACTIVATION);
    }
    if (moves && desc.keepAwake) o->body->setActivationState(DISABLE_DEACTIVATION);
    if (moves && !desc.useGravity) {
        // Has to be set before addRigidBody, which otherwise writes the world's gravity into the
        // body.
        o->body->setFlags(o->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        o->body->setGravity(btVector3(0, 0, 0));
    }

    ObjectId id;
    if (!mFree.empty()) {
        // The slot freed last is used first: after destroying 2 and then 5, the next two ids are 5
        // and 2.
        id = mFree.back();
        mFree.pop_back();
    } else {
        id = static_cast<ObjectId>(mObjects.size());
        mObjects.emplace_back();
    }
    o->body->setUserIndex(id);
    mWorld->addRigidBody(o->body.get());
    mObjects[static_cast<std::size_t>(id)] = std::move(o);
    return id;
}

// The id must not be used afterwards, as a later Create may give it to another object.
void BulletDynamicsBackend::Destroy(ObjectId id) {
    Object* o = Find(id);
    if (!o) return;
    mWorld->removeRigidBody(o->body.get());
    mObjects[static_cast<std::size_t>(id)].reset();
    mFree.push_back(id);
}

void BulletDynamicsBackend::SetPose(ObjectId id, const Vector3& position, const Quaternion& rotation) {
    Object* o = Find(id);
    if (!o) return;
    const btTransform pose(ToBt(rotation), ToBt(position));
    o->body->setWorldTransform(pose);
    // A kinematic body's velocity follows from where it was; anything else is placed outright.
    if (!o->kinematic) o->body->setInterpolationWorldTransform(pose);
    // Forced, because a plain activate does nothing for static and kinematic bodies.
    o->body->activate(true);
    // Rays search by the broadphase's bounds; refreshing them here lets a ray find the object in
    // its new place before the next step.
    if (o->isStatic) mWorld->updateSingleAabb(o->body.get());
}

// An unknown id leaves both outputs as they were; GetVelocity does the same.
void BulletDynamicsBackend::GetPose(ObjectId id, Vector3& position, Quaternion& rotation) const {
    if (const Object* o = Find(id)) {
        const btTransform& pose = o->body->getWorldTransform();
        position = FromBt(pose.getOrigin());
        rotation = FromBt(pose.getRotation());
    }
}

void BulletDynamicsBackend::SetVelocity(ObjectId id, const Vector3& linear, const Vector3& angular) {
    Object* o = Find(id);
    if (!o || o->isStatic || o->kinematic) return;
    o->body->setLinearVelocity(ToBt(linear));
    o->body->setAngularVelocity(ToBt(angular));
    // A sleeping body set moving wakes; an awake one keeps its way towards sleep (the world's own
    // damping writes velocities every step).
    if (!o->body->isActive() && (linear.sqrMagnitude() > 0 || angular.sqrMagnitude() > 0)) o->body->activate();
}

void BulletDynamicsBackend::GetVelocity(ObjectId id, Vector3& linear, Vector3& angular) const {
    if (const Object* o = Find(id)) {
        linear = FromBt(o->body->getLinearVelocity());
        angular = FromBt(o->body->getAngularVelocity());
    }
}

// The values are kept in the Object too, because SetKinematic zeroes Bullet's copy and later
// restores it from there.
void BulletDynamicsBackend::SetMassProps(ObjectId id, float mass, const Vector3& inertia) {
    Object* o = Find(id);
    if (!o || o->isStatic || o->kinematic) return;
    o->mass = mass;
    o->inertia = ToBt(inertia);
    o->body->setMassProps(mass, o->inertia);
    o->body->updateInertiaTensor();
}

void BulletDynamicsBackend::SetKinematic(ObjectId id, bool kinematic) {
    Object* o = Find(id);
    if (!o || o->isStatic || o->kinematic == kinematic) return;
    // Bullet picks a body's collision group and its gravity when it is added, so the body is taken
    // out, changed and added again.
    mWorld->removeRigidBody(o->body.get());
    o->kinematic = kinematic;
    int flags = o->body->getCollisionFlags();
    if (kinematic) {
        o->body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        o->body->setMassProps(0, btVector3(0, 0, 0));
        o->body->setActivationState(DISABLE_DEACTIVATION);
    } else {
        o->body->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        o->body->setMassProps(o->mass, o->inertia);
        // Forced, since a plain setActivationState cannot leave DISABLE_DEACTIVATION.
        o->body->forceActivationState(ACTIVE_TAG);
    }
    o->body->updateInertiaTensor();
    mWorld->addRigidBody(o->body.get());
}

// Kinematic bodies are let through: the flag stays on the body, and addRigidBody reads it when
// SetKinematic adds the body again.
void BulletDynamicsBackend::SetUseGravity(ObjectId id, bool useGravity) {
    Object* o = Find(id);
    if (!o || o->isStatic) return;
    if (useGravity) {
        o->body->setFlags(o->body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        o->body->setGravity(mWorld->getGravity());
    } else {
        o->body->setFlags(o->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        o->body->setGravity(btVector3(0, 0, 0));
    }
}

void BulletDynamicsBackend::ApplyForce(ObjectId id, const Vector3& force, const Vector3& torque) {
    Object* o = Find(id);
    if (!o || o->isStatic || o->kinematic) return;
    o->body->applyCentralForce(ToBt(force));
    o->body->applyTorque(ToBt(torque));
    o->body->activate();
}

void BulletDynamicsBackend::SetGravity(const Vector3& gravity) { mWorld->setGravity(ToBt(gravity)); }

// Bullet clears the forces gathered by ApplyForce at the end of the call, so they last for this
// step only.
void BulletDynamicsBackend::Step(float dt) {
    // Exactly one step of dt: no substeps and no interpolation of Bullet's own.
    mWorld->stepSimulation(dt, 0);
}

namespace {

// Keeps the nearest hit on a wanted layer. The fraction runs from 0 at the start of the ray to 1
// at its end and starts at 1.
struct NearestRay : btCollisionWorld::RayResultCallback {
    const BulletDynamicsBackend* backend = nullptr;
    const btCollisionObject* ignore = nullptr;
    int mask = 0;
    btVector3 from, to;
    btVector3 normal{0, 1, 0};
    std::uint32_t tag = 0;

    // Replaces Bullet's own group filter; with ignore null, nothing is left out.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject) != ignore;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const BulletDynamicsBackend::Object* o = backend->ObjectOf(r.m_collisionObject);
        // Returning the old fraction leaves the ray at its length, so it goes on past unwanted
        // shapes: a hit at 0.3 on a masked layer still lets one at 0.6 count.
        if (!o || o->tags.empty() || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        const std::size_t child = o->Child(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0);
        const int layer = o->layers[child];
        // The mask has bits for layers 0 to 31 only, and shifting by anything else is undefined. A
        // mask of 5 accepts layers 0 and 2.
        if (layer < 0 || layer > 31 || !(mask & (1 << layer))) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        // hasHit() looks at this pointer, so it is set only for an accepted hit.
        m_collisionObject = r.m_collisionObject;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        tag = o->tags[child];
        return r.m_hitFraction;
    }
};

}  // namespace

// unitDirection must have length 1 for the distance to be right. On a miss, hit is left untouched.
bool BulletDynamicsBackend::Raycast(const Vector3& origin, const Vector3& unitDirection, float maxDistance,
                                    int layerMask, ObjectId ignore, BackendRayHit& hit) const {
    NearestRay ray;
    ray.backend = this;
    ray.mask = layerMask;
    if (const Object* skip = Find(ignore)) ray.ignore = skip->body.get();
    ray.from = ToBt(origin);
    ray.to = ToBt(origin + unitDirection * maxDistance);
    mWorld->rayTest(ray.from, ray.to, ray);
    if (!ray.hasHit()) return false;
    hit.tag = ray.tag;
    // A fraction of 0.25 on a ray of 40 gives a distance of 10.
    hit.distance = ray.m_closestHitFraction * maxDistance;
    hit.point = origin + unitDirection * hit.distance;
    hit.normal = FromBt(ray.normal.normalized());
    return true;
}

// Replaces what out held. Points come in the dispatcher's order of pairs, and pairs with an object
// that has no shapes are left out.
void BulletDynamicsBackend::CollectContacts(std::vector<BackendContact>& out) const {
    out.clear();
    const int manifolds = mDispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = mDispatcher->getManifoldByIndexInternal(i);
        const Object* a = ObjectOf(m->getBody0());
        const Object* b = ObjectOf(m->getBody1());
        if (!a || !b || a->tags.empty() || b->tags.empty()) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            BackendContact c;
            c.tagA = a->tags[a->Child(p.m_index0)];
            c.tagB = b->tags[b->Child(p.m_index1)];
            // Halfway between the two surfaces: x at 1.00 on A and 1.02 on B gives 1.01.
            c.point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            c.normal = FromBt(p.m_normalWorldOnB);
            // Negative when the shapes overlap.
            c.separation = p.getDistance();
            out.push_back(c);
        }
    }
}

std::unique_ptr<DynamicsBackend> CreateBulletDynamicsBackend() { return std::make_unique<BulletDynamicsBackend>(); }

}  // namespace engine
