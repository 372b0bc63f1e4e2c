/*
 * Keeps two tables of records, colliders indexed by tag and bodies indexed by slot, in step with
 * the objects a DynamicsBackend holds for them. Adding, removing or changing something mostly just
 * sets flags; Prepare later turns them into work: Rebuild settles which body owns what,
 * RebuildBody and RebuildStatic make backend objects, and PushPoses sends moved transforms.
 * Simulate runs Prepare, the wheels, drag and forces, the backend's step, WriteBack and then
 * Touches, in that order. Backend bodies sit at their centre of mass while transforms sit at the
 * object's origin, so poses of bodies are converted with Com in both directions.
 */
#include "engine/physics/dynamics/DynamicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/dynamics/MeshCollider.h"
#include "engine/physics/dynamics/Rigidbody.h"
#include "engine/physics/dynamics/WheelCollider.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// NaN and infinity are stopped with these two checks before a pose or shape is handed to the
// backend.
bool FiniteVector(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool FiniteRotation(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
}  // namespace

// The centre of mass as it stands, without bringing the automatic one up to date.
Vector3 DynamicsWorld::Com(const Rigidbody& rb) { return rb.mCenterOfMassSet ? rb.mCenterOfMass : rb.mAutoCenter; }

namespace {

// The box a shape stands for, for the mass properties: centre and size in the owner's frame.
struct MassBox {
    Vector3 center;
    Quaternion rotation;
    Vector3 size;
};

}  // namespace

// mBackend is never null: it starts as the null backend, and SetBackend puts one back when handed
// nothing, so the methods call it unchecked.
DynamicsWorld::DynamicsWorld() : mBackend(CreateNullDynamicsBackend()) {}

DynamicsWorld::~DynamicsWorld() = default;

void DynamicsWorld::SetBackend(std::unique_ptr<DynamicsBackend> backend) {
    // The old backend's objects go with it; every record is built again in the new one.
    for (auto& rec : mColliders) rec.object = -1, rec.version = ~0ull;
    // Velocities live in the old backend while an object exists, so they are copied to the
    // Rigidbody before that backend is replaced. RebuildBody starts the new object from these
    // copies.
    for (auto& rec : mBodies) {
        if (Rigidbody* rb = rec.body.get(); rb && rec.object >= 0) {
            Vector3 linear, angular;
            mBackend->GetVelocity(rec.object, linear, angular);
            rb->mVelocity = linear;
            rb->mAngularVelocity = angular;
        }
        rec.object = -1;
        rec.rebuild = true;
        rec.version = ~0ull;
    }
    mBackend = backend ? std::move(backend) : CreateNullDynamicsBackend();
    // A new backend knows nothing of the world's gravity, so it is told here as well as in
    // SetGravity.
    mBackend->SetGravity(mGravity);
    mTopologyDirty = true;
    // Forgetting the pairs means that bodies still in contact after the swap count as beginning to
    // touch again.
    mTouching.clear();
}

void DynamicsWorld::SetGravity(const Vector3& gravity) {
    if (!FiniteVector(gravity)) {
        Log::Warning("Gravity must be finite; kept as it was");
        return;
    }
    mGravity = gravity;
    mBackend->SetGravity(gravity);
}

// Takes a freed slot if there is one, otherwise grows the table. The fresh record has its rebuild
// flag set, so the backend object is made at the next Prepare, not here.
void DynamicsWorld::AddBody(Rigidbody* body) {
    int slot;
    if (!mFreeBodies.empty()) {
        slot = mFreeBodies.back();
        mFreeBodies.pop_back();
    } else {
        slot = static_cast<int>(mBodies.size());
        mBodies.emplace_back();
    }
    BodyRec& rec = mBodies[static_cast<std::size_t>(slot)];
    rec = BodyRec{};
    rec.body = Ref<Rigidbody>(body);
    rec.live = true;
    body->mSlot = slot;
    mTopologyDirty = true;
}

// The slot's index goes on the free list and the table never shrinks here, so the slots of other
// bodies stay valid. A body with slot -1 is ignored, which makes a second removal harmless.
void DynamicsWorld::RemoveBody(Rigidbody* body) {
    const int slot = body->mSlot;
    if (slot < 0 || slot >= static_cast<int>(mBodies.size())) return;
    BodyRec& rec = mBodies[static_cast<std::size_t>(slot)];
    if (rec.object >= 0) {
        // A body that comes back keeps its motion.
        mBackend->GetVelocity(rec.object, body->mVelocity, body->mAngularVelocity);
        mBackend->Destroy(rec.object);
    }
    rec = BodyRec{};
    body->mSlot = -1;
    mFreeBodies.push_back(slot);
    // Colliders may still name this slot as their owner; the dirty flag makes Rebuild look up
    // their owners again before the next step.
    mTopologyDirty = true;
}

// Two flags for two users: the stale mass lets RefreshMassProperties work out the values early,
// while the rebuild flag makes Prepare replace the backend object, which took its mass and inertia
// when it was created.
void DynamicsWorld::BodyChanged(Rigidbody* body) {
    body->mMassStale = true;
    if (body->mSlot >= 0) mBodies[static_cast<std::size_t>(body->mSlot)].rebuild = true;
}

// The tag handed out here is also what shapes carry into the backend, so contacts and ray hits
// come back as an index into mColliders.
void DynamicsWorld::AddCollider(Component* collider) {
    std::uint32_t tag;
    if (!mFreeColliders.empty()) {
        tag = mFreeColliders.back();
        mFreeColliders.pop_back();
    } else {
        tag = static_cast<std::uint32_t>(mColliders.size());
        mColliders.emplace_back();
    }
    ColliderRec& rec = mColliders[tag];
    rec = ColliderRec{};
    rec.collider = Ref<Component>(collider);
    rec.live = true;
    // Emplacing at the lower bound keeps mColliderSlot sorted by pointer, which the binary search
    // in SlotOf depends on.
    const auto at = SlotOf(collider);
    if (at != mColliderSlot.end() && at->first == collider)
        at->second = tag;
    else
        mColliderSlot.emplace(at, collider, tag);
    mTopologyDirty = true;
}

// Returns the first entry not ordered before the collider, which may be the end or another
// collider's entry, so callers must compare the pointer as well. std::less gives a total order
// even for pointers to unrelated objects, which a bare < does not promise.
std::vector<std::pair<const Component*, std::uint32_t>>::iterator DynamicsWorld::SlotOf(const Component* collider) {
    return std::lower_bound(mColliderSlot.begin(), mColliderSlot.end(), collider,
                            [](const auto& slot, const Component* c) { return std::less<>()(slot.first, c); });
}

void DynamicsWorld::RemoveCollider(Component* collider) {
    auto it = SlotOf(collider);
    if (it == mColliderSlot.end() || it->first != collider) return;
    const std::uint32_t tag = it->second;
    mColliderSlot.erase(it);
    ColliderRec& rec = mColliders[tag];
    // Only a static collider has an object of its own. One on a body is a shape inside the body's
    // object, so that body is marked for rebuilding instead.
    if (rec.object >= 0) mBackend->Destroy(rec.object);
    // Marked by hand because the freed tag may go to another collider of the same body before the
    // next Rebuild, and then the body's list of tags would compare equal.
    if (rec.body >= 0 && rec.body < static_cast<int>(mBodies.size())) mBodies[static_cast<std::size_t>(rec.body)].rebuild = true;
    rec = ColliderRec{};
    mFreeColliders.push_back(tag);
    mTopologyDirty = true;
}

// Does nothing for a collider that is not registered, so it may be called before AddCollider or
// after RemoveCollider.
void DynamicsWorld::ColliderChanged(Component* collider) {
    if (auto it = SlotOf(collider); it != mColliderSlot.end() && it->first == collider) mTopologyDirty = true;
}

void DynamicsWorld::AddWheel(WheelCollider* wheel) {
    mWheels.emplace_back(wheel);
    mTopologyDirty = true;
}

void DynamicsWorld::RemoveWheel(WheelCollider* wheel) {
    // Entries whose wheel is already gone are swept out along with the one asked for.
    std::erase_if(mWheels, [wheel](const Ref<WheelCollider>& w) { return !w || w.get() == wheel; });
    wheel->mBody.reset();
    mTopologyDirty = true;
}

// Backend objects are destroyed first, while the records still hold their ids. The backend itself,
// the gravity and the step count are kept.
void DynamicsWorld::Clear() {
    for (auto& rec : mColliders)
        if (rec.object >= 0) mBackend->Destroy(rec.object);
    for (auto& rec : mBodies)
        if (rec.object >= 0) mBackend->Destroy(rec.object);
    mColliders.clear();
    mFreeColliders.clear();
    mColliderSlot.clear();
    mBodies.clear();
    mFreeBodies.clear();
    mWheels.clear();
    mTouching.clear();
    mTopologyDirty = true;
}

// Walks from the collider's own object up through its parents and takes the nearest Rigidbody that
// is in the world. One that is not in the world is passed over, so a body further up can own the
// collider; -1 means static.
int DynamicsWorld::OwnerSlot(const Component* collider) const {
    for (const Transform* t = collider->transform(); t; t = t->parent()) {
        Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
        if (rb && rb->inWorld() && rb->mSlot >= 0) return rb->mSlot;
    }
    return -1;
}

// Compares what the shape depends on with the last copy, then stores the new values, so a change
// is reported once and the caller must act on a true result. A mesh counts as changed when its
// pointer changes, not when its vertices do.
bool DynamicsWorld::Snapshot(ColliderRec& rec) const {
    Component* c = rec.collider.get();
    if (!c) return false;
    const Vector3 scale = c->transform()->lossyScale();
    const int layer = c->gameObject()->layer();
    Vector3 center{0, 0, 0}, size{0, 0, 0};
    const void* mesh = nullptr;
    bool convex = false;
    if (auto* box = dynamic_cast<BoxCollider*>(c)) {
        center = box->center;
        size = box->size;
    } else if (auto* mc = dynamic_cast<MeshCollider*>(c)) {
        mesh = mc->sharedMesh().get();
        convex = mc->convex();
    }
    // Comparing bytes rather than floats makes an unchanged NaN count as equal; with float
    // comparison such a collider would look changed at every step.
    const bool changed = std::memcmp(&center, &rec.center, sizeof center) != 0 ||
                         std::memcmp(&size, &rec.size, sizeof size) != 0 ||
                         std::memcmp(&scale, &rec.scale, sizeof scale) != 0 || mesh != rec.mesh ||
                         convex != rec.convex || layer != rec.layer;
    rec.center = center;
    rec.size = size;
    rec.scale = scale;
    rec.mesh = mesh;
    rec.convex = convex;
    rec.layer = layer;
    return changed;
}

// Describes a collider in the frame of its owner, measured from the owner's centre of mass.
// Snapshot must have run first, since the box scale and the layer come from the record. Returns
// false when the collider is gone, is of another type, has no mesh vertices or is not finite.
bool DynamicsWorld::ShapeOf(std::uint32_t tag, const Vector3& ownerPosition, const Quaternion& ownerRotation,
                            const Vector3& comOffset, ShapeDesc& out) const {
    const ColliderRec& rec = mColliders[tag];
    Component* c = rec.collider.get();
    if (!c) return false;
    const Transform* t = c->transform();
    const Quaternion inverse = Quaternion::Inverse(ownerRotation);
    out = ShapeDesc{};
    out.tag = tag;
    out.layer = rec.layer;
    if (auto* box = dynamic_cast<BoxCollider*>(c)) {
        // Abs keeps a mirrored scale from giving a negative extent: size (2, 1, 4) with scale (1,
        // -2, 1) gives half extents (1, 1, 2).
        const Vector3 half = Abs(Vector3::Scale(box->size, rec.scale)) * 0.5f;
        out.kind = ShapeDesc::Kind::Box;
        // A flat box is given a little thickness, so no half extent falls below 0.001 and its
        // volume stays above zero in MassProperties.
        out.halfExtents = Vector3::Max(half, Vector3{0.001f, 0.001f, 0.001f});
        // World point to owner frame, then to the centre of mass: an unrotated owner at (10, 0, 0)
        // with centre of mass (0, 0.5, 0) and a box centred at world (10, 1, 2) gives (0, 0.5, 2).
        out.position = inverse * (t->TransformPoint(box->center) - ownerPosition) - comOffset;
        out.rotation = (inverse * t->rotation()).normalized();
    } else if (auto* mc = dynamic_cast<MeshCollider*>(c)) {
        const Mesh* mesh = mc->sharedMesh().get();
        if (!mesh || mesh->vertexCount() == 0) return false;
        // A collider on a body becomes convex whatever its own flag says; only a static one that
        // is not marked convex keeps its triangles. Rebuild therefore sets rec.body before any
        // shape is built.
        out.kind = rec.body >= 0 || mc->convex() ? ShapeDesc::Kind::ConvexMesh : ShapeDesc::Kind::TriangleMesh;
        out.vertices.reserve(mesh->vertices().size());
        // Position, rotation and scale are baked into the vertices, so the position and rotation
        // of the description keep their defaults.
        for (const Vector3& v : mesh->vertices())
            out.vertices.push_back(inverse * (t->TransformPoint(v) - ownerPosition) - comOffset);
        if (out.kind == ShapeDesc::Kind::TriangleMesh) out.triangles = mesh->triangles();
    } else {
        return false;
    }
    if (!FiniteVector(out.position) || !FiniteRotation(out.rotation) || !FiniteVector(out.halfExtents) ||
        !std::all_of(out.vertices.begin(), out.vertices.end(), FiniteVector)) {
        Log::Warning("Collider '" + c->gameObject()->name() + "' has a non-finite pose or size; left out of physics");
        return false;
    }
    return true;
}

// Works out the automatic centre of mass and inertia by treating each shape as a box of the same
// density. Overlapping boxes count twice. It reads rec.tags, so Rebuild must have brought them up
// to date.
void DynamicsWorld::MassProperties(BodyRec& rec) {
    Rigidbody* rb = rec.body.get();
    const Transform* t = rb->transform();
    const Vector3 pos = t->position();
    const Quaternion rot = t->rotation();
    std::vector<MassBox> boxes;
    for (std::uint32_t tag : rec.tags) {
        ShapeDesc shape;
        // The offset is zero because the centre of mass is not known yet; it is what this pass
        // finds.
        if (!ShapeOf(tag, pos, rot, Vector3::zero(), shape)) continue;
        if (shape.kind == ShapeDesc::Kind::Box) {
            boxes.push_back({shape.position, shape.rotation, shape.halfExtents * 2.0f});
        } else if (!shape.vertices.empty()) {
            // A mesh stands in as its bounding box along the body's axes, so a hollow or slanted
            // mesh weighs as much as the whole box around it.
            Vector3 lo = shape.vertices.front(), hi = lo;
            for (const Vector3& v : shape.vertices) lo = Vector3::Min(lo, v), hi = Vector3::Max(hi, v);
            boxes.push_back({(lo + hi) * 0.5f, Quaternion::identity(), hi - lo});
        }
    }
    double volume = 0;
    Vector3 centroid{0, 0, 0};
    for (const MassBox& b : boxes) {
        const float v = b.size.x * b.size.y * b.size.z;
        volume += v;
        centroid += b.center * v;
    }
    // The centre is the mean weighted by volume: a box of volume 1 at x = 0 and one of volume 3 at
    // x = 4 give x = 3.
    rb->mAutoCenter = volume > 0 ? centroid * static_cast<float>(1.0 / volume) : Vector3::zero();
    // Must follow the line that sets mAutoCenter, which Com returns unless a centre was set by
    // hand. In that case the inertia is taken about the set centre.
    const Vector3 com = Com(*rb);
    const float m = rb->mMass;
    Vector3 inertia{0, 0, 0};
    for (const MassBox& b : boxes) {
        const float v = b.size.x * b.size.y * b.size.z;
        const float mi = volume > 0 ? m * static_cast<float>(v / volume) : 0.0f;
        const Vector3 s2{b.size.x * b.size.x, b.size.y * b.size.y, b.size.z * b.size.z};
        // The solid box formula: a share of 12 and size (1, 2, 3) give 12 / 12 * (4 + 9) = 13
        // about x, 10 about y and 5 about z.
        const Vector3 own{mi / 12.0f * (s2.y + s2.z), mi / 12.0f * (s2.x + s2.z), mi / 12.0f * (s2.x + s2.y)};
        // The box's own tensor turned into the body's axes (its diagonal), then moved to the centre of mass.
        const Vector3 axes[3] = {b.rotation * Vector3::right(), b.rotation * Vector3::up(), b.rotation * Vector3::forward()};
        Vector3 turned{0, 0, 0};
        // Each principal moment is spread over the body's axes by the squares of its axis
        // components. Products of inertia are dropped, so a tilted box is only approximated.
        for (int i = 0; i < 3; ++i) {
            const float k = own[i];
            turned.x += k * axes[i].x * axes[i].x;
            turned.y += k * axes[i].y * axes[i].y;
            turned.z += k * axes[i].z * axes[i].z;
        }
        // The parallel axis theorem: a share of 12 lying 2 along x from the centre of mass adds
        // nothing about x and 12 * 4 = 48 about both y and z.
        const Vector3 d = b.center - com;
        inertia += turned + Vector3{mi * (d.y * d.y + d.z * d.z), mi * (d.x * d.x + d.z * d.z), mi * (d.x * d.x + d.y * d.y)};
    }
    // Written as a negated test so that NaN also lands here. A body without usable shapes gets the
    // same inertia on each axis, 40 for a mass of 100, instead of zero.
    if (boxes.empty() || !(inertia.x > 0 && inertia.y > 0 && inertia.z > 0)) inertia = Vector3{0.4f, 0.4f, 0.4f} * m;
    rb->mAutoInertia = inertia;
    rb->mMassStale = false;
}

// Replaces the body's backend object with one made from its present settings and shapes, carrying
// the motion over.
void DynamicsWorld::RebuildBody(int slot) {
    BodyRec& rec = mBodies[static_cast<std::size_t>(slot)];
    Rigidbody* rb = rec.body.get();
    if (!rb) return;
    Vector3 linear = rb->mVelocity, angular = rb->mAngularVelocity;
    if (rec.object >= 0) {
        // The backend's velocities are newer than the Rigidbody's copies, so they are read before
        // the object is destroyed.
        mBackend->GetVelocity(rec.object, linear, angular);
        mBackend->Destroy(rec.object);
        rec.object = -1;
    }
    // Comes before the description is filled in, since Com and mAutoInertia are both read from its
    // results.
    MassProperties(rec);
    const Transform* t = rb->transform();
    const Vector3 pos = t->position();
    const Quaternion rot = t->rotation();
    BodyDesc desc;
    desc.isStatic = false;
    desc.kinematic = rb->mKinematic;
    desc.useGravity = rb->mUseGravity;
    desc.keepAwake = !rec.wheels.empty();
    desc.mass = rb->mMass;
    desc.inertia = rb->mInertiaSet ? rb->mInertia : rb->mAutoInertia;
    const Vector3 com = Com(*rb);
    desc.position = pos + rot * com;
    desc.rotation = rot;
    if (!FiniteVector(desc.position) || !FiniteRotation(desc.rotation)) {
        Log::Warning("Rigidbody '" + rb->gameObject()->name() + "' has a non-finite pose; left out of physics");
        // Leaves the rebuild flag set and no object behind, so each later Prepare tries again
        // until the pose is finite.
        return;
    }
    for (std::uint32_t tag : rec.tags) {
        ShapeDesc shape;
        if (ShapeOf(tag, pos, rot, com, shape)) desc.shapes.push_back(std::move(shape));
    }
    rec.object = mBackend->Create(desc);
    mBackend->SetVelocity(rec.object, linear, angular);
    // The object was made at the present pose, so PushPoses need not send it again.
    rec.version = t->version();
    rec.rebuild = false;
}

// The object sits at the collider's own transform and the shape is described relative to that. A
// later move needs only SetPose, while a change of scale, which is part of the shape, comes back
// here through Snapshot.
void DynamicsWorld::RebuildStatic(std::uint32_t tag) {
    ColliderRec& rec = mColliders[tag];
    if (rec.object >= 0) mBackend->Destroy(rec.object);
    rec.object = -1;
    Component* c = rec.collider.get();
    if (!c) return;
    const Transform* t = c->transform();
    BodyDesc desc;
    desc.isStatic = true;
    desc.position = t->position();
    desc.rotation = t->rotation();
    ShapeDesc shape;
    if (!FiniteVector(desc.position) || !FiniteRotation(desc.rotation) ||
        !ShapeOf(tag, desc.position, desc.rotation, Vector3::zero(), shape))
        return;
    desc.shapes.push_back(std::move(shape));
    rec.object = mBackend->Create(desc);
    rec.version = t->version();
}

// Settles ownership after a change of topology. Static colliders get their objects at once, but
// bodies are only flagged, because their colliders and wheels must all be sorted out before
// RebuildBody runs.
void DynamicsWorld::Rebuild() {
    // Which body each collider belongs to; a body whose set of colliders changed is built again.
    std::vector<std::vector<std::uint32_t>> tags(mBodies.size());
    // Going through the tags in rising order makes each body's list sorted, so two lists with the
    // same colliders compare equal further down.
    for (std::uint32_t tag = 0; tag < mColliders.size(); ++tag) {
        ColliderRec& rec = mColliders[tag];
        if (!rec.live || !rec.collider) continue;
        const int owner = OwnerSlot(rec.collider.get());
        const bool shapeChanged = Snapshot(rec);
        if (owner != rec.body) {
            // A static collider that has joined a body must lose its own object, or it would exist
            // twice in the backend. One that has left its body has no object and falls through to
            // RebuildStatic.
            if (rec.object >= 0) mBackend->Destroy(rec.object);
            rec.object = -1;
            rec.body = owner;
        }
        if (owner >= 0) {
            tags[static_cast<std::size_t>(owner)].push_back(tag);
            if (shapeChanged) {
                BodyRec& body = mBodies[static_cast<std::size_t>(owner)];
                body.rebuild = true;
                if (body.body) body.body->mMassStale = true;
            }
        } else if (shapeChanged || rec.object < 0) {
            RebuildStatic(tag);
        }
    }
    // The lists are made from scratch, so a wheel moved under another body leaves the old one.
    for (auto& rec : mBodies) rec.wheels.clear();
    for (auto& wheel : mWheels) {
        WheelCollider* w = wheel.get();
        if (!w) continue;
        Rigidbody* body = nullptr;
        for (const Transform* t = w->transform(); t && !body; t = t->parent()) {
            Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
            if (rb && rb->inWorld() && rb->mSlot >= 0) body = rb;
        }
        // A wheel with no body above it is given an empty reference and appears on no body's list,
        // so Simulate does not run it.
        w->mBody = Ref<Rigidbody>(body);
        if (body) mBodies[static_cast<std::size_t>(body->mSlot)].wheels.push_back(wheel);
    }
    for (std::size_t slot = 0; slot < mBodies.size(); ++slot) {
        BodyRec& rec = mBodies[slot];
        if (!rec.live || !rec.body) continue;
        // A body that gained or lost its wheels is built again: only a body with wheels never sleeps.
        const bool awake = !rec.wheels.empty();
        if (tags[slot] != rec.tags || rec.object < 0 || awake != rec.awake) rec.rebuild = true;
        // Must come before the new list is moved into rec.tags, after which nothing is left to
        // compare.
        if (tags[slot] != rec.tags) rec.body->mMassStale = true;
        rec.awake = awake;
        rec.tags = std::move(tags[slot]);
    }
    mTopologyDirty = false;
}

// Brings the backend up to date with the scene, in a fixed order: first shapes and owners, then
// new body objects, then poses.
void DynamicsWorld::Prepare() {
    if (mTopologyDirty) {
        Rebuild();
    } else {
        // Shapes written in place (a box's size, a layer) are noticed here.
        for (std::uint32_t tag = 0; tag < mColliders.size(); ++tag) {
            ColliderRec& rec = mColliders[tag];
            if (!rec.live || !rec.collider || !Snapshot(rec)) continue;
            if (rec.body >= 0) {
                BodyRec& body = mBodies[static_cast<std::size_t>(rec.body)];
                body.rebuild = true;
                if (body.body) body.body->mMassStale = true;
            } else
                RebuildStatic(tag);
        }
    }
    // Runs after every collider has been looked at, so a body with several changed shapes is
    // rebuilt once.
    for (std::size_t slot = 0; slot < mBodies.size(); ++slot)
        if (mBodies[slot].live && mBodies[slot].body && mBodies[slot].rebuild) RebuildBody(static_cast<int>(slot));
    PushPoses();
}

void DynamicsWorld::PushPoses() {
    // Whatever moved by its transform since the last step: static colliders, kinematic bodies and
    // bodies placed by hand.
    for (auto& rec : mColliders) {
        // Colliders on a body are skipped, as the body's own pose carries them.
        if (!rec.live || rec.object < 0 || rec.body >= 0) continue;
        const Transform* t = rec.collider ? rec.collider->transform() : nullptr;
        if (!t || t->version() == rec.version) continue;
        const Vector3 p = t->position();
        const Quaternion q = t->rotation();
        if (FiniteVector(p) && FiniteRotation(q)) mBackend->SetPose(rec.object, p, q);
        // Recorded even when the pose was not finite, so a bad pose is skipped once and looked at
        // again only when the transform next changes.
        rec.version = t->version();
    }
    for (auto& rec : mBodies) {
        Rigidbody* rb = rec.body.get();
        if (!rec.live || !rb || rec.object < 0) continue;
        const Transform* t = rb->transform();
        if (t->version() == rec.version) continue;
        const Quaternion q = t->rotation();
        // The backend wants the centre of mass, so the local centre is rotated into the world and
        // added to the origin. WriteBack does the reverse.
        const Vector3 p = t->position() + q * Com(*rb);
        if (FiniteVector(p) && FiniteRotation(q)) mBackend->SetPose(rec.object, p, q);
        rec.version = t->version();
    }
    // Raycast compares this count with the current one to learn whether a transform has changed
    // since the last sync.
    mSyncedChanges = Transform::ChangeCount();
}

// Each wheel's share is c0 + c1 * x + c2 * z, chosen so that the shares add up to the mass and
// their moments about the centre of mass cancel. Four wheels at x = ±1, two at z = 1 and two at z
// = -2, under a mass of 1200 carry 400 each at z = 1 and 200 each at z = -2.
void DynamicsWorld::SprungMasses(BodyRec& rec) {
    // The least-squares shares that balance the body's weight about its centre of mass.
    Rigidbody* rb = rec.body.get();
    const Transform* t = rb->transform();
    const Quaternion inverse = Quaternion::Inverse(t->rotation());
    const Vector3 com = Com(*rb);
    const std::size_t n = rec.wheels.size();
    std::vector<Vector3> at(n);
    double sx = 0, sz = 0, sxx = 0, sxz = 0, szz = 0;
    for (std::size_t i = 0; i < n; ++i) {
        WheelCollider* w = rec.wheels[i].get();
        if (!w) continue;
        at[i] = inverse * (w->WorldCenter() - t->position()) - com;
        sx += at[i].x, sz += at[i].z, sxx += at[i].x * at[i].x, sxz += at[i].x * at[i].z, szz += at[i].z * at[i].z;
    }
    // The normal equations of that fit. The determinant is near zero when the wheels stand in one
    // line, and then no single plane fits.
    const double a[3][3] = {{static_cast<double>(n), sx, sz}, {sx, sxx, sxz}, {sz, sxz, szz}};
    const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                       a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    const double mass = rb->mMass;
    // The fallback for fewer than three wheels or a line of them: equal shares.
    std::vector<double> share(n, n ? mass / static_cast<double>(n) : 0.0);
    if (n >= 3 && std::fabs(det) > 1e-9) {
        // (A Aᵀ)⁻¹ (M, 0, 0): the first column of the inverse, times M.
        const double c0 = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) / det;
        const double c1 = -(a[1][0] * a[2][2] - a[1][2] * a[2][0]) / det;
        const double c2 = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) / det;
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // A centre of mass far outside the wheels would give some of them a negative share.
            // Those become zero, and the rest are scaled so the total is still the body's mass.
            share[i] = std::max(0.0, mass * (c0 + c1 * at[i].x + c2 * at[i].z));
            sum += share[i];
        }
        if (sum > 0)
            for (double& s : share) s *= mass / sum;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (WheelCollider* w = rec.wheels[i].get()) w->mSprungMass = static_cast<float>(share[i]);
}

