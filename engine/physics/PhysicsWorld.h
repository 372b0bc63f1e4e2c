#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class BoxCollider;
class Transform;

// Every box collider of the loaded scenes, their world bounds kept sorted along z (the road's
// direction) for ray casts and trigger tests, and the trigger pairs seen last frame.
class PhysicsWorld {
public:
    void Register(BoxCollider* box);
    void Unregister(BoxCollider* box);
    void Compact();
    void Clear();
    const std::vector<BoxCollider*>& Colliders() const { return mColliders; }

    // Trigger enter and exit for boxes whose overlap changed since the last frame. Transforms are
    // read as they are now, so moving a box by its transform is enough.
    void DispatchTriggers();

    static bool Overlap(const BoxCollider& a, const BoxCollider& b);

    // A registered box's world bounds; `order` is its place in Colliders(). The bounds were taken
    // with `transform` at `version`: while it stays there and no shape is written, they hold.
    struct Entry {
        float minX, minY, minZ, maxX, maxY, maxZ;
        std::uint32_t order;
        BoxCollider* box;
        const Transform* transform;
        std::uint64_t version;
    };
    // Brings the bounds of every moved or reshaped box up to date and keeps them sorted by minZ.
    // Costs one comparison when no transform moved and no center or size was assigned since the
    // last call, and one version check per box when only transforms moved; `always` reads every
    // box anyway (once a frame, for writes to a single component of a center or size, which
    // nothing announces).
    void Sync(bool always = false);
    // Sorted by minZ; valid after Sync. Dead boxes are left out.
    const std::vector<Entry>& Entries() const { return mEntries; }
    // The largest z extent of an entry, so a search by minZ can start early enough.
    float MaxSpanZ() const { return mMaxSpanZ; }

private:
    struct Pair {
        Ref<BoxCollider> a, b;
        std::uint32_t orderA, orderB;
        std::uint64_t lo, hi;  // the two instance ids, smaller first: the pair's identity
    };
    void CollectTouching();
    // Reads the entry's bounds again; widens span by its z extent.
    static void Refresh(Entry& e, float& span);
    // Where entries may be out of order: pairs (i - 1, i) for i in [first, last].
    struct Disorder {
        std::size_t first = ~std::size_t{0}, last = 0;
        void Note(std::size_t i) {
            first = std::min(first, i);
            last = std::max(last, i);
        }
    };
    // Re-reads the entries whose transforms the move journal names, noting where one may now be
    // out of order.
    void RefreshJournaled(float& span, Disorder& disorder);
    void SortByIdentity(const std::vector<Pair>& pairs, std::vector<std::uint32_t>& index);

    std::vector<BoxCollider*> mColliders;
    std::vector<Entry> mEntries;
    bool mSetChanged = true;
    std::uint64_t mSyncedTransforms = ~0ull;
    std::uint64_t mSyncedShapes = ~0ull;
    std::uint64_t mSyncedDeaths = ~0ull;
    float mMaxSpanZ = 0;
    // Each registered box's transform with its place in Colliders(), sorted by transform, and
    // each place's entry (kNoEntry for none): how a journaled transform finds its entries.
    std::vector<std::pair<const Transform*, std::uint32_t>> mByTransform;
    std::vector<std::uint32_t> mEntryOf;
    bool mEntryOfStale = true;
    static constexpr std::uint32_t kNoEntry = ~0u;
    // The move journal as this world last left it: its epoch and how far it was read.
    std::uint64_t mJournalEpoch = ~0ull;

    // Reused every frame: nothing is allocated once the scene has settled.
    std::vector<Pair> mTouching;  // last frame's, in dispatch order
    std::vector<Pair> mNow;
    std::vector<std::uint32_t> mPrevIndex, mNowIndex;
    std::vector<char> mStill, mWas, mQueryable;
};

}  // namespace engine
