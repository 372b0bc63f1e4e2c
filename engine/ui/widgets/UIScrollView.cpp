/*
 * Scrolls a panel's content by moving the panel and shifting its clip offset the opposite way.
 * UIDragScrollView forwards touches to Press and Drag; Drag moves the content and builds up
 * momentum, and after release LateUpdate spends that momentum and starts the spring back if
 * needed. ConstrainOffset computes the correction from the window and the widget bounds, and
 * RestrictWithinBounds applies it. mPressed gates the phases: Drag works only while it is set,
 * LateUpdate only while it is clear.
 */
#include "engine/ui/widgets/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/tween/SpringPanel.h"
#include "engine/ui/events/UICamera.h"
#include "engine/ui/widgets/UIDragScrollView.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine::ui {

namespace {
constexpr float kRestoreStrength = 13;
}

UIPanel* UIScrollView::panel() const {
    return GetComponent<UIPanel>();
}

bool UIScrollView::canMoveHorizontally() const {
    return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.x != 0);
}

bool UIScrollView::canMoveVertically() const {
    return movement == Movement::Vertical || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.y != 0);
}

Bounds UIScrollView::bounds() const {
    Bounds b{};
    bool any = false;
    Vector3 lo, hi;
    // Disabled widgets are skipped, so they neither extend the scroll range nor hold the content
    // in place. Widget corners are taken in this transform's space, the same space as the panel's
    // clip region, which lets ConstrainOffset compare the two directly.
    for (auto* w : gameObject()->GetComponentsInChildren<UIWidget>()) {
        if (!w->enabled()) continue;
        for (const auto& p : w->CornersIn(transform())) {
            if (!any) {
                lo = hi = p;
                any = true;
            }
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
    }
    if (any) {
        b.center = (lo + hi) * 0.5f;
        b.extents = (hi - lo) * 0.5f;
    }
    return b;
}

Vector3 UIScrollView::ConstrainOffset() const {
    UIPanel* p = panel();
    if (!p) return {0, 0, 0};
    const Vector4 view = p->finalClipRegion();
    const Vector2 soft = p->clipping == Clipping::SoftClip ? p->clipSoftness : Vector2{0, 0};
    const Bounds b = bounds();
    const Vector3 cmin = b.min(), cmax = b.max();
    auto axis = [](float viewMin, float viewMax, float cMin, float cMax, bool leadingIsMin) {
        // Content larger than the window may rest anywhere that leaves no gap. In a window from
        // -100 to 100, content from -80 to 220 has a gap on the left and gets -20, while content
        // from -250 to 50 gets 50.
        if (cMax - cMin > viewMax - viewMin) {
            if (cMin > viewMin) return viewMin - cMin;
            if (cMax < viewMax) return viewMax - cMax;
            return 0.0f;
        }
        // Content that fits sits at the start of the window: left edge, or top edge.
        return leadingIsMin ? viewMin - cMin : viewMax - cMax;
    };
    Vector3 off{0, 0, 0};
    if (canMoveHorizontally())
        off.x = axis(view.x - view.z * 0.5f + soft.x, view.x + view.z * 0.5f - soft.x, cmin.x, cmax.x, true);
    if (canMoveVertically())
        off.y = axis(view.y - view.w * 0.5f + soft.y, view.y + view.w * 0.5f - soft.y, cmin.y, cmax.y, false);
    return off;
}

void UIScrollView::MoveRelative(const Vector3& relative) {
    Transform* t = transform();
    t->SetLocalPosition(t->localPosition() + relative);
    if (UIPanel* p = panel()) {
        // Both changes must stay together: a move of 10 lowers the offset by 10, so the window
        // keeps its place in the parent while the content moves.
        p->clipOffset.x -= relative.x;
        p->clipOffset.y -= relative.y;
    }
}

void UIScrollView::MoveAbsolute(const Vector3& absolute) {
    MoveRelative(transform()->InverseTransformVector(absolute));
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
    const Vector3 off = ConstrainOffset();
    // Corrections shorter than 0.1 units count as already inside, so tiny rounding differences do
    // not start a spring.
    if (off.sqrMagnitude() < 0.01f) return false;
    // Leftover momentum would make LateUpdate move the panel against the correction.
    mMomentum = {0, 0, 0};
    if (instant) {
        SpringPanel::Stop(gameObject());
        MoveRelative(off);
    } else {
        SpringPanel::Begin(gameObject(), transform()->localPosition() + off, kRestoreStrength);
    }
    return true;
}

void UIScrollView::ResetPosition() {
    UIPanel* p = panel();
    if (!p) return;
    // A spring still running would pull the panel away from the reset position, so it is stopped
    // before the move.
    SpringPanel::Stop(gameObject());
    mMomentum = {0, 0, 0};
    const Vector4 view = p->finalClipRegion();
    const Bounds b = bounds();
    Vector3 off{0, 0, 0};
    if (canMoveHorizontally()) off.x = (view.x - view.z * 0.5f) - b.min().x;
    if (canMoveVertically()) off.y = (view.y + view.w * 0.5f) - b.max().y;
    MoveRelative(off);
}

void UIScrollView::Press(bool pressed) {
    if (!isActiveAndEnabled()) return;
    if (pressed) {
        if (disableDragIfFits) {
            UIPanel* p = panel();
            const Bounds b = bounds();
            const Vector2 view = p ? p->GetViewSize() : Vector2{0, 0};
            const bool fits = (!canMoveHorizontally() || b.size().x <= view.x) &&
                              (!canMoveVertically() || b.size().y <= view.y);
            // Leaving before mPressed is set makes the following Drag calls and the release do
            // nothing as well. An axis that cannot move is ignored in the test.
            if (fits) return;
        }
        // A new touch catches content that is still springing or coasting.
        SpringPanel::Stop(gameObject());
        mMomentum = {0, 0, 0};
        mPressed = true;
        mDragStarted = false;
        return;
    }
    if (!mPressed) return;
    // Both flags are cleared before the callback runs, so an onDragFinished listener already sees
    // isDragging() as false.
    mPressed = false;
    const bool wasDragging = mDragStarted;
    mDragStarted = false;
    if (wasDragging) onDragFinished.Execute();
    if (dragEffect == DragEffect::None) mMomentum = {0, 0, 0};
    // A slow release is corrected here. At a speed of 1 unit per second or more, the content is
    // left to LateUpdate, which checks the limits while coasting.
    if (restrictWithinPanel && mMomentum.sqrMagnitude() < 1.0f)
        RestrictWithinBounds(dragEffect == DragEffect::None);
    mMoving = mMomentum.sqrMagnitude() >= 1.0f;
}

void UIScrollView::Drag(const Vector2& screenDelta) {
    if (!mPressed || !isActiveAndEnabled()) return;
    if (!mDragStarted) {
        mDragStarted = true;
        onDragStarted.Execute();
    }
    UICamera* cam = UICamera::current();
    Vector3 world = cam ? cam->ScreenToWorldPoint(screenDelta) - cam->ScreenToWorldPoint({0, 0})
                        : Vector3{screenDelta.x, screenDelta.y, 0};
    // The panel's local position is expressed in its parent's space, so the world delta is
    // converted there and not into the panel's own space.
    Vector3 local = transform()->parent() ? transform()->parent()->InverseTransformVector(world) : world;
    local.z = 0;
    if (movement == Movement::Horizontal) local.y = 0;
    if (movement == Movement::Vertical) local.x = 0;
    if (movement == Movement::Custom) local = {local.x * customMovement.x, local.y * customMovement.y, 0};
    MoveRelative(local);
    // Only MomentumAndSpring lets the finger pull content past the edge; the other effects clamp
    // on each drag. This must precede the momentum update, because a correction clears mMomentum.
    if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring) RestrictWithinBounds(true);
    if (dragEffect != DragEffect::None) {
        // Velocity in units per second, smoothed over the last drags.
        const float dt = std::max(Time::unscaledDeltaTime(), 1e-3f);
        // With momentumAmount 35 the factor is 1 / dt: a drag of 10 units in 0.02 s gives 500
        // units per second, and blending from rest stores 335. The lower limit on dt prevents
        // division by zero.
        const Vector3 v = local * (momentumAmount / 35.0f / dt);
        mMomentum = Vector3::LerpUnclamped(mMomentum, v, 0.67f);
    }
}

