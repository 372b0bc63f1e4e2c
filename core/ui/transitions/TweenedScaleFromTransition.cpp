/*
 * Runs a chain of scale-from tweens, each started by Step when the previous one completes. The
 * constructor stores the settings in a State that the callbacks keep alive, and Step reads them
 * again for each round.
 */
#include "core/ui/transitions/TweenedScaleFromTransition.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/tween/Easing.h"
#include "engine/ui/tween/Tween.h"

namespace vd {

TweenedScaleFromTransition::TweenedScaleFromTransition(
    engine::GameObject* object, const engine::Vector3& from, float time, float delay, int numRepeat,
    std::string easeType, std::function<void()> onComplete, std::function<void()> onStart)
    : mState(std::make_shared<State>()) {
    engine::Tween::StopAll(object, engine::TweenKind::Scale);
    State& s = *mState;
    s.mWidget = object;
    // Taken before Step starts a tween, which would change the scale; it is the value restored at
    // the end.
    if (object) s.mInitialScale = object->transform()->localScale();
    s.mFromScale = from;
    s.mNumRepeat = numRepeat;
    s.mDelay = delay;
    s.mTime = time;
    s.mEaseType = std::move(easeType);
    if (onComplete) s.onComplete.Subscribe(std::move(onComplete));
    if (onStart) s.onStart.Subscribe(std::move(onStart));
    if (object && engine::Tween::Count(object, engine::TweenKind::Scale) == 0) Step(mState);
}

void TweenedScaleFromTransition::Step(const std::shared_ptr<State>& state) {
    State& s = *state;
    engine::GameObject* object = s.mWidget.get();
    if (!object) return;
    // True when another round follows. With mNumRepeat 2, count 0 gives true and count 1 gives
    // false, so two tweens run.
    const bool repeatEnd = s.mNumRepeat - s.mRepeatCount > 1;
    auto tween = engine::Tween::ScaleFrom(object, s.mFromScale, s.mTime);
    tween.SetName("Scale")
        .SetDelay(s.mDelay)
        .SetEase(engine::Easing::FromName(s.mEaseType).value_or(engine::Ease::Linear))
        .SetIgnoreTimeScale(true);
    // Tested as each tween is made, so a listener added through OnStart() after creation is first
    // heard on the next round.
    if (s.onStart.HasSubscribers()) tween.SetOnStart([state] { state->onStart.Invoke(); });
    tween.SetOnComplete([state, repeatEnd] {
        if (repeatEnd) {
            ++state->mRepeatCount;
            Step(state);
            return;
        }
        state->onComplete.Invoke();
        // Runs after the onComplete handlers, so it replaces a scale they set.
        if (auto* o = state->mWidget.get()) o->transform()->SetLocalScale(state->mInitialScale);
    });
}

}  // namespace vd
