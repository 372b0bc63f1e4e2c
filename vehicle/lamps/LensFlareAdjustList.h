#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "vehicle/lamps/ILensFlareAdjust.h"

namespace vd {

// The environment's list of flare adjusters. Entries are weak: a destroyed adjuster reads as
// absent and is dropped, never called. Registering one already listed keeps one entry.
class LensFlareAdjustList {
public:
    static void Register(engine::Ref<ILensFlareAdjust> adjuster);
    static void Unregister(const ILensFlareAdjust* adjuster);
    // Calls the action for every live entry, dropping dead ones on the way.
    static void ForEach(const std::function<void(ILensFlareAdjust&)>& action);
    static int Count();  // live entries
    static void Clear();

private:
    static std::vector<engine::Ref<ILensFlareAdjust>>& Entries();
};

}  // namespace vd