void UIScrollView::LateUpdate() {
    if (mPressed || dragEffect == DragEffect::None) return;
    if (mMomentum.sqrMagnitude() < 1.0f) {
        // mMoving makes onStoppedMoving fire once per coast rather than on each idle frame. The
        // event comes when coasting ends, even if a spring has just been started.
        if (mMoving) {
            mMoving = false;
            mMomentum = {0, 0, 0};
            if (restrictWithinPanel) RestrictWithinBounds(false);
            onStoppedMoving.Execute();
        }
        return;
    }
    mMoving = true;
    const float dt = Time::unscaledDeltaTime();
    MoveRelative(mMomentum * dt);
    // The exponential makes the decay depend on elapsed time and not on frame count: after 0.1 s
    // about 41 percent of the speed is left, in however many frames.
    mMomentum = mMomentum * std::exp(-9.0f * dt);
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring && ConstrainOffset().sqrMagnitude() > 0.01f) {
        // Ran past the end: spring back instead of coasting on.
        mMomentum = {0, 0, 0};
        mMoving = false;
        RestrictWithinBounds(false);
        onStoppedMoving.Execute();
    }
}

// ---- UIDragScrollView ----

UIScrollView* UIDragScrollView::View() {
    // The search begins at the parent, so a scroll view on this same object is not picked up by
    // it. A found or preassigned view is kept; while there is none, each press or drag searches
    // again.
    if (!scrollView && transform() && transform()->parent())
        scrollView = transform()->parent()->gameObject()->GetComponentInParent<UIScrollView>();
    return scrollView.get();
}

void UIDragScrollView::Start() {
    View();
}

void UIDragScrollView::OnPress(bool pressed) {
    if (UIScrollView* v = View()) v->Press(pressed);
}

void UIDragScrollView::OnDrag(const Vector2& delta) {
    if (UIScrollView* v = View()) v->Drag(delta);
}

void UIDragScrollView::OnCloned(const CloneMap& map) {
    map.Remap(scrollView);
}

}  // namespace engine::ui
