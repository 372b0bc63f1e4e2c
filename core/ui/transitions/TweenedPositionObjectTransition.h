#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace vd {

// One move of a scene object, started on creation, on real time. Moves shorter than 0.05 s
// land at once inside creation. Unlike the widget move it does not stop moves already running.
// Easing by the sign of the type code: below 0 cubic in, 0 linear, above 0 cubic out. A missing
// object makes it a no-op that never completes. Copies share one transition.
class TweenedPositionObjectTransition {
public:
    TweenedPositionObjectTransition(engine::GameObject* object, const engine::Vector3& to,
                                    float time, float delay, std::function<void()> onComplete,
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
