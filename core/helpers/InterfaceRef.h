#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace vd {

// A weak handle to an interface implemented by a scene object: empty once that object is
// destroyed, like engine::Ref. An implementation that is not a scene object is held plainly
// (a process-wide service lives for good).
template <typename I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    explicit InterfaceRef(I* face) : mFace(face) {
        if (const auto* object = dynamic_cast<const engine::Object*>(face)) {
            mControl = object->Control();
            mTracked = true;
        }
    }

    I* get() const {
        if (!mFace) return nullptr;
        if (mTracked && !(mControl && mControl->object)) return nullptr;
        return mFace;
    }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = InterfaceRef(); }

private:
    I* mFace = nullptr;
    std::shared_ptr<engine::ObjectControl> mControl;
    bool mTracked = false;
};

}  // namespace vd

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"

namespace vd {

// The first component of an active object in the loaded scenes that implements I (scene order,
// then creation order), or none.
template <typename I>
I* FindInterface() {
    for (auto& scene : engine::Engine::Current().SceneList())
        for (auto& go : scene->objects) {
            if (go->IsDestroyed() || !go->activeInHierarchy()) continue;
            for (const auto& component : go->Components())
                if (auto* face = dynamic_cast<I*>(component.get())) return face;
        }
    return nullptr;
}

}  // namespace vd
