#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

// A component of the owner's own object, found once and then kept; looked for again only while
// there is none. A copy starts empty, so a cloned owner finds its own object's component.
template <typename T>
class SiblingRef {
public:
    SiblingRef() = default;
    SiblingRef(const SiblingRef&) {}
    SiblingRef& operator=(const SiblingRef&) {
        mRef.reset();
        return *this;
    }

    T* Get(const Component& owner) const {
        if (T* found = mRef.get()) return found;
        T* found = owner.GetComponent<T>();
        mRef = Ref<T>(found);
        return found;
    }

private:
    mutable Ref<T> mRef;
};

}  // namespace engine::ui
