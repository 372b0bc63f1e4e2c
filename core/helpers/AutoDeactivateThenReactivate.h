#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace vd {

// Each time its object is enabled: hides the target, then brings it back after a wait in real
// time (so also during a pause). A wait cut short by disabling leaves the target hidden.
class AutoDeactivateThenReactivate : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> targetObject;
    float delay = 3.0f;

    void OnEnable() override;
};

}  // namespace vd
