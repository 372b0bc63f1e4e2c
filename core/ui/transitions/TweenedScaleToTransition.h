#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace vd {

// Scales a scene object to a target scale, numRepeat times in a row (1 or less: once), on real
// time. Creation stops every scale tween already running on the object (their completions are
// lost). onStart runs once, when the first tween begins; onComplete once, after the last, with
// the object at the target scale. A last step shorter than 0.03 s ends at once. Easing codes as
// the widget move. A missing object makes it a no-op that never completes. Copies share one
// transition.
class TweenedScaleToTransition {
public:
    TweenedScaleToTransition(engine::GameObject* object, const engine::Vector3& to, float time,
                             float delay, int numRepeat, int type, std::function<void()> onComplete,
                             std::function<void()> onStart = {});

    engine::Event<>& OnComplete() const { return mState->onComplete; }
    engine::Event<>& OnStart() const { return mState->onStart; }

private:
    struct State {
        engine::Ref<engine::GameObject> mWidget;
        engine::Vector3 mToScale;
        int mNumRepeat = 1;
        int mRepeatCount = 0;
        float mDelay = 0;
        float mTime = 0;
        int mType = 0;
        engine::Event<> onComplete;
        engine::Event<> onStart;
    };
    static void Step(const std::shared_ptr<State>& state);
    static void Finish(State& state);

    std::shared_ptr<State> mState;
};

}  // namespace vd
