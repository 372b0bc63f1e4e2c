#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

std::uint64_t gShapeChanges = 0;

using Obb = BoxCollider::WorldBox;
// Four floats worked on together (one instruction per operation where the machine has them).
typedef float Lanes __attribute__((vector_size(16)));
using Entry = PhysicsWorld::Entry;

// Queryable and on a layer the mask lets through.
bool InQuery(const BoxCollider* box, int layerMask) {
    return box && box->IsQueryable() && (layerMask & (1 << box->gameObject()->layer())) != 0;
}

// A margin for the coarse tests only, well above float rounding at that size: the exact test on
// the oriented box decides every hit.
float Slack(float a, float b) {
    return 1e-3f + 1e-4f * (std::fabs(a) + std::fabs(b));
}

// Whether the ray may meet the entry's bounds within reach; never false for a box the exact test
// would hit.
bool MayHit(const Entry& e, const Vector3& o, const Vector3& d, float reach) {
    const float lo[3] = {e.minX, e.minY, e.minZ}, hi[3] = {e.maxX, e.maxY, e.maxZ};
    const float oo[3] = {o.x, o.y, o.z}, dd[3] = {d.x, d.y, d.z};
    float tmin = -Physics::kInfinity, tmax = Physics::kInfinity;
    for (int i = 0; i < 3; ++i) {
        const float pad = Slack(lo[i], hi[i]) + 1e-4f * std::fabs(oo[i]);
        const float a = lo[i] - pad, b = hi[i] + pad;
        if (dd[i] == 0.0f) {
            if (oo[i] < a || oo[i] > b) return false;
            continue;
        }
        float t1 = (a - oo[i]) / dd[i], t2 = (b - oo[i]) / dd[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    return tmax >= 0.0f && tmin <= reach + Slack(reach, 0.0f);
}

// The ray's z range out to the given distance, widened by a margin on each end for its own
// rounding (an infinite reach leaves that end open).
void ZRange(const Vector3& o, const Vector3& d, float reach, float& lo, float& hi) {
    const float travel = d.z == 0.0f ? 0.0f : d.z * reach;
    const float end = o.z + travel;
    const float startPad = Slack(o.z, 0.0f), endPad = Slack(o.z, travel);
    if (travel >= 0.0f) {
        lo = o.z - startPad;
        hi = end + endPad;
    } else {
        lo = end - endPad;
        hi = o.z + startPad;
    }
}

// Calls visit(entry) for every entry whose z range may meet the ray within reach; visit returns
// the (possibly shorter) reach to keep going with.
template <typename Visit>
void ForEachCandidate(PhysicsWorld& world, const Vector3& o, const Vector3& d, float reach, Visit visit) {
    world.Sync();
    const auto& entries = world.Entries();
    float lo, hi;
    ZRange(o, d, reach, lo, hi);
    const float from = lo - world.MaxSpanZ();
    auto it = std::lower_bound(entries.begin(), entries.end(), from,
                               [](const Entry& e, float z) { return e.minZ < z; });
    for (; it != entries.end() && it->minZ <= hi; ++it) {
        if (it->maxZ < lo || !MayHit(*it, o, d, reach)) continue;
        const float next = visit(*it);
        if (next < reach) {
            reach = next;
            ZRange(o, d, reach, lo, hi);
        }
    }
}

}  // namespace

ColliderVector& ColliderVector::operator=(const ColliderVector& v) {
    x = v.x;
    y = v.y;
    z = v.z;
    ++gShapeChanges;
    return *this;
}

std::uint64_t BoxCollider::ShapeChangeCount() { return gShapeChanges; }

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

bool BoxCollider::IsQueryable() const {
    return mEnabled && IsAlive() && gameObject() && gameObject()->activeInHierarchy();
}

void BoxCollider::RefreshWorldBox() const {
    const Transform* t = transform();
    const Quaternion& rot = t->rotation();
    const Vector3 scale = t->lossyScale();
    Obb& obb = mWorldBox;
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
    const Obb& obb = worldBox();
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
    const Obb& obb = box.worldBox();
    const Vector3 rel = origin - obb.center;
    const float half[3] = {obb.half.x, obb.half.y, obb.half.z};
    // Every axis's numbers first, with no branch between them, and the six divisions as two of
    // four lanes: each lane rounds exactly as a single division would.
    float o[3], d[3];
    for (std::size_t i = 0; i < 3; ++i) {
        o[i] = Vector3::Dot(rel, obb.axis[i]);
        d[i] = Vector3::Dot(dir, obb.axis[i]);
    }
    const Lanes by{d[0], d[1], d[2], 1.0f};
    const Lanes near = Lanes{-half[0] - o[0], -half[1] - o[1], -half[2] - o[2], 0.0f} / by;
    const Lanes far = Lanes{half[0] - o[0], half[1] - o[1], half[2] - o[2], 0.0f} / by;
    float tmin = -Physics::kInfinity, tmax = Physics::kInfinity;
    int enterAxis = -1;
    float enterSign = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const float h = half[i];
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -h || o[i] > h) return false;
            continue;
        }
        float t1 = near[i], t2 = far[i];
        float sign = -1.0f;  // entering through the -h face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > tmin) {
            tmin = t1;
            enterAxis = static_cast<int>(i);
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
    const Vector3 dir = direction.normalized();
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return hits;
    std::vector<std::pair<std::uint32_t, RaycastHit>> found;
    ForEachCandidate(engine->physics(), origin, dir, maxDistance, [&](const Entry& e) {
        RaycastHit hit;
        if (InQuery(e.box, layerMask) && RaycastBox(*e.box, origin, dir, maxDistance, hit))
            found.emplace_back(e.order, hit);
        return maxDistance;
    });
    // Nearest first; equal distances in the order the boxes were registered.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.second.distance < b.second.distance ||
               (a.second.distance == b.second.distance && a.first < b.first);
    });
    hits.reserve(found.size());
    for (auto& f : found) hits.push_back(f.second);
    return hits;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    if (direction.sqrMagnitude() < 1e-10f || !(maxDistance >= 0.0f)) return false;
    const Vector3 dir = direction.normalized();
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return false;
    bool found = false;
    std::uint32_t foundOrder = 0;
    ForEachCandidate(engine->physics(), origin, dir, maxDistance, [&](const Entry& e) {
        if (!InQuery(e.box, layerMask)) return maxDistance;
        RaycastHit candidate;
        if (!RaycastBox(*e.box, origin, dir, found ? hit.distance : maxDistance, candidate)) return maxDistance;
        // Equal distances go to the box registered first.
        if (!found || candidate.distance < hit.distance ||
            (candidate.distance == hit.distance && e.order < foundOrder)) {
            hit = candidate;
            foundOrder = e.order;
            found = true;
        }
        return hit.distance;
    });
    return found;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

