#pragma once

#include "engine/math/Vector2.h"

namespace engine::ui {

// Touch events a UI camera delivers to the components of the object under a touch (the object
// must have a UIBoxCollider). A component takes them by deriving from this as well as from its
// component base; disabled behaviours get nothing. The touch position is
// UICamera::lastTouchPosition().
class UIEventReceiver {
public:
    virtual ~UIEventReceiver() = default;

    virtual void OnPress(bool /*pressed*/) {}
    // Press and release over the same object without dragging beyond the click threshold.
    virtual void OnClick() {}
    virtual void OnHover(bool /*over*/) {}
    virtual void OnSelect(bool /*selected*/) {}
    virtual void OnDragStart() {}
    // Movement since the last drag event, in screen pixels.
    virtual void OnDrag(const Vector2& /*delta*/) {}
    virtual void OnDragEnd() {}
};

}  // namespace engine::ui
