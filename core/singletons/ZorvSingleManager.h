#pragma once

#include "engine/core/Lifetime.h"

namespace vd {

// Base of the scene managers. Instance: the cached object while it lives, else the first active
// one in the loaded scenes, else a new object carrying the component, named after its class.
// Belongs to its scene unless the manager itself asks to survive loads.
template <typename T>
class ZorvSingleManager : public engine::Behaviour {
public:
    static T* Instance() {
        if (auto* live = _instance.get()) return live;
        _instance = engine::FindObjectOfType<T>();
        if (!_instance) {
            auto* go = engine::GameObject::Create(engine::ShortTypeName<T>());
            T* component = go->template AddComponent<T>();
            go->SetName(component->TypeName());
            _instance = component;
        }
        return _instance.get();
    }
    static bool IsDestroyed() { return !_instance; }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace vd
