/*
 * Pairs a bar that only shows the time with the delayed call that decides the lapse. Arm cancels
 * the previous run first, so one object serves one offer at a time.
 */
#include "race/hud/offers/OfferTimeout.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace vd {

void OfferTimeout::Arm(engine::Behaviour* owner, float T, engine::ui::UIBasicSprite* bar, float drainDelay,
                       float drainTime, float minStep, float maxStep, float timeOutAfter,
                       std::function<void()> onTimeOut) {
    Cancel();
    if (bar) bar->SetFillAmount(1);
    engine::Ref<engine::ui::UIBasicSprite> barRef(bar);
    auto drain = [this, owner, T, barRef, drainTime, minStep, maxStep] {
        if (!barRef || T <= 0) return;
        mTimeOutAnimation.Tick(owner, drainTime, [barRef, T, minStep, maxStep] {
            auto* b = barRef.get();
            if (!b) return;
            // With T = 5 and maxStep = 0.032, a frame of 0.1 s takes 0.0064 off the bar instead of
            // 0.02.
            const float step = std::clamp(engine::Time::unscaledDeltaTime() / T, minStep / T, maxStep / T);
            b->SetFillAmount(std::max(0.0f, b->fillAmount() - std::max(0.0f, step)));
        }, {});
    };
    if (drainDelay > 0) mDrainStart.InvokeLater(owner, drainDelay, drain);
    else drain();
    // Armed even without a bar; the floor keeps the delay above zero.
    mTimeOutDelayedInvoke.InvokeLater(owner, std::max(timeOutAfter, 1e-6f), std::move(onTimeOut));
}

void OfferTimeout::Cancel() {
    mTimeOutDelayedInvoke.Cancel();
    mDrainStart.Cancel();
    mTimeOutAnimation.Cancel();
}

}  // namespace vd
