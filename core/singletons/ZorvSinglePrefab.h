#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace vd {

// As ZorvSingleManager, but a missing instance is made from the object template whose resource
// path is the class's short name.
template <typename T>
class ZorvSinglePrefab : public engine::Behaviour {
public:
    static T* Instance() {
        if (auto* live = _instance.get()) return live;
        _instance = engine::FindObjectOfType<T>();
        if (_instance) return _instance.get();
        const std::string& path = engine::ShortTypeName<T>();
        engine::GameObject* copy = engine::Resources::Instantiate(path);
        T* component = copy ? copy->template GetComponent<T>() : nullptr;
        if (!component) {
            engine::Log::Error("The object template '" + path + "' is missing or has no " + path);
            if (copy) engine::Destroy(copy);
            return nullptr;
        }
        copy->SetName(component->TypeName());
        _instance = component;
        return component;
    }
    static bool IsDestroyed() { return !_instance; }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace vd
