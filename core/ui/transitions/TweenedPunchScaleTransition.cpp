/*
 * Plays a chain of punch tweens, each started by Step from the completion of the one before.
 * Position in the chain, original scale and tween handle sit in a State that copies and callbacks
 * share, so the chain can outlive the object that began it.
 */
#include "core/ui/transitions/TweenedPunchScaleTransition.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/tween/Tween.h"

namespace vd {

int TweenedPunchScaleTransition::sId = 0;

TweenedPunchScaleTransition::TweenedPunchScaleTransition(engine::ui::UIRect* widget,
                                                         const engine::Vector3& amount, float time,
                                                         float delay, int numRepeat,
                                                         std::function<void()> onComplete)
    : mState(std::make_shared<State>()) {
    State& s = *mState;
    if (onComplete) s.onComplete.Subscribe(std::move(onComplete));
    if (!widget) return;
    engine::GameObject* object = widget->gameObject();
    engine::Tween::StopAll(object, engine::TweenKind::Scale);
    s.mWidget = widget;
    // Read once, before the first punch; this is the scale restored after the last one.
    s.mInitialScale = widget->transform()->localScale();
    widget->SetAlpha(1.0f);
    s.mAmount = amount;
    s.mTime = time;
    s.mDelay = delay;
    s.mNumRepeat = numRepeat;
    s.mId = sId++;
    // Only a scale tween on this same widget holds the punch back.
    if (engine::Tween::Count(object, engine::TweenKind::Scale) == 0) Step(mState);
}

void TweenedPunchScaleTransition::Step(const std::shared_ptr<State>& state) {
    State& s = *state;
    engine::ui::UIRect* widget = s.mWidget.get();
    if (!widget) return;
    // True when another punch follows this one. With mNumRepeat 3, counts 0 and 1 give true (3 and
    // 2 are above 1) and count 2 gives false, so three punches play.
    const bool repeatEnd = s.mNumRepeat - s.mRepeatCount > 1;
    s.mRunning = true;
    s.mTween = engine::Tween::PunchScale(widget->gameObject(), s.mAmount, s.mTime);
    // Without a valid tween no completion would come, so the chain ends here and onComplete is not
    // raised.
    if (!s.mTween.valid()) {
        s.mRunning = false;
        return;
    }
    s.mTween.SetName(std::to_string(s.mId))
        .SetDelay(s.mDelay)
        .SetIgnoreTimeScale(true)
        .SetOnComplete([state, repeatEnd] {
            if (repeatEnd) {
                ++state->mRepeatCount;
                Step(state);
                return;
            }
            state->mRunning = false;
            state->onComplete.Invoke();
            // The handlers run before the scale is restored, so a scale they set is overwritten
            // here. The widget is looked up again because a handler may have destroyed it.
            if (auto* w = state->mWidget.get()) w->transform()->SetLocalScale(state->mInitialScale);
        });
}

void TweenedPunchScaleTransition::Cancel() {
    State& s = *mState;
    if (!s.mRunning) return;
    s.mTween.Stop();
    s.mRunning = false;
}

bool TweenedPunchScaleTransition::IsRunning() const {
    // A destroyed widget took its punch with it.
    return mState->mRunning && mState->mWidget;
}

}  // namespace vd
