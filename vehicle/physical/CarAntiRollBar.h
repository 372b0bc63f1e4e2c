#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class WheelCollider;
}

namespace vd {

// Pushes each axle's two wheels toward the same suspension travel, against body roll.
class CarAntiRollBar : public engine::Behaviour {
public:
    CarAntiRollBar() = default;
    CarAntiRollBar(const CarAntiRollBar& other)
        : engine::Behaviour(other),
          WheelFL(other.WheelFL), WheelFR(other.WheelFR), WheelRL(other.WheelRL), WheelRR(other.WheelRR),
          AntiRoll(other.AntiRoll), Correction(other.Correction) {}

    engine::Ref<engine::WheelCollider> WheelFL, WheelFR, WheelRL, WheelRR;
    float AntiRoll = 1000;
    float Correction = 1;

    // A wheel's travel: 0 fully compressed, 1 fully extended (and in the air).
    static float Travel(const engine::WheelCollider& wheel);

    void FixedUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Axle(engine::WheelCollider* left, engine::WheelCollider* right);
};

}  // namespace vd
