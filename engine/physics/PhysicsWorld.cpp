#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayProbe.h"

namespace engine {
namespace {
using Obb = BoxCollider::WorldBox;

std::uint32_t LayerBit(const BoxCollider& box) {
    return 1u << (static_cast<unsigned>(box.gameObject()->layer()) & 31u);
}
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
    mLong.clear();
    mEntryOf.clear();
    mNextOnTransform.clear();
    mTriggers.clear();
    mTouching.clear();
    mNow.clear();
    mByTransform.clear();
    mSetChanged = true;
}

bool PhysicsWorld::Refresh(Entry& e, float& span, bool isLong) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const BoxCollider& box = *e.box;
    const Bounds& b = box.worldBox().bounds;
    e.version = box.WorldBoxVersion();
    e.trigger = box.isTrigger;
    e.layerBit = LayerBit(box);
    const Vector3 lo = b.min(), hi = b.max();
    if (std::isnan(lo.x) || std::isnan(lo.y) || std::isnan(lo.z) || std::isnan(hi.x) ||
        std::isnan(hi.y) || std::isnan(hi.z)) {
        // Nothing meets a box with no place: an empty one, sorted last in the sweep.
        e.minX = e.minY = e.minZ = inf;
        e.maxX = e.maxY = e.maxZ = -inf;
        for (int i = 0; i < 3; ++i) {
            e.padMin[i] = inf;
            e.padMax[i] = -inf;
        }
        return !isLong;
    }
    e.minX = lo.x;
    e.minY = lo.y;
    e.minZ = lo.z;
    e.maxX = hi.x;
    e.maxY = hi.y;
    e.maxZ = hi.z;
    const float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        const float pad = RayProbe::Slack(l[i], h[i]);
        e.padMin[i] = l[i] - pad;
        e.padMax[i] = h[i] + pad;
    }
    const float extent = e.maxZ - e.minZ;
    const bool longNow = extent > kLongZ;
    if (!longNow) span = std::max(span, extent);
    return longNow == isLong;
}

void PhysicsWorld::Rebuild() {
    mEntries.clear();
    mLong.clear();
    mByTransform.clear();
    for (std::size_t i = 0; i < mColliders.size(); ++i)
        if (BoxCollider* box = mColliders[i]) {
            Entry e{};
            e.order = static_cast<std::uint32_t>(i);
            e.box = box;
            e.transform = box->transform();
            mEntries.push_back(e);
            mByTransform.emplace_back(box->transform(), static_cast<std::uint32_t>(i));
        }
    // The boxes of one transform in a chain from the first, which is the transform's tag: a move
    // in the journal finds its entries by index.
    std::sort(mByTransform.begin(), mByTransform.end());
    mNextOnTransform.assign(mColliders.size(), kNoEntry);
    for (std::size_t k = 0; k < mByTransform.size(); ++k) {
        const bool first = k == 0 || mByTransform[k - 1].first != mByTransform[k].first;
        if (first) {
            Transform* t = mColliders[mByTransform[k].second]->transform();
            t->WatchMoves(mByTransform[k].second);
        } else {
            mNextOnTransform[mByTransform[k - 1].second] = mByTransform[k].second;
        }
    }
    mSetChanged = false;
}

void PhysicsWorld::RefreshAll() {
    mEntries.insert(mEntries.end(), mLong.begin(), mLong.end());
    mLong.clear();
    // Destroyed boxes stay registered until the end of the frame; they leave the sweep now.
    std::erase_if(mEntries, [](const Entry& e) { return !e.box->IsAlive(); });
    float span = 0.0f;
    std::size_t kept = 0;
    for (Entry& e : mEntries) {
        if (Refresh(e, span, false))
            mEntries[kept++] = e;
        else
            mLong.push_back(e);
    }
    mEntries.resize(kept);
    std::sort(mEntries.begin(), mEntries.end(), [](const Entry& a, const Entry& b) { return a.minZ < b.minZ; });
    mMaxSpanZ = span;
    IndexEntries();
}

