#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace vd {

// Scales a scene object from a given scale back to its present one, numRepeat times in a row
// (1 or less: once), on real time, eased by an easing name ("easeOutBack"; an unknown name is
// linear). Creation stops the object's running scale tweens. onStart runs as each tween begins;
// onComplete once after the last, after which the object is put back at the scale it had when
// the transition was created. A missing object makes it a no-op that never completes. Copies
// share one transition.
class TweenedScaleFromTransition {
public:
    TweenedScaleFromTransition(engine::GameObject* object, const engine::Vector3& from, float time,
                               float delay, int numRepeat, std::string easeType,
                               std::function<void()> onComplete,
                               std::function<void()> onStart = {});

    engine::Event<>& OnComplete() const { return mState->onComplete; }
    engine::Event<>& OnStart() const { return mState->onStart; }

private:
    struct State {
        engine::Ref<engine::GameObject> mWidget;
        engine::Vector3 mInitialScale;
        engine::Vector3 mFromScale;
        int mNumRepeat = 1;
        int mRepeatCount = 0;
        float mDelay = 0;
        float mTime = 0;
        std::string mEaseType;
        engine::Event<> onComplete;
        engine::Event<> onStart;
    };
    static void Step(const std::shared_ptr<State>& state);

    std::shared_ptr<State> mState;
};

}  // namespace vd
