#pragma once

#include <functional>

#include "core/timers/CoroutineThread.h"
#include "core/timers/DelayedInvoke.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/widgets/UIBasicSprite.h"

namespace vd {

// The lapse of a timed offer: a bar that drains on real time by the frame time / T, clamped
// to [minStep, maxStep] / T a frame, and a time-out after T s. Re-arming restarts both; Cancel
// drops the pending time-out and stops the bar.
class OfferTimeout {
public:
    // Bar drain runs for `drainTime` from `drainDelay`; the time-out fires `timeOutAfter` s
    // after the call. A bar of none drains nothing.
    void Arm(engine::Behaviour* owner, float T, engine::ui::UIBasicSprite* bar, float drainDelay,
             float drainTime, float minStep, float maxStep, float timeOutAfter,
             std::function<void()> onTimeOut);
    void Cancel();

private:
    DelayedInvoke mTimeOutDelayedInvoke;
    DelayedInvoke mDrainStart;
    CoroutineThread mTimeOutAnimation;
};

}  // namespace vd
