#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/ui/widgets/UIRect.h"
#include "engine/ui/tween/TweenHandle.h"

namespace vd {

// Punches a widget's scale by an amount and back, numRepeat times in a row (1 or less: once),
// on real time. Creation stops the widget's running scale tweens and makes it fully opaque.
// After the last punch onComplete runs and the scale is put back where it was at creation. A
// missing widget makes it a no-op that never completes. Copies share one punch.
class TweenedPunchScaleTransition {
public:
    TweenedPunchScaleTransition(engine::ui::UIRect* widget, const engine::Vector3& amount,
                                float time, float delay, int numRepeat,
                                std::function<void()> onComplete);

    // Stops the punch where it is; its completion never runs and the scale is not restored.
    void Cancel();
    bool IsRunning() const;

    engine::Event<>& OnComplete() const { return mState->onComplete; }

private:
    struct State {
        engine::Ref<engine::ui::UIRect> mWidget;
        engine::Vector3 mAmount;
        engine::Vector3 mInitialScale;
        int mNumRepeat = 1;
        int mRepeatCount = 0;
        float mDelay = 0;
        float mTime = 0;
        int mId = 0;
        bool mRunning = false;
        engine::TweenHandle mTween;
        engine::Event<> onComplete;
    };
    static void Step(const std::shared_ptr<State>& state);

    static int sId;
    std::shared_ptr<State> mState;
};

}  // namespace vd
