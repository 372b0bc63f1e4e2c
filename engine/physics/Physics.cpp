#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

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
void ForEachCandidate(PhysicsWorld& world, const Vector3& o, const Vector3& d, float reach,
                      Visit visit) {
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

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

bool Physics::RaycastBox(const BoxCollider& box, const Vector3& origin, const Vector3& dir,
                         float maxDistance, RaycastHit& hit) {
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

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask) {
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

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask) {
    if (direction.sqrMagnitude() < 1e-10f || !(maxDistance >= 0.0f)) return false;
    const Vector3 dir = direction.normalized();
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return false;
    bool found = false;
    std::uint32_t foundOrder = 0;
    ForEachCandidate(engine->physics(), origin, dir, maxDistance, [&](const Entry& e) {
        if (!InQuery(e.box, layerMask)) return maxDistance;
        RaycastHit candidate;
        if (!RaycastBox(*e.box, origin, dir, found ? hit.distance : maxDistance, candidate))
            return maxDistance;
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

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

}  // namespace engine
