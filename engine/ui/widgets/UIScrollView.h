#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/events/EventDelegate.h"

namespace engine::ui {

class UIPanel;

// Drags the content of a clipping panel under its window. Moving the view moves the panel's
// object and shifts its clip offset back. After a release the content keeps its momentum and,
// when restricted, springs back inside the window.
class UIScrollView : public Behaviour {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted, Custom };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    UIScrollView() = default;
    UIScrollView(const UIScrollView&) = default;

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    // No dragging while the content fits inside the window.
    bool disableDragIfFits = false;
    Vector2 customMovement{1, 0};
    float momentumAmount = 35;

    EventDelegateList onDragStarted;
    EventDelegateList onDragFinished;
    EventDelegateList onStoppedMoving;

    UIPanel* panel() const;
    bool canMoveHorizontally() const;
    bool canMoveVertically() const;
    // Bounds of the active widgets under the panel, in the panel's local space.
    Bounds bounds() const;
    bool isDragging() const { return mPressed && mDragStarted; }
    const Vector3& currentMomentum() const { return mMomentum; }

    // Moves by an offset in the panel's parent space.
    void MoveRelative(const Vector3& relative);
    // Moves by an offset in world space.
    void MoveAbsolute(const Vector3& absolute);
    // Brings the content back inside the window: at once, or by a spring. True when it had
    // to move.
    bool RestrictWithinBounds(bool instant);
    // The offset (panel local) that would bring the content inside the window.
    Vector3 ConstrainOffset() const;
    // Back to the start of the content (left or top edge at the window's edge).
    void ResetPosition();

    // Touch forwarding from the items (UIDragScrollView).
    void Press(bool pressed);
    void Drag(const Vector2& screenDelta);

    void LateUpdate() override;

private:
    bool mPressed = false;
    bool mDragStarted = false;
    bool mMoving = false;
    Vector3 mMomentum{0, 0, 0};
};

}  // namespace engine::ui
