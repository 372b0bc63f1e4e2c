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
    using Row = Obb::Row;
    typedef int Mask __attribute__((vector_size(16)));
    const Obb& obb = box.worldBox();
    // The ray in the box's frame, the three axes at once: each lane's sums run in the order of
    // a dot product, so every lane is exactly the dot product of that axis. The fourth lane is 0
    // throughout and counts as an axis the ray runs along.
    const Row rel = Row{origin.x, origin.y, origin.z, 0.0f} - obb.centerRow;
    const Row dir4{dir.x, dir.y, dir.z, 0.0f};
    Row o = rel, d = dir4;
    // A box along the world's axes (most of a road) needs no turning: a dot product with a unit
    // axis is then that component exactly, but for the sign of a zero, which matters only where
    // a half size is 0.
    if (!obb.aligned) {
        o = rel[0] * obb.axisX + rel[1] * obb.axisY + rel[2] * obb.axisZ;
        d = dir.x * obb.axisX + dir.y * obb.axisY + dir.z * obb.axisZ;
    }
    const Row h = obb.halfRow;
    // Each lane of a division rounds exactly as a single division would.
    const Row near = (-h - o) / d;
    const Row far = (h - o) / d;
    const Row absD = (Row)((Mask)d & 0x7fffffff);
    const Mask flat = absD < 1e-12f;
    // Along an axis the ray runs along, the origin must lie between the faces.
    const Mask outside = flat & ((o < -h) | (o > h));
    typedef long long Halves __attribute__((vector_size(16)));
    if (((Halves)outside)[0] | ((Halves)outside)[1]) return false;
    // Elsewhere the nearer face enters and the farther leaves; such an axis, and one whose
    // numbers came out NaN, takes no part.
    const Mask swap = near > far;
    const Row inf{Physics::kInfinity, Physics::kInfinity, Physics::kInfinity, Physics::kInfinity};
    const Row t1 = swap ? far : near, t2 = swap ? near : far;
    const Row enters = (flat | (t1 != t1)) ? -inf : t1;
    const Row leaves = (flat | (t2 != t2)) ? inf : t2;
    const float tmax = std::min(std::min(leaves[0], leaves[1]), leaves[2]);
    // The first axis entered latest wins.
    float tmin = enters[0];
    int enterAxis = tmin > -Physics::kInfinity ? 0 : -1;
    if (enters[1] > tmin) {
        tmin = enters[1];
        enterAxis = 1;
    }
    if (enters[2] > tmin) {
        tmin = enters[2];
        enterAxis = 2;
    }
    if (tmin > tmax) return false;
    // An origin inside the box (or on its surface from inside) is not a hit.
    if (tmin < 0.0f || enterAxis < 0) return false;
    if (tmin > maxDistance) return false;
    hit.collider = const_cast<BoxCollider*>(&box);
    hit.distance = tmin;
    hit.point = origin + dir * tmin;
    // Entering through the -h face unless the faces swapped.
    hit.normal = obb.axis[static_cast<std::size_t>(enterAxis)] * (swap[enterAxis] ? 1.0f : -1.0f);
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
