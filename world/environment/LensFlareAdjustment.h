#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "vehicle/lamps/ILensFlareAdjust.h"

namespace engine {
class LensFlare;
class Transform;
}  // namespace engine

namespace vd {

// A scenery flare that dims with the distance to the camera: brightness = 2 / sqrt(D) times its
// initial brightness, D clamped to [3, 1000] m.
class LensFlareAdjustment : public engine::Behaviour, public ILensFlareAdjust {
public:
    LensFlareAdjustment() = default;
    LensFlareAdjustment(const LensFlareAdjustment& other) = default;

    float mDistanceMultiplier = 1.0f;
    float mInitialBrightness = 1.0f;
    engine::Ref<engine::LensFlare> mLensFlare;  // this object's own flare when unset

    bool AdjustmentEnabled() const override { return mAdjustmentEnabled; }
    void SetAdjustmentEnabled(bool enabled) override { mAdjustmentEnabled = enabled; }
    void AdjustBrightness() override;
    float CheckDistance();

    void Awake() override;
    void Start() override;
    void OnEnable() override { mAdjustmentEnabled = true; }
    void OnDisable() override { mAdjustmentEnabled = false; }
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool mAdjustmentEnabled = false;
    engine::Ref<engine::Transform> mCamera;
};

}  // namespace vd
