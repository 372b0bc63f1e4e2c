/*
 * Drives a widget's alpha and active flag through a pair of fades. Show and Hide each pass a gate,
 * flip the two running marks, cancel the opposite fade and give a new fade a completion that
 * clears the mark and, for a hide, deactivates the object. The marks, the start alpha and both
 * fades live in the shared core. The completions hold that core too, so core and stored fades keep
 * each other alive until the fades are reset or Release runs.
 */
#include "core/ui/enablers/FadeAnimatedEnable.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace vd {

FadeAnimatedEnable::FadeAnimatedEnable(engine::ui::UIRect* widget) : AnimatedEnable(widget) {
    // The alpha at this moment becomes the target of later shows. With 0.8 here and DisabledAlpha
    // 0, a show runs from 0 to 0.8 and a hide from 0.8 to 0.
    if (widget) mCore->startAlpha = widget->alpha();
}

FadeAnimatedEnable::FadeAnimatedEnable(engine::ui::UIRect* widget, float disabledAlpha)
    : FadeAnimatedEnable(widget) {
    // Set in the body because a constructor that delegates cannot initialise members as well.
    DisabledAlpha = disabledAlpha;
}

FadeAnimatedEnable::FadeAnimatedEnable(engine::ui::UIRect* widget, float duration, float delay)
    : FadeAnimatedEnable(widget) {
    Duration = duration;
    Delay = delay;
}

FadeAnimatedEnable::FadeAnimatedEnable(engine::ui::UIRect* widget, float duration, float delay,
                                       float disabledAlpha)
    : FadeAnimatedEnable(widget, duration, delay) {
    DisabledAlpha = disabledAlpha;
}

FadeAnimatedEnable::FadeAnimatedEnable(const FadeAnimatedEnable& other)
    : AnimatedEnable(other), DisabledAlpha(other.DisabledAlpha) {
    if (other.mCore) mCore->startAlpha = other.mCore->startAlpha;
}

FadeAnimatedEnable& FadeAnimatedEnable::operator=(const FadeAnimatedEnable& other) {
    // The temporary gets a fresh core with idle marks, and the move assignment then releases the
    // old one.
    if (this != &other) *this = FadeAnimatedEnable(other);
    return *this;
}

FadeAnimatedEnable& FadeAnimatedEnable::operator=(FadeAnimatedEnable&& other) noexcept {
    if (this != &other) {
        // Must come before mCore is replaced: afterwards the old core's stored fades could no
        // longer be reached from here to be dropped.
        Release();
        Duration = other.Duration;
        Delay = other.Delay;
        DisabledAlpha = other.DisabledAlpha;
        mCore = std::move(other.mCore);
    }
    return *this;
}

FadeAnimatedEnable::~FadeAnimatedEnable() {
    Release();
}

void FadeAnimatedEnable::Release() {
    // The stored fades hold completions that hold the core: let go of them so a fade that can
    // no longer finish does not keep the core alive. A fade still running keeps what it needs.
    if (!mCore) return;
    mCore->showAnimation.reset();
    mCore->hideAnimation.reset();
    mCore.reset();
}

void FadeAnimatedEnable::Show(std::function<void()> onComplete) {
    UseDefaultTimes();
    Show(Duration, Delay, std::move(onComplete));
}

void FadeAnimatedEnable::Hide(std::function<void()> onComplete) {
    UseDefaultTimes();
    Hide(Duration, Delay, std::move(onComplete));
}

void FadeAnimatedEnable::Show(float duration, float delay, std::function<void()> onComplete) {
    engine::ui::UIRect* widget = ShowGate(onComplete, WhenAlready::kReport);
    if (!widget) return;
    Core& core = *mCore;
    widget->gameObject()->SetActive(true);
    core.showing = true;
    core.hiding = false;
    // A hide can still be running if the object went inactive by other means. Left alone, its
    // completion would deactivate the widget just shown.
    if (core.hideAnimation) core.hideAnimation->Cancel();
    widget = Rect();  // enable hooks may have destroyed it
    if (!widget) return;
    core.showAnimation.reset();
    auto fade = TweenedFadeTransition(widget, DisabledAlpha, core.startAlpha, duration, delay,
                                      ShowDone(std::move(onComplete)));
    // The completion may already have run (and even started a hide); keep this fade only for
    // cancelling.
    core.showAnimation = std::move(fade);
}

void FadeAnimatedEnable::Hide(float duration, float delay, std::function<void()> onComplete) {
    engine::ui::UIRect* widget = HideGate(onComplete, WhenAlready::kReport);
    if (!widget) return;
    Core& core = *mCore;
    core.hiding = true;
    core.showing = false;
    if (core.showAnimation) core.showAnimation->Cancel();
    core.hideAnimation.reset();
    // Starts from startAlpha even when a show was cut off halfway, not from the alpha the widget
    // has now.
    auto fade = TweenedFadeTransition(widget, core.startAlpha, DisabledAlpha, duration, delay,
                                      HideDone(std::move(onComplete)));
    core.hideAnimation = std::move(fade);
}

void FadeAnimatedEnable::Cancel(bool aOnEnabledState) {
    engine::ui::UIRect* widget = Rect();
    if (!widget) return;
    Core& core = *mCore;
    if (core.showAnimation) core.showAnimation->Cancel();
    if (core.hideAnimation) core.hideAnimation->Cancel();
    core.showing = false;
    core.hiding = false;
    widget->gameObject()->SetActive(aOnEnabledState);
}

}  // namespace vd
