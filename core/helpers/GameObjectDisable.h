#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vd {

// Lets a scene binding (an animation event, say) switch its own object off.
class GameObjectDisable : public engine::Behaviour {
public:
    void Start() override { gameObject()->SetActive(true); }
    void Disable() { gameObject()->SetActive(false); }
};

}  // namespace vd
