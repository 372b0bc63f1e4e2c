#pragma once

#include <mutex>

#include "engine/core/Lifetime.h"

namespace vd {

// Base of the service managers. Instance runs under a per-class lock, keeps the object across
// scene loads, and returns nothing from the moment any object of the class is destroyed (at quit
// or earlier) for the rest of the process. Overrides of OnDestroy must call this one.
template <typename T>
class SDKSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (applicationIsQuitting) return nullptr;
        std::lock_guard lock(_lock);
        if (!_instance) {
            _instance = engine::FindObjectOfType<T>();
            if (engine::CountObjectsOfType<T>() < 2) {
                if (!_instance) {
                    auto* go = engine::GameObject::Create("(singleton) " + engine::FullTypeName<T>());
                    _instance = go->template AddComponent<T>();
                    engine::DontDestroyOnLoad(go);
                } else {
                    engine::DontDestroyOnLoad(_instance->gameObject());
                }
            }
        }
        return _instance.get();
    }
    static bool IsDestroyed() { return !_instance; }

    virtual void Init() {}
    void OnDestroy() override { applicationIsQuitting = true; }

    // Tests run many engines in one process; a real process never clears the flag.
    static void ResetForTesting() {
        applicationIsQuitting = false;
        _instance.reset();
    }

private:
    static inline engine::Ref<T> _instance;
    // Recursive: the component's Awake runs inside the lock and may ask for Instance itself.
    static inline std::recursive_mutex _lock;
    static inline bool applicationIsQuitting = false;
};

}  // namespace vd
