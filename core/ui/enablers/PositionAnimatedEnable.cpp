/*
 * Slides a widget between its resting place and that place plus HideOffset, switching its object
 * on before the slide in and off after the slide out. The short forms fill in unset times and
 * forward to the long ones, which pass a gate, set the marks and start a transition whose
 * completion clears its own mark. The transition is not stored, so this class has no cancel; only
 * the shared core links it back to the enabler.
 */
#include "core/ui/enablers/PositionAnimatedEnable.h"

#include <utility>

#include "core/ui/transitions/TweenedPositionTransition.h"
#include "engine/core/GameObject.h"

namespace vd {

PositionAnimatedEnable::PositionAnimatedEnable(engine::ui::UIRect* widget)
    : AnimatedEnable(widget) {
    // Read once, in local space, so the widget should be at its resting place when the enabler is
    // made.
    if (widget) mCore->startPosition = widget->transform()->localPosition();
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
    if (other.mCore) mCore->startPosition = other.mCore->startPosition;
}

PositionAnimatedEnable& PositionAnimatedEnable::operator=(const PositionAnimatedEnable& other) {
    // Goes through a copy so that this enabler ends up with its own idle core; an animation
    // already running keeps the old core.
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

void PositionAnimatedEnable::SetExtraOffset(const engine::Vector3& offset) {
    // Offsets add up: two calls with (0, 10, 0) raise the resting place by 20. The widget itself
    // is not moved here.
    if (mCore) mCore->startPosition = mCore->startPosition + offset;
}

void PositionAnimatedEnable::Show(float duration, float delay, std::function<void()> onComplete,
                                  std::function<void()> onStart, int type, bool isLocal) {
    engine::ui::UIRect* widget = ShowGate(onComplete, WhenAlready::kReport);
    if (!widget) return;
    Core& core = *mCore;
    // Marked before activation, so enable hooks that ask Showing() already get true.
    core.showing = true;
    core.hiding = false;
    widget->gameObject()->SetActive(true);
    widget = Rect();  // enable hooks may have destroyed it
    if (!widget) return;
    // The slide only receives a target, so its origin is set first. A start of (100, 50, 0) with
    // the default offset begins at (-1900, 50, 0).
    widget->transform()->SetLocalPosition(core.startPosition + HideOffset);
    TweenedPositionTransition(widget, core.startPosition, duration, delay,
                              ShowDone(std::move(onComplete)), std::move(onStart), type, isLocal);
}

void PositionAnimatedEnable::Hide(float duration, float delay, std::function<void()> onComplete,
                                  std::function<void()> /*onStart*/, int type, bool isLocal) {
    engine::ui::UIRect* widget = HideGate(onComplete, WhenAlready::kReport);
    if (!widget) return;
    Core& core = *mCore;
    core.showing = false;
    core.hiding = true;
    // No origin is set: the widget leaves from wherever it is, even partway through a show.
    TweenedPositionTransition(widget, core.startPosition + HideOffset, duration, delay,
                              HideDone(std::move(onComplete)), {}, type, isLocal);
}

}  // namespace vd
