#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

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
    obb.half = Vector3{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
                       std::fabs(size.z * scale.z) * 0.5f};
    Vector3 ext{0, 0, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        const float h = i == 0 ? obb.half.x : i == 1 ? obb.half.y : obb.half.z;
        ext.x += std::fabs(obb.axis[i].x) * h;
        ext.y += std::fabs(obb.axis[i].y) * h;
        ext.z += std::fabs(obb.axis[i].z) * h;
    }
    obb.bounds.center = obb.center;
    obb.bounds.extents = ext;
    mSource.transform = t;
    mSource.version = t->version();
    mSource.center = center;
    mSource.size = size;
}

Vector3 BoxCollider::ClosestPoint(const Vector3& point) const {
    const WorldBox& obb = worldBox();
    Vector3 d = point - obb.center;
    Vector3 result = obb.center;
    for (int i = 0; i < 3; ++i) {
        const Vector3& axis = obb.axis[static_cast<std::size_t>(i)];
        float h = obb.half[i];
        float dist = std::clamp(Vector3::Dot(d, axis), -h, h);
        result += axis * dist;
    }
    return result;
}

}  // namespace engine
