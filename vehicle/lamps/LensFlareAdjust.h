#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace vd {

// A lamp whose flares the environment adjusts after each frame (traffic lamps, the player's
// lamps).
class ILensFlareAdjust {
public:
    virtual ~ILensFlareAdjust() = default;
    virtual bool AdjustmentEnabled() const = 0;
    virtual void SetAdjustmentEnabled(bool enabled) = 0;
    virtual void AdjustBrightness() = 0;
};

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
