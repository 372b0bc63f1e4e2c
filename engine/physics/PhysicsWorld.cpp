#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderVector.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {
using Obb = BoxCollider::WorldBox;
}  // namespace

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
    mByTransform.clear();
    mEntryOfStale = true;
    mSetChanged = true;
}

void PhysicsWorld::Refresh(Entry& e, float& span) {
    const Bounds& b = e.box->worldBox().bounds;
    e.version = e.box->WorldBoxVersion();
    const Vector3 lo = b.min(), hi = b.max();
    if (std::isnan(lo.x) || std::isnan(lo.y) || std::isnan(lo.z) || std::isnan(hi.x) ||
        std::isnan(hi.y) || std::isnan(hi.z)) {
        // Nothing meets a box with no place: an empty one, sorted last.
        constexpr float inf = std::numeric_limits<float>::infinity();
        e.minX = e.minY = e.minZ = inf;
        e.maxX = e.maxY = e.maxZ = -inf;
    } else {
        e.minX = lo.x;
        e.minY = lo.y;
        e.minZ = lo.z;
        e.maxX = hi.x;
        e.maxY = hi.y;
        e.maxZ = hi.z;
        // An empty box's span is negative infinity.
        span = std::max(span, e.maxZ - e.minZ);
    }
}

void PhysicsWorld::RefreshJournaled(float& span, Disorder& disorder) {
    if (mEntryOfStale) {
        mEntryOf.assign(mColliders.size(), kNoEntry);
        for (std::size_t i = 0; i < mEntries.size(); ++i)
            mEntryOf[mEntries[i].order] = static_cast<std::uint32_t>(i);
        mEntryOfStale = false;
    }
    const std::size_t n = mEntries.size();
    for (const Transform* moved : Transform::MovedWatched()) {
        auto it = std::lower_bound(mByTransform.begin(), mByTransform.end(), moved,
                                   [](const auto& p, const Transform* t) { return p.first < t; });
        for (; it != mByTransform.end() && it->first == moved; ++it) {
            const std::uint32_t at = mEntryOf[it->second];
            if (at == kNoEntry) continue;
            Entry& e = mEntries[at];
            // A transform named twice, or a box already read.
            if (e.transform->version() == e.version) continue;
            Refresh(e, span);
            if (at > 0 && mEntries[at - 1].minZ > e.minZ) disorder.Note(at);
            if (at + 1 < n && e.minZ > mEntries[at + 1].minZ) disorder.Note(at + 1);
        }
    }
}

