#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

struct Obb {
    Vector3 center;
    std::array<Vector3, 3> axis;  // unit axes in world space
    Vector3 half;                 // half sizes along them
};

Obb MakeObb(const BoxCollider& box) {
    const Transform* t = box.transform();
    Quaternion rot = t->rotation();
    Vector3 scale = t->lossyScale();
    Obb obb;
    obb.center = t->TransformPoint(box.center);
    obb.axis = {rot * Vector3::right(), rot * Vector3::up(), rot * Vector3::forward()};
    obb.half = Vector3{std::fabs(box.size.x * scale.x) * 0.5f, std::fabs(box.size.y * scale.y) * 0.5f,
                       std::fabs(box.size.z * scale.z) * 0.5f};
    return obb;
}

// Queryable and on a layer the mask lets through.
bool InQuery(const BoxCollider* box, int layerMask) {
    return box && box->IsQueryable() && (layerMask & (1 << box->gameObject()->layer())) != 0;
}

}  // namespace

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

bool BoxCollider::IsQueryable() const {
    return mEnabled && IsAlive() && gameObject() && gameObject()->activeInHierarchy();
}

Bounds BoxCollider::bounds() const {
    Obb obb = MakeObb(*this);
    Vector3 ext{0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        float h = obb.half[i];
        ext.x += std::fabs(obb.axis[static_cast<std::size_t>(i)].x) * h;
        ext.y += std::fabs(obb.axis[static_cast<std::size_t>(i)].y) * h;
        ext.z += std::fabs(obb.axis[static_cast<std::size_t>(i)].z) * h;
    }
    Bounds box;
    box.center = obb.center;
    box.extents = ext;
    return box;
}

Vector3 BoxCollider::ClosestPoint(const Vector3& point) const {
    Obb obb = MakeObb(*this);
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

bool Physics::RaycastBox(const BoxCollider& box, const Vector3& origin, const Vector3& dir, float maxDistance,
                         RaycastHit& hit) {
    Obb obb = MakeObb(box);
    Vector3 rel = origin - obb.center;
    float tmin = -Physics::kInfinity, tmax = Physics::kInfinity;
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        const Vector3& axis = obb.axis[static_cast<std::size_t>(i)];
        float h = obb.half[i];
        float o = Vector3::Dot(rel, axis);
        float d = Vector3::Dot(dir, axis);
        if (std::fabs(d) < 1e-12f) {
            if (o < -h || o > h) return false;
            continue;
        }
        float t1 = (-h - o) / d, t2 = (h - o) / d;
        float sign = -1.0f;  // entering through the -h face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > tmin) {
            tmin = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    // An origin inside the box (or on its surface from inside) is not a hit.
    if (tmin < 0.0f || enterAxis < 0) return false;
    if (tmin > maxDistance) return false;
    hit.collider = const_cast<BoxCollider*>(&box);
    hit.distance = tmin;
    hit.point = origin + dir * tmin;
    hit.normal = obb.axis[static_cast<std::size_t>(enterAxis)] * enterSign;
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask) {
    std::vector<RaycastHit> hits;
    if (direction.sqrMagnitude() < 1e-10f || !(maxDistance >= 0.0f)) return hits;
    Vector3 dir = direction.normalized();
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return hits;
    for (BoxCollider* box : engine->physics().Colliders()) {
        if (!InQuery(box, layerMask)) continue;
        RaycastHit hit;
        if (RaycastBox(*box, origin, dir, maxDistance, hit)) hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    if (direction.sqrMagnitude() < 1e-10f || !(maxDistance >= 0.0f)) return false;
    Vector3 dir = direction.normalized();
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return false;
    bool found = false;
    for (BoxCollider* box : engine->physics().Colliders()) {
        if (!InQuery(box, layerMask)) continue;
        RaycastHit candidate;
        if (RaycastBox(*box, origin, dir, found ? hit.distance : maxDistance, candidate) &&
            (!found || candidate.distance < hit.distance)) {
            hit = candidate;
            found = true;
        }
    }
    return found;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

// --- world ---

void PhysicsWorld::Register(BoxCollider* box) { mColliders.push_back(box); }

void PhysicsWorld::Unregister(BoxCollider* box) {
    std::replace(mColliders.begin(), mColliders.end(), box, static_cast<BoxCollider*>(nullptr));
}

void PhysicsWorld::Compact() {
    std::erase_if(mColliders, [](BoxCollider* b) { return b == nullptr || !b->IsAlive(); });
}

void PhysicsWorld::Clear() {
    mColliders.clear();
    mTouching.clear();
}

bool PhysicsWorld::Overlap(const BoxCollider& ca, const BoxCollider& cb) {
    Obb a = MakeObb(ca), b = MakeObb(cb);
    float R[3][3], AbsR[3][3];
    const float eps = 1e-6f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vector3::Dot(a.axis[static_cast<std::size_t>(i)], b.axis[static_cast<std::size_t>(j)]);
            AbsR[i][j] = std::fabs(R[i][j]) + eps;
        }
    Vector3 d = b.center - a.center;
    float t[3] = {Vector3::Dot(d, a.axis[0]), Vector3::Dot(d, a.axis[1]), Vector3::Dot(d, a.axis[2])};
    float ea[3] = {a.half.x, a.half.y, a.half.z}, eb[3] = {b.half.x, b.half.y, b.half.z};
    for (int i = 0; i < 3; ++i) {
        float ra = ea[i], rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
        if (std::fabs(t[i]) > ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j], rb = eb[j];
        float tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::fabs(tj) > ra + rb) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
            float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            float tt = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::fabs(tt) > ra + rb) return false;
        }
    }
    return true;
}