void DynamicsWorld::Simulate(float dt) {
    // Counted before the early return, so StepCount goes up even when nothing is simulated.
    ++mSteps;
    // The negated comparison also turns away a NaN step. Forces are still cleared, or they would
    // pile up and act all at once when simulation starts.
    if (!mBackend->Simulates() || !(dt > 0.0f)) {
        for (auto& rec : mBodies)
            if (Rigidbody* rb = rec.body.get()) rb->mForce = rb->mTorque = Vector3::zero();
        return;
    }
    Prepare();
    const float g = mGravity.magnitude();
    for (auto& rec : mBodies) {
        if (!rec.live || !rec.body || rec.wheels.empty()) continue;
        // Shares are worked out before any of the body's wheels run, and after Prepare, so they
        // rest on the current centre of mass and wheel list.
        SprungMasses(rec);
        for (auto& wheel : rec.wheels)
            if (WheelCollider* w = wheel.get()) w->Simulate(dt, g);
    }
    // Comes after the wheels, so a force they add to the body's totals is applied in this step
    // before the totals are cleared.
    for (auto& rec : mBodies) {
        Rigidbody* rb = rec.body.get();
        if (!rec.live || !rb || rec.object < 0) continue;
        if (!rb->mKinematic) {
            Vector3 linear, angular;
            mBackend->GetVelocity(rec.object, linear, angular);
            // Dividing keeps a strong drag from reversing the motion: drag 0.5 at dt 0.02 keeps
            // about 0.99 of the speed, and drag 100 keeps a third, where 1 - drag * dt would give
            // -1.
            linear *= 1.0f / (1.0f + rb->mDrag * dt);
            angular *= 1.0f / (1.0f + rb->mAngularDrag * dt);
            mBackend->SetVelocity(rec.object, linear, angular);
            if (rb->mForce.sqrMagnitude() > 0 || rb->mTorque.sqrMagnitude() > 0)
                mBackend->ApplyForce(rec.object, rb->mForce, rb->mTorque);
        }
        // Kinematic bodies have their forces cleared too, though these were never applied.
        rb->mForce = rb->mTorque = Vector3::zero();
    }
    mBackend->Step(dt);
    WriteBack();
    Touches();
}

