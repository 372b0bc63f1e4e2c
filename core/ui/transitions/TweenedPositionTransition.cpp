/*
 * Moves a widget by tweening its game object, or places it directly when the time is too short to
 * animate. The events live in a State shared with the tween callbacks, so they still fire after
 * the transition object is gone.
 */
#include "core/ui/transitions/TweenedPositionTransition.h"

#include <utility>

#include "core/ui/transitions/TweenedTransitionEase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/tween/Tween.h"

namespace vd {
namespace {
constexpr float kImmediateTime = 0.03f;
}  // namespace

TweenedPositionTransition::TweenedPositionTransition(engine::ui::UIRect* widget,
                                                     const engine::Vector3& to, float time,
                                                     float delay, std::function<void()> onComplete,
                                                     std::function<void()> onStart, int type,
                                                     bool isLocal)
    : mState(std::make_shared<State>()) {
    State& s = *mState;
    // Both callbacks are subscribed before any move, since the short path completes inside the
    // constructor.
    if (onComplete) s.onComplete.Subscribe(std::move(onComplete));
    if (onStart) s.onStart.Subscribe(std::move(onStart));
    if (!widget) return;

    // A time of 0.02 lands here, while exactly 0.03 goes on to the tween.
    if (time < kImmediateTime) {
        if (isLocal)
            widget->transform()->SetLocalPosition(to);
        else
            widget->transform()->SetPosition(to);
        s.onComplete.Invoke();
        return;
    }
    engine::GameObject* object = widget->gameObject();
    // Must come before the new tween is made, or it would stop that one too. Two moves left
    // running would both write the position.
    engine::Tween::StopAll(object, engine::TweenKind::Move);
    auto tween = isLocal ? engine::Tween::MoveLocal(object, to, time)
                         : engine::Tween::Move(object, to, time);
    std::shared_ptr<State> state = mState;
    tween.SetDelay(delay)
        .SetEase(WidgetTweenEase(type))
        .SetIgnoreTimeScale(true)
        .SetOnStart([state] { state->onStart.Invoke(); })
        .SetOnComplete([state] { state->onComplete.Invoke(); });
}

}  // namespace vd
