#pragma once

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

}  // namespace vd