void PhysicsWorld::IndexEntries() {
    mEntryOf.assign(mColliders.size(), kNoEntry);
    for (std::size_t i = 0; i < mEntries.size(); ++i) mEntryOf[mEntries[i].order] = static_cast<std::uint32_t>(i);
    for (std::size_t i = 0; i < mLong.size(); ++i) mEntryOf[mLong[i].order] = kLong | static_cast<std::uint32_t>(i);
    mTriggers.clear();
    for (std::uint32_t order = 0; order < mEntryOf.size(); ++order) {
        const std::uint32_t at = mEntryOf[order];
        if (at == kNoEntry) continue;
        if ((at & kLong) ? mLong[at & ~kLong].trigger : mEntries[at].trigger) mTriggers.push_back(order);
    }
}

bool PhysicsWorld::RefreshOne(std::uint32_t order, float& span, Disorder& disorder) {
    const std::uint32_t at = mEntryOf[order];
    if (at == kNoEntry) return true;
    if (at & kLong) {
        Entry& e = mLong[at & ~kLong];
        return e.transform->version() == e.version || Refresh(e, span, true);
    }
    Entry& e = mEntries[at];
    // A transform named twice, or a box already read.
    if (e.transform->version() == e.version) return true;
    if (!Refresh(e, span, false)) return false;
    const std::size_t n = mEntries.size();
    if (at > 0 && mEntries[at - 1].minZ > e.minZ) disorder.Note(at);
    if (at + 1 < n && e.minZ > mEntries[at + 1].minZ) disorder.Note(at + 1);
    return true;
}

bool PhysicsWorld::RefreshJournaled(float& span, Disorder& disorder) {
    for (const Transform::Move& move : Transform::MovedWatched()) {
        // The tag is the first place of the transform's boxes; one that names another transform's
        // box is left from a transform that has no box registered any more.
        std::uint32_t order = move.tag;
        if (order >= mEntryOf.size() || !mColliders[order] || mColliders[order]->transform() != move.transform)
            continue;
        for (; order != kNoEntry; order = mNextOnTransform[order])
            if (!RefreshOne(order, span, disorder)) return false;
    }
    return true;
}

bool PhysicsWorld::RefreshMoved(float& span, Disorder& disorder) {
    for (Entry& e : mLong)
        if (e.transform->version() != e.version && !Refresh(e, span, true)) return false;
    bool lastMoved = false;
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        Entry& e = mEntries[i];
        const bool moved = e.transform->version() != e.version;
        if (moved && !Refresh(e, span, false)) return false;
        if ((moved || lastMoved) && i > 0 && mEntries[i - 1].minZ > e.minZ) disorder.Note(i);
        lastMoved = moved;
    }
    return true;
}

void PhysicsWorld::SortFrom(const Disorder& disorder) {
    // Boxes move a little between syncs, so the order is nearly right: insertion sort, from the
    // first pair out of order. Past the last one noted, the rest is in order once one pair is.
    if (disorder.first > disorder.last) return;
    for (std::size_t i = disorder.first; i < mEntries.size(); ++i) {
        if (!(mEntries[i - 1].minZ > mEntries[i].minZ)) {
            if (i > disorder.last) break;
            continue;
        }
        Entry e = mEntries[i];
        std::size_t j = i;
        for (; j > 0 && mEntries[j - 1].minZ > e.minZ; --j) {
            mEntries[j] = mEntries[j - 1];
            mEntryOf[mEntries[j].order] = static_cast<std::uint32_t>(j);
        }
        mEntries[j] = e;
        mEntryOf[e.order] = static_cast<std::uint32_t>(j);
    }
}