void PhysicsWorld::Sync(bool always) {
    const std::uint64_t transforms = Transform::ChangeCount();
    const std::uint64_t shapes = BoxCollider::ShapeChangeCount();
    if (!always && !mSetChanged && transforms == mSyncedTransforms && shapes == mSyncedShapes) return;
    // Only transforms moved: an entry whose transform kept its version keeps its bounds.
    const bool everyBox = always || mSetChanged || shapes != mSyncedShapes;
    if (mSetChanged) {
        mEntries.clear();
        mByTransform.clear();
        for (std::size_t i = 0; i < mColliders.size(); ++i)
            if (BoxCollider* box = mColliders[i]) {
                Transform* t = box->transform();
                t->WatchMoves();
                mEntries.push_back(Entry{0, 0, 0, 0, 0, 0, static_cast<std::uint32_t>(i), box, t, 0});
                mByTransform.emplace_back(t, static_cast<std::uint32_t>(i));
            }
        std::sort(mByTransform.begin(), mByTransform.end());
        mEntryOfStale = true;
        mSetChanged = false;
    }
    // Destroyed boxes stay registered until the end of the frame; they leave the sweep now.
    if (everyBox || Object::DeathCount() != mSyncedDeaths) {
        const std::size_t before = mEntries.size();
        std::erase_if(mEntries, [](const Entry& e) { return !e.box->IsAlive(); });
        if (mEntries.size() != before) mEntryOfStale = true;
    }
    mSyncedDeaths = Object::DeathCount();
    // Between full syncs the span only grows (a wider one only starts searches earlier); a full
    // sync measures it again.
    float span = everyBox ? 0.0f : mMaxSpanZ;
    // Out of order only where a re-read box now sits before its left neighbour.
    Disorder disorder;
    if (!everyBox && mJournalEpoch == Transform::MovedWatchedEpoch()) {
        // Every box's transform is watched and the journal holds every move since the last sync.
        RefreshJournaled(span, disorder);
    } else {
        bool lastMoved = false;
        for (std::size_t i = 0; i < mEntries.size(); ++i) {
            Entry& e = mEntries[i];
            const bool moved = everyBox || e.transform->version() != e.version;
            if (moved) Refresh(e, span);
            if ((moved || lastMoved) && i > 0 && mEntries[i - 1].minZ > e.minZ) disorder.Note(i);
            lastMoved = moved;
        }
    }
    mMaxSpanZ = span;
    // Boxes move a little between syncs, so the order is nearly right: insertion sort, from the
    // first pair out of order. Past the last one noted, the rest is in order once one pair is.
    if (disorder.first <= disorder.last) {
        for (std::size_t i = disorder.first; i < mEntries.size(); ++i) {
            if (!(mEntries[i - 1].minZ > mEntries[i].minZ)) {
                if (i > disorder.last) break;
                continue;
            }
            Entry e = mEntries[i];
            std::size_t j = i;
            for (; j > 0 && mEntries[j - 1].minZ > e.minZ; --j) {
                mEntries[j] = mEntries[j - 1];
                if (!mEntryOfStale) mEntryOf[mEntries[j].order] = static_cast<std::uint32_t>(j);
            }
            mEntries[j] = e;
            if (!mEntryOfStale) mEntryOf[e.order] = static_cast<std::uint32_t>(j);
        }
    }
    // From here the journal starts empty; a world that reads it next without having seen this
    // epoch looks at every box.
    Transform::ResetMovedWatched();
    mJournalEpoch = Transform::MovedWatchedEpoch();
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
    float t[3] = {Vector3::Dot(d, a.axis[0]), Vector3::Dot(d, a.axis[1]),
                  Vector3::Dot(d, a.axis[2])};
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
    Sync(true);
    mNow.clear();
    const std::size_t n = mEntries.size();
    // Nothing runs during the collection, so each box is asked once.
    mQueryable.resize(n);
    for (std::size_t i = 0; i < n; ++i) mQueryable[i] = mEntries[i].box->IsQueryable();
    for (std::size_t i = 0; i < n; ++i) {
        const Entry& p = mEntries[i];
        if (!mQueryable[i]) continue;
        for (std::size_t k = i + 1; k < n && mEntries[k].minZ <= p.maxZ; ++k) {
            const Entry& q = mEntries[k];
            if (!p.box->isTrigger && !q.box->isTrigger) continue;
            if (!mQueryable[k] || q.box->gameObject() == p.box->gameObject()) continue;
            if (p.minX > q.maxX || p.maxX < q.minX || p.minY > q.maxY || p.maxY < q.minY ||
                p.maxZ < q.minZ)
                continue;
            // The trigger first; of two triggers, the one registered first.
            const Entry* a = &p;
            const Entry* b = &q;
            if (!a->box->isTrigger || (b->box->isTrigger && b->order < a->order)) std::swap(a, b);
            if (!Overlap(*a->box, *b->box)) continue;
            const std::uint64_t ia = a->box->InstanceId(), ib = b->box->InstanceId();
            mNow.push_back(Pair{Ref<BoxCollider>(a->box), Ref<BoxCollider>(b->box), a->order,
                                b->order, std::min(ia, ib), std::max(ia, ib)});
        }
    }
    // Triggers in the order they were registered, each with its others in that order.
    std::sort(mNow.begin(), mNow.end(), [](const Pair& x, const Pair& y) {
        return x.orderA < y.orderA || (x.orderA == y.orderA && x.orderB < y.orderB);
    });
}

void PhysicsWorld::SortByIdentity(const std::vector<Pair>& pairs,
                                  std::vector<std::uint32_t>& index) {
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
