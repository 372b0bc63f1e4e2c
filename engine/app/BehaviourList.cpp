/*
 * Keeps behaviours in a vector and each one's position in its own slot record, so joining, leaving
 * and lookup need no search. The two sides must change together.
 */
#include "engine/app/BehaviourList.h"

#include "engine/core/Behaviour.h"

namespace engine {

void BehaviourList::Add(Behaviour* behaviour) {
    std::uint32_t& slot = behaviour->mSlots[mId];
    if (slot != kNoSlot) return;
    slot = static_cast<std::uint32_t>(mItems.size());
    mItems.push_back(behaviour);
}

void BehaviourList::Remove(Behaviour* behaviour) {
    std::uint32_t& slot = behaviour->mSlots[mId];
    if (slot == kNoSlot) return;
    // Blanked rather than erased, so a pass indexing the list keeps its place.
    mItems[slot] = nullptr;
    slot = kNoSlot;
    mHoles = true;
}

bool BehaviourList::Contains(const Behaviour* behaviour) const {
    return behaviour->mSlots[mId] != kNoSlot;
}

void BehaviourList::Compact() {
    if (!mHoles) return;
    mHoles = false;
    std::size_t out = 0;
    for (Behaviour* b : mItems) {
        if (!b) continue;
        // From [A, gap, C], C moves from slot 2 to 1.
        b->mSlots[mId] = static_cast<std::uint32_t>(out);
        mItems[out++] = b;
    }
    mItems.resize(out);
}

void BehaviourList::Clear() {
    for (Behaviour* b : mItems)
        if (b) b->mSlots[mId] = kNoSlot;
    mItems.clear();
    mHoles = false;
}

}  // namespace engine
