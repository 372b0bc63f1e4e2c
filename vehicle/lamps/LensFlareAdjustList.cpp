#include "vehicle/lamps/LensFlareAdjustList.h"

#include <algorithm>

namespace vd {

std::vector<engine::Ref<ILensFlareAdjust>>& LensFlareAdjustList::Entries() {
    static std::vector<engine::Ref<ILensFlareAdjust>> sEntries;
    return sEntries;
}

void LensFlareAdjustList::Register(engine::Ref<ILensFlareAdjust> adjuster) {
    if (!adjuster) return;
    auto& entries = Entries();
    std::erase_if(entries, [](const auto& e) { return !e; });
    const ILensFlareAdjust* raw = adjuster.get();
    if (std::none_of(entries.begin(), entries.end(), [raw](const auto& e) { return e.get() == raw; }))
        entries.push_back(std::move(adjuster));
}

void LensFlareAdjustList::Unregister(const ILensFlareAdjust* adjuster) {
    std::erase_if(Entries(), [adjuster](const auto& e) { return !e || e.get() == adjuster; });
}

void LensFlareAdjustList::ForEach(const std::function<void(ILensFlareAdjust&)>& action) {
    auto& entries = Entries();
    std::erase_if(entries, [](const auto& e) { return !e; });
    // A copy: an action may register or destroy adjusters.
    const auto snapshot = entries;
    for (const auto& entry : snapshot)
        if (ILensFlareAdjust* live = entry.get()) action(*live);
}

int LensFlareAdjustList::Count() {
    auto& entries = Entries();
    std::erase_if(entries, [](const auto& e) { return !e; });
    return static_cast<int>(entries.size());
}

void LensFlareAdjustList::Clear() { Entries().clear(); }

}  // namespace vd