void PhysicsWorld::Sync() {
    const std::uint64_t transforms = Transform::ChangeCount();
    const std::uint64_t shapes = BoxCollider::ShapeChangeCount();
    const std::uint64_t layers = GameObject::LayerChangeCount();
    const std::uint64_t deaths = Object::DeathCount();
    if (!mSetChanged && transforms == mSyncedTransforms && shapes == mSyncedShapes && layers == mSyncedLayers &&
        deaths == mSyncedDeaths)
        return;
    // A new set of boxes, or a written shape or setting (which nothing ties to its box): every
    // box is read. Otherwise only those whose transforms moved.
    const bool everyBox = mSetChanged || shapes != mSyncedShapes;
    if (mSetChanged) Rebuild();
    if (!everyBox && deaths != mSyncedDeaths) {
        const std::size_t before = mEntries.size() + mLong.size();
        std::erase_if(mEntries, [](const Entry& e) { return !e.box->IsAlive(); });
        std::erase_if(mLong, [](const Entry& e) { return !e.box->IsAlive(); });
        if (mEntries.size() + mLong.size() != before) IndexEntries();
    }
    bool all = everyBox;
    if (!all && transforms != mSyncedTransforms) {
        // Between full reads the span only grows (a wider one only starts searches earlier).
        float span = mMaxSpanZ;
        Disorder disorder;
        // Every box's transform is watched and the journal holds every move since the last sync,
        // unless it overflowed and started over.
        const bool read = mJournalEpoch == Transform::MovedWatchedEpoch() ? RefreshJournaled(span, disorder)
                                                                          : RefreshMoved(span, disorder);
        // A box that grew past kLongZ or shrank below it changes lists.
        all = !read;
        if (read) {
            mMaxSpanZ = span;
            SortFrom(disorder);
        }
    }
    if (all) {
        RefreshAll();
    } else if (layers != mSyncedLayers) {
        for (Entry& e : mEntries) e.layerBit = LayerBit(*e.box);
        for (Entry& e : mLong) e.layerBit = LayerBit(*e.box);
    }
    // From here the journal starts empty; a world that reads it next without having seen this
    // epoch looks at every box.
    Transform::ResetMovedWatched();
    mJournalEpoch = Transform::MovedWatchedEpoch();
    mSyncedTransforms = Transform::ChangeCount();
    mSyncedShapes = shapes;
    mSyncedLayers = layers;
    mSyncedDeaths = deaths;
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

void PhysicsWorld::Notify(BoxCollider* self, BoxCollider* other, bool enter) {
    GameObject* go = self->gameObject();
    if (!go) return;
    // The behaviours as they are now (a handler may add or remove some).
    go->GetComponents<Behaviour>(mNotified);
    for (Behaviour* b : mNotified) {
        if (!b->isActiveAndEnabled() || !other->IsAlive()) continue;
        if (enter)
            b->OnTriggerEnter(other);
        else
            b->OnTriggerExit(other);
    }
}

void PhysicsWorld::PairWith(const Entry& t, const Entry& q) {
    if (q.order == t.order) return;
    if (t.minX > q.maxX || t.maxX < q.minX || t.minY > q.maxY || t.maxY < q.minY || t.minZ > q.maxZ ||
        t.maxZ < q.minZ)
        return;
    // Two triggers pair once, from the one registered first.
    if (q.trigger && q.order < t.order) return;
    if (q.box->gameObject() == t.box->gameObject() || !q.box->IsQueryable()) return;
    // The trigger first; of two triggers, the one registered first.
    if (!Overlap(*t.box, *q.box)) return;
    const std::uint64_t ia = t.box->InstanceId(), ib = q.box->InstanceId();
    mNow.push_back(Pair{Ref<BoxCollider>(t.box), Ref<BoxCollider>(q.box), t.order, q.order, std::min(ia, ib),
                        std::max(ia, ib)});
}

void PhysicsWorld::CollectTouching() {
    Sync();
    mNow.clear();
    // Only pairs with a trigger count, and a road has a few: each looks for what it touches.
    for (const std::uint32_t order : mTriggers) {
        const std::uint32_t at = mEntryOf[order];
        const Entry& t = (at & kLong) ? mLong[at & ~kLong] : mEntries[at];
        if (!t.box->IsQueryable()) continue;
        auto it = std::lower_bound(mEntries.begin(), mEntries.end(), t.minZ - mMaxSpanZ,
                                   [](const Entry& e, float z) { return e.minZ < z; });
        for (; it != mEntries.end() && it->minZ <= t.maxZ; ++it) PairWith(t, *it);
        for (const Entry& q : mLong) PairWith(t, q);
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
