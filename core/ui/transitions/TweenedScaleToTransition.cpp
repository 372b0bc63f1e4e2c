/*
 * Runs a chain of scale-to tweens through Step and ends it in Finish, which sets the exact target
 * and raises onComplete. The shared State carries the round count between callbacks and keeps the
 * chain going after the transition object is gone.
 */
#include "core/ui/transitions/TweenedScaleToTransition.h"

#include <string>
#include <utility>

#include "core/ui/transitions/TweenedTransitionEase.h"
#include "engine/core/Transform.h"
#include "engine/ui/tween/Tween.h"

namespace vd {
namespace {
constexpr float kImmediateTime = 0.03f;
}  // namespace

TweenedScaleToTransition::TweenedScaleToTransition(engine::GameObject* object,
                                                   const engine::Vector3& to, float time,
                                                   float delay, int numRepeat, int type,
                                                   std::function<void()> onComplete,
                                                   std::function<void()> onStart)
    : mState(std::make_shared<State>()) {
    engine::Tween::StopAll(object, engine::TweenKind::Scale);
    State& s = *mState;
    s.mWidget = object;
    s.mToScale = to;
    s.mNumRepeat = numRepeat;
    s.mRepeatCount = 0;
    s.mDelay = delay;
    s.mTime = time;
    s.mType = type;
    if (onComplete) s.onComplete.Subscribe(std::move(onComplete));
    if (onStart) s.onStart.Subscribe(std::move(onStart));
    if (object && engine::Tween::Count(object, engine::TweenKind::Scale) == 0) Step(mState);
}

void TweenedScaleToTransition::Step(const std::shared_ptr<State>& state) {
    State& s = *state;
    engine::GameObject* object = s.mWidget.get();
    if (!object) return;
    const bool first = s.mRepeatCount == 0;
    // True when another round follows: with mNumRepeat 3 it holds for counts 0 and 1 and fails for
    // count 2.
    const bool repeatEnd = s.mNumRepeat - s.mRepeatCount > 1;
    // Only the last round can be skipped. With time 0.01 and three rounds, two are tweened and the
    // third finishes here without its delay. With one round, this happens inside the constructor.
    if (!repeatEnd && s.mTime < kImmediateTime) {
        // If the only round is skipped no tween exists to raise onStart, so it is raised here.
        if (first) s.onStart.Invoke();
        Finish(s);
        return;
    }
    auto tween = engine::Tween::ScaleTo(object, s.mToScale, s.mTime);
    tween.SetName("Scale")
        .SetDelay(s.mDelay)
        .SetEase(WidgetTweenEase(s.mType))
        .SetIgnoreTimeScale(true);
    if (first) tween.SetOnStart([state] { state->onStart.Invoke(); });
    tween.SetOnComplete([state, repeatEnd] {
        if (!repeatEnd) {
            Finish(*state);
            return;
        }
        if (auto* o = state->mWidget.get()) o->transform()->SetLocalScale(state->mToScale);
        // Raised before Step, which reads it to tell the first and last rounds; otherwise the
        // chain would never end.
        ++state->mRepeatCount;
        Step(state);
    });
}

void TweenedScaleToTransition::Finish(State& s) {
    // Set before the event, so handlers find the object at its target scale.
    if (auto* o = s.mWidget.get()) o->transform()->SetLocalScale(s.mToScale);
    s.onComplete.Invoke();
}

}  // namespace vd
