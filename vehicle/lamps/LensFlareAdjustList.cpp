#include "vehicle/lamps/LensFlareAdjustList.h"

#include <algorithm>

namespace vd {

namespace {
// Passes under way: while one walks the list by index, entries are only appended or emptied.
int sWalking = 0;

void DropDead(std::vector<engine::Ref<ILensFlareAdjust>>& entries) {
    if (sWalking == 0) std::erase_if(entries, [](const auto& e) { return !e; });
}
}  // namespace

std::vector<engine::Ref<ILensFlareAdjust>>& LensFlareAdjustList::Entries() {
    static std::vector<engine::Ref<ILensFlareAdjust>> sEntries;
    return sEntries;
}

void LensFlareAdjustList::Register(engine::Ref<ILensFlareAdjust> adjuster) {
    if (!adjuster) return;
    auto& entries = Entries();
    DropDead(entries);
    const ILensFlareAdjust* raw = adjuster.get();
    if (std::none_of(entries.begin(), entries.end(), [raw](const auto& e) { return e.get() == raw; }))
        entries.push_back(std::move(adjuster));
}

void LensFlareAdjustList::Unregister(const ILensFlareAdjust* adjuster) {
    auto& entries = Entries();
    for (auto& e : entries)
        if (e.get() == adjuster) e.reset();
    DropDead(entries);
}

void LensFlareAdjustList::ForEach(const std::function<void(ILensFlareAdjust&)>& action) {
    auto& entries = Entries();
    // Walked by index, without a copy (this runs every frame): an adjuster an action registers
    // waits for the next pass, one it removes or destroys is skipped, and the dead are dropped
    // once the pass is over.
    const std::size_t count = entries.size();
    ++sWalking;
    try {
        for (std::size_t i = 0; i < count && i < entries.size(); ++i)
            if (ILensFlareAdjust* live = entries[i].get()) action(*live);
    } catch (...) {
        --sWalking;
        throw;
    }
    --sWalking;
    DropDead(entries);
}

int LensFlareAdjustList::Count() {
    auto& entries = Entries();
    DropDead(entries);
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.get() != nullptr; }));
}

void LensFlareAdjustList::Clear() {
    auto& entries = Entries();
    if (sWalking == 0) {
        entries.clear();
        return;
    }
    for (auto& e : entries) e.reset();
}

}  // namespace vd
