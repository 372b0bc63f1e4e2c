#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace vd {

// Each time its object is enabled: hides the target for 3 s of game time, then shows it again.
class DeActiveAndActive : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ObjectTarget;

    void OnEnable() override;
};

}  // namespace vd