// Kinematic bodies are left out because their transform leads and the backend follows through
// PushPoses.
void DynamicsWorld::WriteBack() {
    for (auto& rec : mBodies) {
        Rigidbody* rb = rec.body.get();
        if (!rec.live || !rb || rec.object < 0 || rb->mKinematic) continue;
        Vector3 p;
        Quaternion q;
        mBackend->GetPose(rec.object, p, q);
        Transform* t = rb->transform();
        t->SetPositionAndRotation(p - q * Com(*rb), q);
        // Without this the next PushPoses would take the backend's own result for a move by hand
        // and send it back.
        rec.version = t->version();
    }
    mSyncedChanges = Transform::ChangeCount();
}

// Finds the pairs that touch now, compares them with the last step's, and tells the bodies on both
// sides of each new pair. Going by body rather than by collider makes several boxes on one car a
// single side.
void DynamicsWorld::Touches() {
    mBackend->CollectContacts(mContacts);
    // The two sides of a contact: a body, or a static collider on its own.
    auto side = [&](std::uint32_t tag, Rigidbody*& body) -> std::uint64_t {
        body = nullptr;
        if (tag >= mColliders.size() || !mColliders[tag].collider) return 0;
        const ColliderRec& rec = mColliders[tag];
        if (rec.body >= 0) {
            body = mBodies[static_cast<std::size_t>(rec.body)].body.get();
            return body ? body->InstanceId() : 0;
        }
        return rec.collider->InstanceId();
    };
    // A pair begins to touch when a point comes within kTouching, and goes on touching while it
    // keeps any point at all: a cone that rattles against the car is one touch, not several.
    constexpr float kTouching = 0.01f;
    mNowTouching.clear();
    for (const BackendContact& c : mContacts) {
        Rigidbody *a, *b;
        const std::uint64_t ka = side(c.tagA, a), kb = side(c.tagB, b);
        // An id of 0 means the collider or body is gone; equal ids mean two shapes of the same
        // body.
        if (ka == 0 || kb == 0 || ka == kb) continue;
        const std::pair<std::uint64_t, std::uint64_t> key(std::min(ka, kb), std::max(ka, kb));
        // Say points lie at 0.008 and then 0.02 apart: the pair begins at the first and is kept at
        // the second, while a pair first seen at 0.02 is not recorded.
        if (c.separation <= kTouching || std::binary_search(mTouching.begin(), mTouching.end(), key))
            mNowTouching.push_back(key);
    }
    // One pair can have many points, so duplicates go. The sorted order is needed by the binary
    // searches, both below and in the next step.
    std::sort(mNowTouching.begin(), mNowTouching.end());
    mNowTouching.erase(std::unique(mNowTouching.begin(), mNowTouching.end()), mNowTouching.end());

    // The touches that began, each told to the bodies on its two sides (built before any handler runs).
    struct Telling {
        Ref<Rigidbody> body;
        Collision collision;
    };
    std::vector<Telling> tell;
    for (const auto& pair : mNowTouching) {
        if (std::binary_search(mTouching.begin(), mTouching.end(), pair)) continue;
        Telling first, second;
        for (const BackendContact& c : mContacts) {
            Rigidbody *a, *b;
            const std::uint64_t ka = side(c.tagA, a), kb = side(c.tagB, b);
            // A new pair got in through at least one point within kTouching, so something always
            // passes this test; its more distant points are not reported.
            if (std::min(ka, kb) != pair.first || std::max(ka, kb) != pair.second || c.separation > kTouching) continue;
            const ColliderRec& ra = mColliders[c.tagA];
            const ColliderRec& rb = mColliders[c.tagB];
            // `first` is the side with the smaller id.
            const bool aFirst = ka == pair.first;
            Telling& ta = aFirst ? first : second;
            Telling& tb = aFirst ? second : first;
            if (a && !ta.body) ta.body = Ref<Rigidbody>(a);
            if (b && !tb.body) tb.body = Ref<Rigidbody>(b);
            // Each side is told about the other, so ta receives the collider and body of b, and tb
            // those of a. The first matching point decides which collider is named.
            if (!ta.collision.collider) ta.collision.collider = rb.collider, ta.collision.rigidbody = Ref<Rigidbody>(b);
            if (!tb.collision.collider) tb.collision.collider = ra.collider, tb.collision.rigidbody = Ref<Rigidbody>(a);
            ta.collision.contacts.push_back({c.point, c.normal, c.separation, ra.collider, rb.collider, ra.layer, rb.layer});
            // The second side sees the same point with the normal reversed and the colliders and
            // layers swapped.
            tb.collision.contacts.push_back({c.point, c.normal * -1.0f, c.separation, rb.collider, ra.collider, rb.layer, ra.layer});
        }
        for (Telling* t : {&first, &second}) {
            Rigidbody* body = t->body.get();
            // A static side has no body, and a body nobody listens to needs no message.
            if (!body || !body->OnCollisionEnter.HasSubscribers()) continue;
            Rigidbody* other = t->collision.rigidbody.get();
            t->collision.relativeVelocity = body->velocity() - (other ? other->velocity() : Vector3::zero());
            tell.push_back(std::move(*t));
        }
    }
    // The swap comes before the handlers, which run last so that they may add or remove bodies
    // without disturbing the loops above. The body is looked up again for each message, as an
    // earlier handler may have destroyed it.
    mTouching.swap(mNowTouching);
    for (Telling& t : tell)
        if (Rigidbody* body = t.body.get()) body->OnCollisionEnter.Invoke(t.collision);
}