namespace {
void Notify(BoxCollider* self, BoxCollider* other, bool enter) {
    GameObject* go = self->gameObject();
    if (!go) return;
    for (auto* b : go->GetComponents<Behaviour>()) {
        if (!b->isActiveAndEnabled() || !other->IsAlive()) continue;
        if (enter)
            b->OnTriggerEnter(other);
        else
            b->OnTriggerExit(other);
    }
}
}  // namespace

void PhysicsWorld::DispatchTriggers() {
    std::vector<BoxCollider*> live;
    for (auto* box : mColliders)
        if (box && box->IsQueryable()) live.push_back(box);
    std::vector<Pair> now;
    std::vector<Bounds> liveBounds;
    liveBounds.reserve(live.size());
    for (auto* box : live) liveBounds.push_back(box->bounds());
    for (std::size_t i = 0; i < live.size(); ++i) {
        BoxCollider* trig = live[i];
        if (!trig->isTrigger) continue;
        for (std::size_t k = 0; k < live.size(); ++k) {
            BoxCollider* other = live[k];
            if (k == i || other->gameObject() == trig->gameObject()) continue;
            // A pair of two triggers is taken once, from the one registered first.
            if (other->isTrigger && k < i) continue;
            if (!liveBounds[i].Intersects(liveBounds[k]) || !Overlap(*trig, *other)) continue;
            now.push_back(Pair{Ref<BoxCollider>(trig), Ref<BoxCollider>(other)});
        }
    }
    auto same = [](const Pair& p, const Pair& q) {
        return (p.a == q.a && p.b == q.b) || (p.a == q.b && p.b == q.a);
    };
    auto previous = std::move(mTouching);
    mTouching = now;
    // Exits first, for pairs that were touching and are not any more (and both still exist).
    for (auto& p : previous) {
        if (!p.a || !p.b) continue;
        bool still = std::any_of(now.begin(), now.end(), [&](const Pair& q) { return same(p, q); });
        if (still) continue;
        Notify(p.a.get(), p.b.get(), false);
        if (p.a && p.b) Notify(p.b.get(), p.a.get(), false);
    }
    for (auto& p : now) {
        bool was = std::any_of(previous.begin(), previous.end(), [&](const Pair& q) { return same(p, q); });
        if (was || !p.a || !p.b) continue;
        Notify(p.a.get(), p.b.get(), true);
        if (p.a && p.b) Notify(p.b.get(), p.a.get(), true);
    }
}

}  // namespace engine
