#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace vd {

// Hides an effect object of the car while the inside camera (mode 3) is chosen.
class SideParticleEnableDisable : public engine::Behaviour {
public:
    static constexpr int kInsideCamera = 3;

    SideParticleEnableDisable() = default;
    SideParticleEnableDisable(const SideParticleEnableDisable& other) = default;

    engine::Ref<engine::Transform> EnableDisableObject;

    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace vd
