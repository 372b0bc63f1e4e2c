/*
 * Shows and hides a widget by scaling it between HideScale and one, switching its object on before
 * the growth and off after the shrinking. The widget reference and the showing and hiding marks
 * live in a shared core, which the completion callbacks keep alive. A call that finds the widget
 * already in the wanted active state, or the same transition marked as under way, returns without
 * calling onComplete.
 */
#include "core/ui/ScaleAnimatedEnable.h"

#include <utility>

#include "core/ui/TweenedScaleToTransition.h"
#include "engine/core/GameObject.h"

namespace vd {
namespace {
constexpr int kLinear = 2;
}  // namespace

ScaleAnimatedEnable::ScaleAnimatedEnable(engine::ui::UIRect* widget)
    : mCore(std::make_shared<Core>()) {
    mCore->mRect = widget;
}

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

// The copy refers to the same widget but gets a core of its own, so its marks start afresh and a
// transition begun through one object does not mark the other.
ScaleAnimatedEnable::ScaleAnimatedEnable(const ScaleAnimatedEnable& other)
    : Duration(other.Duration),
      Delay(other.Delay),
      HideScale(other.HideScale),
      mCore(std::make_shared<Core>()) {
    if (other.mCore) mCore->mRect = other.mCore->mRect;
}

ScaleAnimatedEnable& ScaleAnimatedEnable::operator=(const ScaleAnimatedEnable& other) {
    if (this != &other) *this = ScaleAnimatedEnable(other);
    return *this;
}

void ScaleAnimatedEnable::UseDefaultTimes() {
    // Exactly -1 means not set. The default is written into the member, so later calls and copies
    // see 0.1 and not -1.
    if (Duration == -1.0f) Duration = 0.1f;
    if (Delay == -1.0f) Delay = 0.0f;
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
    engine::ui::UIRect* widget = Rect();
    // Activity in the hierarchy is tested, so a widget under an inactive parent counts as hidden
    // even when its own flag is on.
    if (!widget || widget->gameObject()->activeInHierarchy()) return;
    Core& core = *mCore;
    // The mark is still set on an inactive widget when it was switched off before the growth
    // completed; ignorePreviosShowState lets a new show start then.
    if (core.mShowing && !ignorePreviosShowState) return;
    core.mShowing = true;
    widget->gameObject()->SetActive(true);
    widget = Rect();  // enable hooks may have destroyed it
    if (!widget) return;
    // Set after activation and before the transition, so the growth starts from HideScale whatever
    // scale the widget had.
    widget->transform()->SetLocalScale(HideScale);
    std::shared_ptr<Core> shared = mCore;
    TweenedScaleToTransition(
        widget->gameObject(), engine::Vector3::one(), duration, delay, 1, kLinear,
        [shared, done = std::move(onComplete)] {
            // The widget is looked up again through the core, since it may be destroyed before the
            // transition ends. Capturing the core and not this also lets the helper go away
            // earlier.
            if (auto* w = shared->mRect.get())
                w->transform()->SetLocalScale(engine::Vector3::one());
            shared->mShowing = false;
            if (done) done();
        },
        std::move(onStart));
}

void ScaleAnimatedEnable::Hide(float duration, float delay, std::function<void()> onComplete,
                               std::function<void()> onStart, int /*type*/, bool /*isLocal*/,
                               bool ignorePreviosHideState) {
    engine::ui::UIRect* widget = Rect();
    if (!widget || !widget->gameObject()->activeInHierarchy()) return;
    Core& core = *mCore;
    if (core.mHiding && !ignorePreviosHideState) return;
    core.mHiding = true;
    std::shared_ptr<Core> shared = mCore;
    TweenedScaleToTransition(
        widget->gameObject(), HideScale, duration, delay, 1, kLinear,
        [shared, hideScale = HideScale, done = std::move(onComplete)] {
            // The mark clears before the object goes off, so its disable hooks see it idle.
            auto* w = shared->mRect.get();
            if (w) w->transform()->SetLocalScale(hideScale);
            shared->mHiding = false;
            if (w) w->gameObject()->SetActive(false);
            // Runs last, when the object is off and the mark is clear, so a Show called from it
            // passes the activity check.
            if (done) done();
        },
        std::move(onStart));
}

}  // namespace vd
