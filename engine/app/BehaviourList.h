#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

// Behaviours in the order they joined, for one kind of engine call. Each behaviour remembers its
// slot, so leaving clears that slot instead of searching; the gaps close in Compact, which keeps
// the order. Passes index the list and skip empty slots.
class BehaviourList {
public:
    static constexpr std::uint32_t kNoSlot = ~0u;

    // `id` picks the behaviour's slot record for this list (below Behaviour::kListCount).
    explicit BehaviourList(int id) : mId(id) {}

    void Add(Behaviour* behaviour);
    void Remove(Behaviour* behaviour);
    bool Contains(const Behaviour* behaviour) const;
    // Closes the gaps left by removals; slots are renumbered.
    void Compact();
    void Clear();

    std::size_t size() const { return mItems.size(); }
    Behaviour* operator[](std::size_t i) const { return mItems[i]; }
    const std::vector<Behaviour*>& items() const { return mItems; }

private:
    std::vector<Behaviour*> mItems;
    int mId;
    bool mHoles = false;
};

}  // namespace engine
