#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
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

    // A box longer than this along z (a road piece's surface or barrier) is kept out of the
    // sweep: a search by z would otherwise have to start that far back for every query.
    static constexpr float kLongZ = 64.0f;

    // A registered box's world bounds, the same grown by a margin for the coarse ray test, what
    // the queries ask of it first (its layer as a mask bit, whether it is a trigger), and its
    // place in Colliders(). The bounds were taken with `transform` at `version`: while it stays
    // there and nothing of the box is written, they hold.
    struct Entry {
        float minX, minY, minZ, maxX, maxY, maxZ;
        float padMin[3], padMax[3];
        std::uint32_t order;
        std::uint32_t layerBit;
        bool trigger;
        BoxCollider* box;
        const Transform* transform;
        std::uint64_t version;
    };
    // Brings the bounds of every moved or reshaped box up to date: one comparison when nothing
    // changed since the last call; the boxes the move journal names when only transforms moved.
    void Sync();
    // The boxes no longer than kLongZ, sorted by minZ; valid after Sync. Dead boxes are left out.
    const std::vector<Entry>& Entries() const { return mEntries; }
    // The longer ones, in no order: every query looks at each (a road has a dozen).
    const std::vector<Entry>& LongEntries() const { return mLong; }
    // The largest z extent of an entry of Entries(), so a search by minZ can start early enough.
    float MaxSpanZ() const { return mMaxSpanZ; }

private:
    struct Pair {
        Ref<BoxCollider> a, b;
        std::uint32_t orderA, orderB;
        std::uint64_t lo, hi;  // the two instance ids, smaller first: the pair's identity
    };
    void CollectTouching();
    void Notify(BoxCollider* self, BoxCollider* other, bool enter);
    void PairWith(const Entry& trigger, const Entry& other);
    // Reads the entry's bounds again; widens span by its z extent. False when the entry no
    // longer belongs to the list it is in (long or short).
    static bool Refresh(Entry& e, float& span, bool isLong);
    // Where entries may be out of order: pairs (i - 1, i) for i in [first, last].
    struct Disorder {
        std::size_t first = ~std::size_t{0}, last = 0;
        void Note(std::size_t i) {
            first = std::min(first, i);
            last = std::max(last, i);
        }
    };
    void Rebuild();
    // Every box read again, the long ones parted from the sweep, the sweep sorted.
    void RefreshAll();
    // Re-reads the entries of the transforms the move journal names, noting where one may now
    // be out of order; false when a box crossed kLongZ (then only RefreshAll will do).
    bool RefreshJournaled(float& span, Disorder& disorder);
    bool RefreshMoved(float& span, Disorder& disorder);
    bool RefreshOne(std::uint32_t order, float& span, Disorder& disorder);
    void SortFrom(const Disorder& disorder);
    void IndexEntries();
    void SortByIdentity(const std::vector<Pair>& pairs, std::vector<std::uint32_t>& index);

    std::vector<BoxCollider*> mColliders;
    std::vector<Entry> mEntries;
    std::vector<Entry> mLong;
    bool mSetChanged = true;
    std::uint64_t mSyncedTransforms = ~0ull;
    std::uint64_t mSyncedShapes = ~0ull;
    std::uint64_t mSyncedLayers = ~0ull;
    std::uint64_t mSyncedDeaths = ~0ull;
    float mMaxSpanZ = 0;
    // Each place in Colliders(): its entry (an index into mEntries, or kLong plus one into
    // mLong, or kNoEntry), and the next place whose box shares its transform (kNoEntry for
    // none). A watched transform's tag is the first place of its boxes.
    std::vector<std::uint32_t> mEntryOf;
    std::vector<std::uint32_t> mNextOnTransform;
    static constexpr std::uint32_t kNoEntry = ~0u;
    static constexpr std::uint32_t kLong = 1u << 31;
    std::vector<std::uint32_t> mTriggers;  // the places of the trigger boxes, in order
    // The move journal as this world last left it: its epoch and how far it was read.
    std::uint64_t mJournalEpoch = ~0ull;

    // Reused every frame: nothing is allocated once the scene has settled.
    std::vector<Pair> mTouching;  // last frame's, in dispatch order
    std::vector<Pair> mNow;
    std::vector<std::uint32_t> mPrevIndex, mNowIndex;
    std::vector<char> mStill, mWas;
    std::vector<std::pair<const Transform*, std::uint32_t>> mByTransform;
    std::vector<Behaviour*> mNotified;  // the behaviours told of one trigger event
};

}  // namespace engine
