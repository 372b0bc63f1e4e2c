/*
 * Shows and hides a widget by sliding it between its start position and that position plus
 * HideOffset. The constructors record the start position in the core, and both directions compute
 * their end points from it at the time of the call. The short Show and Hide fill in default times
 * and pass on to the long ones, which ask the base class's gate for the widget before they change
 * any state.
 */
#include "core/ui/PositionAnimatedEnable.h"

#include <utility>

#include "core/ui/TweenedPositionTransition.h"
#include "engine/core/GameObject.h"

namespace vd {

PositionAnimatedEnable::PositionAnimatedEnable(engine::ui::UIRect* widget)
    : AnimatedEnable(widget) {
    // The position at construction counts as the shown one, so the widget has to be in its final
    // place by then.
    if (widget) mCore->mStartPosition = widget->transform()->localPosition();
}

PositionAnimatedEnable::PositionAnimatedEnable(engine::ui::UIRect* widget, float duration,
                                               float delay)
    : PositionAnimatedEnable(widget) {
    Duration = duration;
    Delay = delay;
}

PositionAnimatedEnable::PositionAnimatedEnable(engine::ui::UIRect* widget, float duration,
                                               float delay, const engine::Vector3& hideOffset)
    : PositionAnimatedEnable(widget, duration, delay) {
    HideOffset = hideOffset;
}

PositionAnimatedEnable::PositionAnimatedEnable(engine::ui::UIRect* widget,
                                               const engine::Vector3& hideOffset)
    : PositionAnimatedEnable(widget) {
    HideOffset = hideOffset;
}

PositionAnimatedEnable::PositionAnimatedEnable(const PositionAnimatedEnable& other)
    : AnimatedEnable(other), HideOffset(other.HideOffset) {
    if (other.mCore) mCore->mStartPosition = other.mCore->mStartPosition;
}

PositionAnimatedEnable& PositionAnimatedEnable::operator=(const PositionAnimatedEnable& other) {
    // The temporary selects the move assignment; with only this operator available, the line would
    // call itself without end.
    if (this != &other) *this = PositionAnimatedEnable(other);
    return *this;
}

void PositionAnimatedEnable::Show(std::function<void()> onComplete) {
    UseDefaultTimes();
    Show(Duration, Delay, std::move(onComplete), {}, 0, true);
}

void PositionAnimatedEnable::Hide(std::function<void()> onComplete) {
    UseDefaultTimes();
    Hide(Duration, Delay, std::move(onComplete), {}, 0, true);
}

// Shifts both ends of the slide, and repeated calls add up. With a start of (0, 0, 0), a
// HideOffset of (0, -200, 0) and an extra (50, 0, 0), it shows at (50, 0, 0) and hides to (50,
// -200, 0).
void PositionAnimatedEnable::SetExtraOffset(const engine::Vector3& offset) {
    if (mCore) mCore->mStartPosition = mCore->mStartPosition + offset;
}

void PositionAnimatedEnable::Show(float duration, float delay, std::function<void()> onComplete,
                                  std::function<void()> onStart, int type, bool isLocal) {
    engine::ui::UIRect* widget = ShowGate(onComplete, WhenAlready::kReport);
    if (!widget) return;
    Core& core = *mCore;
    // Both marks are set before activation, so enable hooks already find the widget showing.
    core.mShowing = true;
    core.mHiding = false;
    widget->gameObject()->SetActive(true);
    widget = Rect();  // enable hooks may have destroyed it
    if (!widget) return;
    // Each show starts from the hidden place, wherever the widget was left before.
    widget->transform()->SetLocalPosition(core.mStartPosition + HideOffset);
    TweenedPositionTransition(widget, core.mStartPosition, duration, delay,
                              ShowDone(std::move(onComplete)), std::move(onStart), type, isLocal);
}

void PositionAnimatedEnable::Hide(float duration, float delay, std::function<void()> onComplete,
                                  std::function<void()> /*onStart*/, int type, bool isLocal) {
    engine::ui::UIRect* widget = HideGate(onComplete, WhenAlready::kReport);
    if (!widget) return;
    Core& core = *mCore;
    core.mShowing = false;
    core.mHiding = true;
    TweenedPositionTransition(widget, core.mStartPosition + HideOffset, duration, delay,
                              HideDone(std::move(onComplete)), {}, type, isLocal);
}

}  // namespace vd