// --- world ---

void PhysicsWorld::Register(BoxCollider* box) {
    mColliders.push_back(box);
    mSetChanged = true;
}

void PhysicsWorld::Unregister(BoxCollider* box) {
    std::replace(mColliders.begin(), mColliders.end(), box, static_cast<BoxCollider*>(nullptr));
    mSetChanged = true;
}

void PhysicsWorld::Compact() {
    const std::size_t before = mColliders.size();
    std::erase_if(mColliders, [](BoxCollider* b) { return b == nullptr || !b->IsAlive(); });
    if (mColliders.size() != before) mSetChanged = true;
}

void PhysicsWorld::Clear() {
    mColliders.clear();
    mEntries.clear();
    mTouching.clear();
    mNow.clear();
    mSetChanged = true;
}

void PhysicsWorld::Sync() {
    const std::uint64_t transforms = Transform::ChangeCount();
    const std::uint64_t shapes = BoxCollider::ShapeChangeCount();
    if (!mSetChanged && transforms == mSyncedTransforms && shapes == mSyncedShapes) return;
    if (mSetChanged) {
        mEntries.clear();
        for (std::size_t i = 0; i < mColliders.size(); ++i)
            if (mColliders[i]) mEntries.push_back(Entry{0, 0, 0, 0, 0, 0, static_cast<std::uint32_t>(i), mColliders[i]});
        mSetChanged = false;
    }
    // Destroyed boxes stay registered until the end of the frame; they leave the sweep now.
    std::erase_if(mEntries, [](const Entry& e) { return !e.box->IsAlive(); });
    float span = 0;
    for (Entry& e : mEntries) {
        const Bounds& b = e.box->worldBox().bounds;
        const Vector3 lo = b.min(), hi = b.max();
        if (std::isnan(lo.x) || std::isnan(lo.y) || std::isnan(lo.z) || std::isnan(hi.x) || std::isnan(hi.y) ||
            std::isnan(hi.z)) {
            // Nothing meets a box with no place: an empty one, sorted last.
            constexpr float inf = std::numeric_limits<float>::infinity();
            e.minX = e.minY = e.minZ = inf;
            e.maxX = e.maxY = e.maxZ = -inf;
            continue;
        }
        e.minX = lo.x;
        e.minY = lo.y;
        e.minZ = lo.z;
        e.maxX = hi.x;
        e.maxY = hi.y;
        e.maxZ = hi.z;
        span = std::max(span, e.maxZ - e.minZ);
    }
    mMaxSpanZ = span;
    // Boxes move a little between syncs, so the order is nearly right: insertion sort.
    for (std::size_t i = 1; i < mEntries.size(); ++i) {
        Entry e = mEntries[i];
        std::size_t j = i;
        for (; j > 0 && mEntries[j - 1].minZ > e.minZ; --j) mEntries[j] = mEntries[j - 1];
        mEntries[j] = e;
    }
    mSyncedTransforms = Transform::ChangeCount();
    mSyncedShapes = shapes;
}

