#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayProbe.h"

namespace engine {
namespace {

using Obb = BoxCollider::WorldBox;
// Four floats worked on together (one instruction per operation where the machine has them).
typedef float Lanes __attribute__((vector_size(16)));
using Entry = PhysicsWorld::Entry;

// A margin for the z range of a ray, as for the coarse tests.
float Slack(float a, float b) {
    return RayProbe::Slack(a, b);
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

// Calls visit(entry) for every queryable box on a layer of the mask whose bounds the ray may
// meet within reach, the layer asked first and the bounds next; visit returns the (possibly
// shorter) reach to keep going with.
template <typename Visit>
void ForEachCandidate(PhysicsWorld& world, const Vector3& o, const Vector3& d, float reach, int layerMask,
                      Visit visit) {
    world.Sync();
    const RayProbe ray(o, d);
    const auto mask = static_cast<std::uint32_t>(layerMask);
    auto consider = [&](const Entry& e) {
        if ((e.layerBit & mask) == 0 || !ray.MayHit(e, reach) || !e.box->IsQueryable()) return false;
        const float next = visit(e);
        if (!(next < reach)) return false;
        reach = next;
        return true;
    };
    for (const Entry& e : world.LongEntries()) consider(e);
    const auto& entries = world.Entries();
    float lo, hi;
    ZRange(o, d, reach, lo, hi);
    const float from = lo - world.MaxSpanZ();
    auto it = std::lower_bound(entries.begin(), entries.end(), from,
                               [](const Entry& e, float z) { return e.minZ < z; });
    for (; it != entries.end() && it->minZ <= hi; ++it) {
        if (it->maxZ < lo) continue;
        if (consider(*it)) ZRange(o, d, reach, lo, hi);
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
    ForEachCandidate(engine->physics(), origin, dir, maxDistance, layerMask, [&](const Entry& e) {
        RaycastHit hit;
        if (RaycastBox(*e.box, origin, dir, maxDistance, hit)) found.emplace_back(e.order, hit);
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
    ForEachCandidate(engine->physics(), origin, dir, maxDistance, layerMask, [&](const Entry& e) {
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