bool DynamicsWorld::Raycast(const Vector3& origin, const Vector3& direction, DynamicsHit& hit, float maxDistance,
                            int layerMask, const Rigidbody* ignore) {
    const Vector3 unit = direction.normalized();
    // A zero direction, a bad origin, a maximum distance that is not positive and a backend that
    // does not simulate all count as a miss, with hit left untouched.
    if (unit.sqrMagnitude() == 0 || !FiniteVector(origin) || !(maxDistance > 0) || !mBackend->Simulates()) return false;
    // Lets a ray see what was moved or registered since the last step without paying for Prepare
    // when nothing was.
    if (mTopologyDirty || Transform::ChangeCount() != mSyncedChanges) Prepare();
    DynamicsBackend::ObjectId skip = -1;
    // Read after Prepare, which may have replaced the ignored body's object and so its id.
    if (ignore && ignore->mSlot >= 0) skip = mBodies[static_cast<std::size_t>(ignore->mSlot)].object;
    BackendRayHit found;
    // The cap turns an infinite distance into a finite one for the backend.
    if (!mBackend->Raycast(origin, unit, std::min(maxDistance, 1e7f), layerMask, skip, found)) return false;
    if (found.tag >= mColliders.size() || !mColliders[found.tag].collider) return false;
    const ColliderRec& rec = mColliders[found.tag];
    hit.point = found.point;
    hit.normal = found.normal;
    hit.distance = found.distance;
    hit.collider = rec.collider;
    hit.layer = rec.layer;
    // A hit on a static collider leaves the rigidbody empty.
    hit.rigidbody = rec.body >= 0 ? mBodies[static_cast<std::size_t>(rec.body)].body : Ref<Rigidbody>();
    return true;
}

