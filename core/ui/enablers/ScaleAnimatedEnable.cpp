/*
 * Scales a widget between HideScale and (1, 1, 1), switching its object on before growing and off
 * after shrinking. The long forms of Show and Hide do the work: gate, mark, tween, then a
 * completion that fixes the final scale before clearing the mark. Each sets only its own mark and
 * leaves the other alone, so both can be set at once, and the ignore flags let a caller pass a
 * mark that is still set.
 */
#include "core/ui/enablers/ScaleAnimatedEnable.h"

#include <utility>

#include "core/ui/transitions/TweenedScaleToTransition.h"
#include "engine/core/GameObject.h"

namespace vd {
namespace {
constexpr int kLinear = 2;
}  // namespace

// Nothing is read from the widget: the shown scale is fixed at (1, 1, 1), whatever scale it has
// now.
ScaleAnimatedEnable::ScaleAnimatedEnable(engine::ui::UIRect* widget) : AnimatedEnable(widget) {}

ScaleAnimatedEnable::ScaleAnimatedEnable(engine::ui::UIRect* widget, float duration, float delay)
    : ScaleAnimatedEnable(widget) {
    Duration = duration;
    Delay = delay;
}

ScaleAnimatedEnable::ScaleAnimatedEnable(engine::ui::UIRect* widget,
                                         const engine::Vector3& hideScale)
    : ScaleAnimatedEnable(widget) {
    HideScale = hideScale;
}

ScaleAnimatedEnable::ScaleAnimatedEnable(engine::ui::UIRect* widget, float duration, float delay,
                                         const engine::Vector3& hideScale)
    : ScaleAnimatedEnable(widget, duration, delay) {
    HideScale = hideScale;
}

// The base copies the times and the widget into a new core. ScaleEnableFigures has no values, so
// only HideScale is left to copy.
ScaleAnimatedEnable::ScaleAnimatedEnable(const ScaleAnimatedEnable& other)
    : AnimatedEnable(other), HideScale(other.HideScale) {}

ScaleAnimatedEnable& ScaleAnimatedEnable::operator=(const ScaleAnimatedEnable& other) {
    if (this != &other) *this = ScaleAnimatedEnable(other);
    return *this;
}

void ScaleAnimatedEnable::Show(std::function<void()> onComplete, bool ignorePreviosShowState) {
    UseDefaultTimes();
    Show(Duration, Delay, std::move(onComplete), {}, 0, true, ignorePreviosShowState);
}

void ScaleAnimatedEnable::Hide(std::function<void()> onComplete, bool ignorePreviosHideState) {
    UseDefaultTimes();
    Hide(Duration, Delay, std::move(onComplete), {}, 0, true, ignorePreviosHideState);
}

void ScaleAnimatedEnable::Show(float duration, float delay, std::function<void()> onComplete,
                               std::function<void()> onStart, int /*type*/, bool /*isLocal*/,
                               bool ignorePreviosShowState) {
    // With kDrop an active widget ends the call without running onComplete, so callers cannot rely
    // on it as a sign that the widget is visible. The ignore flag bypasses the running mark only,
    // not this active check.
    engine::ui::UIRect* widget = ShowGate(onComplete, WhenAlready::kDrop, ignorePreviosShowState);
    if (!widget) return;
    mCore->showing = true;
    widget->gameObject()->SetActive(true);
    widget = Rect();  // enable hooks may have destroyed it
    if (!widget) return;
    // The tween is given only its end scale, so the start has to be set here; otherwise the widget
    // would grow from whatever scale it last had.
    widget->transform()->SetLocalScale(HideScale);
    TweenedScaleToTransition(widget->gameObject(), engine::Vector3::one(), duration, delay, 1, kLinear,
                             ShowDone(std::move(onComplete),
                                      [](engine::ui::UIRect& w) {
                                          // Puts the widget at exactly full size before the
                                          // caller's completion runs.
                                          w.transform()->SetLocalScale(engine::Vector3::one());
                                      }),
                             std::move(onStart));
}

void ScaleAnimatedEnable::Hide(float duration, float delay, std::function<void()> onComplete,
                               std::function<void()> onStart, int /*type*/, bool /*isLocal*/,
                               bool ignorePreviosHideState) {
    engine::ui::UIRect* widget = HideGate(onComplete, WhenAlready::kDrop, ignorePreviosHideState);
    if (!widget) return;
    mCore->hiding = true;
    TweenedScaleToTransition(widget->gameObject(), HideScale, duration, delay, 1, kLinear,
                             HideDone(std::move(onComplete),
                                      [hideScale = HideScale](engine::ui::UIRect& w) {
                                          // HideScale is captured by value when the hide starts,
                                          // so the completion does not need the enabler and
                                          // ignores later changes to the field. It runs before the
                                          // object is deactivated.
                                          w.transform()->SetLocalScale(hideScale);
                                      }),
                             std::move(onStart));
}

}  // namespace vd