bool PhysicsWorld::Overlap(const BoxCollider& ca, const BoxCollider& cb) {
    const Obb& a = ca.worldBox();
    const Obb& b = cb.worldBox();
    float R[3][3], AbsR[3][3];
    const float eps = 1e-6f;
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) {
            R[i][j] = Vector3::Dot(a.axis[i], b.axis[j]);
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

void PhysicsWorld::CollectTouching() {
    Sync();
    mNow.clear();
    const std::size_t n = mEntries.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Entry& p = mEntries[i];
        if (!p.box->IsQueryable()) continue;
        for (std::size_t k = i + 1; k < n && mEntries[k].minZ <= p.maxZ; ++k) {
            const Entry& q = mEntries[k];
            if (!p.box->isTrigger && !q.box->isTrigger) continue;
            if (!q.box->IsQueryable() || q.box->gameObject() == p.box->gameObject()) continue;
            if (p.minX > q.maxX || p.maxX < q.minX || p.minY > q.maxY || p.maxY < q.minY || p.maxZ < q.minZ)
                continue;
            // The trigger first; of two triggers, the one registered first.
            const Entry* a = &p;
            const Entry* b = &q;
            if (!a->box->isTrigger || (b->box->isTrigger && b->order < a->order)) std::swap(a, b);
            if (!Overlap(*a->box, *b->box)) continue;
            const std::uint64_t ia = a->box->InstanceId(), ib = b->box->InstanceId();
            mNow.push_back(Pair{Ref<BoxCollider>(a->box), Ref<BoxCollider>(b->box), a->order, b->order,
                                std::min(ia, ib), std::max(ia, ib)});
        }
    }
    // Triggers in the order they were registered, each with its others in that order.
    std::sort(mNow.begin(), mNow.end(), [](const Pair& x, const Pair& y) {
        return x.orderA < y.orderA || (x.orderA == y.orderA && x.orderB < y.orderB);
    });
}

void PhysicsWorld::SortByIdentity(const std::vector<Pair>& pairs, std::vector<std::uint32_t>& index) {
    index.clear();
    for (std::uint32_t i = 0; i < pairs.size(); ++i) index.push_back(i);
    std::sort(index.begin(), index.end(), [&](std::uint32_t x, std::uint32_t y) {
        const Pair& p = pairs[x];
        const Pair& q = pairs[y];
        return p.lo < q.lo || (p.lo == q.lo && p.hi < q.hi);
    });
}

void PhysicsWorld::DispatchTriggers() {
    CollectTouching();
    // mNow becomes last frame's pairs, mTouching this frame's.
    std::swap(mTouching, mNow);
    const std::vector<Pair>& previous = mNow;
    const std::vector<Pair>& now = mTouching;
    SortByIdentity(previous, mPrevIndex);
    SortByIdentity(now, mNowIndex);
    mStill.assign(previous.size(), 0);
    mWas.assign(now.size(), 0);
    // Both sorted by identity: one merge finds the pairs in both frames.
    for (std::size_t i = 0, k = 0; i < mPrevIndex.size() && k < mNowIndex.size();) {
        const Pair& p = previous[mPrevIndex[i]];
        const Pair& q = now[mNowIndex[k]];
        if (p.lo == q.lo && p.hi == q.hi) {
            mStill[mPrevIndex[i++]] = 1;
            mWas[mNowIndex[k++]] = 1;
        } else if (p.lo < q.lo || (p.lo == q.lo && p.hi < q.hi)) {
            ++i;
        } else {
            ++k;
        }
    }
    // Exits first, for pairs that were touching and are not any more (and both still exist).
    for (std::size_t i = 0; i < previous.size(); ++i) {
        const Pair& p = previous[i];
        if (mStill[i] || !p.a || !p.b) continue;
        Notify(p.a.get(), p.b.get(), false);
        if (p.a && p.b) Notify(p.b.get(), p.a.get(), false);
    }
    for (std::size_t i = 0; i < now.size(); ++i) {
        const Pair& p = now[i];
        if (mWas[i] || !p.a || !p.b) continue;
        Notify(p.a.get(), p.b.get(), true);
        if (p.a && p.b) Notify(p.b.get(), p.a.get(), true);
    }
}

}  // namespace engine
