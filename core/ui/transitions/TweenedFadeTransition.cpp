/*
 * Sets the starting alpha, then either jumps to the end value or hands the fade to a tween. The
 * object, its copies and the pending callbacks share one State, so a fade goes on after the object
 * that started it is gone.
 */
#include "core/ui/transitions/TweenedFadeTransition.h"

#include <string>
#include <utility>

#include "engine/ui/tween/Tween.h"

namespace vd {
namespace {
constexpr float kImmediateTime = 0.03f;
}  // namespace

int TweenedFadeTransition::sId = 0;

TweenedFadeTransition::TweenedFadeTransition(engine::ui::UIRect* widget, float from, float to,
                                             float time, float delay,
                                             std::function<void()> onComplete)
    : mState(std::make_shared<State>()) {
    State& s = *mState;
    // Subscribed first because Finish may run before the constructor returns.
    if (onComplete) s.onComplete.Subscribe(std::move(onComplete));
    if (!widget) return;
    s.mWidget = widget;
    s.mId = sId++;
    widget->SetAlpha(from);
    s.mRunning = true;

    std::shared_ptr<State> state = mState;
    if (time < kImmediateTime) {
        // With time 0.02, a delay of 0.5 waits and then finishes, while a delay of 0.03 finishes
        // at once because the test is strict.
        if (delay > kImmediateTime)
            s.mDelayedInvoke.InvokeLater(widget, delay, [state, to] { Finish(*state, to); });
        else
            Finish(s, to);
        return;
    }
    // The widget may be destroyed without its object; the fade then stops where it is.
    s.mTween = engine::Tween::Value(widget->gameObject(), from, to, time, [state](float alpha) {
        if (auto* w = state->mWidget.get())
            w->SetAlpha(alpha);
        else
            state->mTween.Stop();
    });
    s.mTween.SetName(std::to_string(s.mId))
        .SetDelay(delay)
        .SetEase(engine::Ease::OutExpo)
        .SetIgnoreTimeScale(true)
        .SetOnComplete([state] {
            state->mRunning = false;
            state->onComplete.Invoke();
        });
}

void TweenedFadeTransition::Finish(State& s, float to) {
    if (auto* w = s.mWidget.get()) w->SetAlpha(to);
    // Cleared before the handlers run, so a Cancel from one of them does nothing.
    s.mRunning = false;
    s.onComplete.Invoke();
}

void TweenedFadeTransition::Cancel() {
    State& s = *mState;
    if (!s.mRunning) return;
    // By handle, not by name: the punch counts its names from 0 as well.
    s.mTween.Stop();
    // Either the tween or the delayed call may be pending, so both are stopped.
    s.mDelayedInvoke.Cancel();
    s.mRunning = false;
}

}  // namespace vd
