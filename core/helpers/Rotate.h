#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace vd {

// Spins its object about the vertical axis at 100 degrees per second of game time.
class Rotate : public engine::Behaviour {
public:
    engine::Vector3 angle;

    void Start() override;
    void Update() override;
};

}  // namespace vd
