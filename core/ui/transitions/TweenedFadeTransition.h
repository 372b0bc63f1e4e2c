#pragma once

#include <functional>
#include <memory>

#include "core/timers/DelayedInvoke.h"
#include "engine/core/Event.h"
#include "engine/ui/widgets/UIRect.h"
#include "engine/ui/tween/TweenHandle.h"

namespace vd {

// Fades a widget's alpha from one value to another, started on creation, on real time with an
// exponential ease-out. The alpha is set to `from` at once. Fades shorter than 0.03 s do not
// animate: they jump to `to` and complete inside creation, or after the delay (real time) when
// it is longer than 0.03 s. A missing widget makes it a no-op that never completes; a widget
// destroyed on the way ends it without completion. Copies share one fade.
class TweenedFadeTransition {
public:
    TweenedFadeTransition(engine::ui::UIRect* widget, float from, float to, float time, float delay,
                          std::function<void()> onComplete);

    // Stops the fade where it is; its completion never runs. Harmless when it has ended.
    void Cancel();

    engine::Event<>& OnComplete() const { return mState->onComplete; }

private:
    struct State {
        engine::Ref<engine::ui::UIRect> mWidget;
        int mId = 0;
        DelayedInvoke mDelayedInvoke;
        bool mRunning = false;
        engine::TweenHandle mTween;
        engine::Event<> onComplete;
    };
    static void Finish(State& state, float to);

    static int sId;
    std::shared_ptr<State> mState;
};

}  // namespace vd
