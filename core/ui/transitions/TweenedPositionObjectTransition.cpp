/*
 * Places a scene object at once or starts a tween towards the target. The State held by the tween
 * callbacks keeps the events alive after the transition object is gone.
 */
#include "core/ui/transitions/TweenedPositionObjectTransition.h"

#include <utility>

#include "core/ui/transitions/TweenedTransitionEase.h"
#include "engine/core/Transform.h"
#include "engine/ui/tween/Tween.h"

namespace vd {
namespace {
constexpr float kImmediateTime = 0.05f;
}  // namespace

TweenedPositionObjectTransition::TweenedPositionObjectTransition(
    engine::GameObject* object, const engine::Vector3& to, float time, float delay,
    std::function<void()> onComplete, std::function<void()> onStart, int type, bool isLocal)
    : mState(std::make_shared<State>()) {
    State& s = *mState;
    if (onComplete) s.onComplete.Subscribe(std::move(onComplete));
    if (onStart) s.onStart.Subscribe(std::move(onStart));
    if (!object) return;

    // A time of 0.04 lands here, ignoring the delay and without raising onStart; 0.05 is animated.
    if (time < kImmediateTime) {
        if (isLocal)
            object->transform()->SetLocalPosition(to);
        else
            object->transform()->SetPosition(to);
        // Only the callback passed to the constructor can hear this; a listener added through
        // OnComplete() comes too late.
        s.onComplete.Invoke();
        return;
    }
    auto tween = isLocal ? engine::Tween::MoveLocal(object, to, time)
                         : engine::Tween::Move(object, to, time);
    std::shared_ptr<State> state = mState;
    tween.SetDelay(delay)
        .SetEase(ObjectTweenEase(type))
        .SetIgnoreTimeScale(true)
        .SetOnStart([state] { state->onStart.Invoke(); })
        .SetOnComplete([state] { state->onComplete.Invoke(); });
}

}  // namespace vd
