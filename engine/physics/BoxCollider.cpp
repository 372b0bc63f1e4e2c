/*
 * Computes a collider's oriented box in world space and caches it together with the inputs it came
 * from. A read through worldBox() recomputes it when the transform's version has moved on or
 * ShapeAsSeen finds different dimensions, and ClosestPoint works from that cached box. Entering
 * and leaving the world adds the collider to, and removes it from, both the physics and the
 * dynamics world.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/dynamics/DynamicsWorld.h"

namespace engine {

void BoxCollider::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    RefreshWorld();
}

void BoxCollider::OnEnterWorld() {
    Engine::Current().physics().Register(this);
    Engine::Current().dynamics().AddCollider(this);
}

void BoxCollider::OnExitWorld() {
    // The engine may already be gone when a collider leaves, and then there is nothing to
    // unregister from.
    if (Engine* engine = Engine::CurrentOrNull()) {
        engine->physics().Unregister(this);
        engine->dynamics().RemoveCollider(this);
    }
}

bool BoxCollider::IsQueryable() const {
    return mEnabled && IsAlive() && gameObject() && gameObject()->activeInHierarchy();
}

void BoxCollider::RefreshWorldBox() const {
    const Transform* t = transform();
    const Quaternion& rot = t->rotation();
    const Vector3 scale = t->lossyScale();
    WorldBox& obb = mWorldBox;
    obb.center = t->TransformPoint(center);
    obb.axis = {rot * Vector3::right(), rot * Vector3::up(), rot * Vector3::forward()};
    // The absolute value keeps half sizes non-negative under mirrored scale, as the clamp in
    // ClosestPoint requires: size 2 at scale -3 gives 3.
    obb.half = Vector3{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
                       std::fabs(size.z * scale.z) * 0.5f};
    // Each world extent sums the three axes' reach in that direction: half sizes of 1 turned 45
    // degrees about up give x = 0.707 + 0 + 0.707, about 1.414.
    Vector3 ext{0, 0, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        const float h = i == 0 ? obb.half.x : i == 1 ? obb.half.y : obb.half.z;
        ext.x += std::fabs(obb.axis[i].x) * h;
        ext.y += std::fabs(obb.axis[i].y) * h;
        ext.z += std::fabs(obb.axis[i].z) * h;
    }
    obb.bounds.center = obb.center;
    obb.bounds.extents = ext;
    obb.axisX = WorldBox::Row{obb.axis[0].x, obb.axis[1].x, obb.axis[2].x, 0.0f};
    obb.axisY = WorldBox::Row{obb.axis[0].y, obb.axis[1].y, obb.axis[2].y, 0.0f};
    obb.axisZ = WorldBox::Row{obb.axis[0].z, obb.axis[1].z, obb.axis[2].z, 0.0f};
    obb.centerRow = WorldBox::Row{obb.center.x, obb.center.y, obb.center.z, 0.0f};
    obb.halfRow = WorldBox::Row{obb.half.x, obb.half.y, obb.half.z, 0.0f};
    // Exactly, component by component (a Vector3 compares with a tolerance).
    const auto unit = [](const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    obb.aligned = unit(obb.axis[0], Vector3::right()) && unit(obb.axis[1], Vector3::up()) &&
                  unit(obb.axis[2], Vector3::forward()) && obb.half.x > 0.0f && obb.half.y > 0.0f &&
                  obb.half.z > 0.0f;
    mSource.transform = t;
    mSource.version = t->version();
    mSource.shapes = ShapeChangeCount();
    mSource.center = center;
    mSource.size = size;
}

bool BoxCollider::ShapeAsSeen() const {
    const auto same = [](const Vector3& a, const ColliderVector& b) {
        return std::memcmp(&a, &b, sizeof(Vector3)) == 0;
    };
    if (!same(mSource.center, center) || !same(mSource.size, size)) return false;
    // The count is shared by all colliders, so a write elsewhere also leads here; taking the new
    // count spares the next read this comparison.
    mSource.shapes = ShapeChangeCount();
    return true;
}

Vector3 BoxCollider::ClosestPoint(const Vector3& point) const {
    const WorldBox& obb = worldBox();
    Vector3 d = point - obb.center;
    Vector3 result = obb.center;
    for (int i = 0; i < 3; ++i) {
        const Vector3& axis = obb.axis[static_cast<std::size_t>(i)];
        float h = obb.half[i];
        // Clamping along each axis leaves a point inside the box where it is, apart from rounding,
        // and pulls one outside onto the surface.
        float dist = std::clamp(Vector3::Dot(d, axis), -h, h);
        result += axis * dist;
    }
    return result;
}

}  // namespace engine
