#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class LensFlare;
}

namespace vd {

// Sets a lamp flare's brightness from its distance to the main camera, five times a second,
// with a boost while braking.
class LensFlareControl : public engine::Behaviour {
public:
    static constexpr float kInterval = 0.2f;  // game seconds between updates

    LensFlareControl() = default;
    LensFlareControl(const LensFlareControl& other);

    engine::Ref<engine::LensFlare> flare;
    float strength = 1.0f;
    float extraStrength = 0.0f;

    void SetExtraFlare(bool extra);
    // (strength + extraStrength) / sqrt(distance to the main camera).
    void Recompute();

    void Start() override;

private:
    bool mOldExtra = false;
};

}  // namespace vd
