/*
 * Eases the charge toward 1 or 0 by a clamped share of the remaining distance, so it never
 * overshoots.
 */
#include "vehicle/physical/CarTurboCharger.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace vd {

float CarTurboCharger::FeedTurbo(float dt, float throttle, float turboDelay) {
    throttle = std::clamp(throttle, 0.0f, 1.0f);
    if (throttle > 0.1f) {
        mTurboCharge = engine::Mathf::Lerp(mTurboCharge, 1.0f, std::clamp(throttle * dt * turboDelay, 0.0f, 1.0f));
        if (mTurboCharge > 0.95f) chargedFlag = true;
    } else {
        mTurboCharge = engine::Mathf::Lerp(mTurboCharge, 0.0f, std::clamp(2.0f * dt * turboDelay, 0.0f, 1.0f));
        if (OnDischargeEvent.HasSubscribers() && chargedFlag) {
            chargedFlag = false;
            // mThrottleInput still holds the previous call's throttle here, so going from 0.8 to 0
            // reports 0.8.
            OnDischargeEvent.Invoke(mThrottleInput - throttle);
        }
    }
    mThrottleInput = throttle;
    return mTurboCharge;
}

}  // namespace vd
