#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vd::testing {

// A component to run timing routines on, with optional per-frame hooks.
class TimingHost : public engine::Behaviour {
public:
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }

    static TimingHost* Create(const std::string& name = "Host") {
        return engine::GameObject::Create(name)->AddComponent<TimingHost>();
    }
};

}  // namespace vd::testing
