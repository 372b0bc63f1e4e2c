#pragma once

#include "engine/core/Event.h"

namespace vd {

// A turbo that only makes sound: it charges with throttle above 0.1 and, once it passed 0.95,
// blows off when the throttle is let go (while someone listens).
class CarTurboCharger {
public:
    // Advances the charge over dt and returns it.
    float FeedTurbo(float dt, float throttle, float turboDelay);

    float Charge() const { return mTurboCharge; }
    bool Charged() const { return chargedFlag; }

    // The drop of throttle at a blow-off.
    engine::Event<float> OnDischargeEvent;

private:
    float mThrottleInput = 0;
    float mTurboCharge = 0;
    bool chargedFlag = false;
};

}  // namespace vd
