#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/ui/widgets/UIRect.h"

namespace vd {

// Moves a widget to a position (local or world), started on creation, on real time. A move
// shorter than 0.03 s lands at once and completes inside creation, ignoring the delay and
// onStart. A longer one first stops the widget's running moves, whose completions are lost.
// Easing codes: -1 cubic in, 1 cubic out, 2 linear, anything else cubic in-out. A missing
// widget makes it a no-op that never completes. Copies share one transition.
class TweenedPositionTransition {
public:
    TweenedPositionTransition(engine::ui::UIRect* widget, const engine::Vector3& to, float time,
                              float delay, std::function<void()> onComplete,
                              std::function<void()> onStart = {}, int type = 0,
                              bool isLocal = true);

    engine::Event<>& OnComplete() const { return mState->onComplete; }
    engine::Event<>& OnStart() const { return mState->onStart; }

private:
    struct State {
        engine::Event<> onComplete;
        engine::Event<> onStart;
    };
    std::shared_ptr<State> mState;
};

}  // namespace vd