void DynamicsWorld::RefreshMassProperties(const Rigidbody& body) {
    if (body.mSlot < 0) return;
    // Comes before the stale test because Rebuild itself can mark the mass stale when colliders
    // changed. The backend object keeps its old values until Prepare rebuilds the body.
    if (mTopologyDirty) Rebuild();
    if (body.mMassStale) MassProperties(mBodies[static_cast<std::size_t>(body.mSlot)]);
}

// Fills in the velocities only. False means the body has no backend object yet, and the outputs
// are left as they were.
bool DynamicsWorld::BodyState(const Rigidbody& body, Vector3& linear, Vector3& angular) const {
    if (body.mSlot < 0) return false;
    const BodyRec& rec = mBodies[static_cast<std::size_t>(body.mSlot)];
    if (rec.object < 0) return false;
    mBackend->GetVelocity(rec.object, linear, angular);
    return true;
}

// Without a backend object this does nothing; RebuildBody will then start the body from the
// velocities stored on the Rigidbody.
void DynamicsWorld::SetBodyVelocity(const Rigidbody& body, const Vector3& linear, const Vector3& angular) {
    if (body.mSlot < 0) return;
    const BodyRec& rec = mBodies[static_cast<std::size_t>(body.mSlot)];
    if (rec.object >= 0) mBackend->SetVelocity(rec.object, linear, angular);
}

}  // namespace engine
