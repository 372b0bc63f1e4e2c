/*
 * Turns one frame's driving inputs into the tyres that mark the road and the darkness of each
 * mark. Braking is applied first, then wheelspin, then hard steering, and a later step replaces an
 * earlier intensity rather than adding to it. The caller must hand the same Memory back each
 * frame, since the spin state and the gear change timer live there.
 */
#include "vehicle/wheels/SkidDecision.h"

namespace vd {

SkidDecision::Thresholds SkidDecision::ForDrive(bool fwd, bool rwd) {
    if (!rwd) return {4.2f, 2.3f, fwd, rwd};
    if (!fwd) return {4.2f, 2.7f, fwd, rwd};
    return {5.0f, 3.2f, fwd, rwd};
}

SkidDecision SkidDecision::Decide(const Inputs& in, const Thresholds& th, Memory& memory) {
    SkidDecision d;
    const bool fast = in.speedMs > kFastMs;
    const bool braking = fast && in.brake > 0.4f;
    const float base = braking ? in.brake * 0.45f : 0.0f;
    d.front = braking;
    d.rearLeft = braking;
    d.rearRight = braking;
    d.frontIntensity = d.rearLeftIntensity = d.rearRightIntensity = base;

    if (in.throttle > 0.4f) {
        bool gearSpin = false;
        // One frame with gearChange starts the timer, which then keeps itself running until it
        // reaches 0.5 s and is reset.
        if (in.gearChange || memory.gearChangeSpinTimer > 0.0f) {
            memory.gearChangeSpinTimer += in.dt;
            gearSpin = memory.gearChangeSpinTimer < 0.5f && in.acceleration > th.gearChangeSpin;
            if (memory.gearChangeSpinTimer >= 0.5f) memory.gearChangeSpinTimer = 0.0f;
        }
        // With a threshold of 4.2, a spin starts above 4.2 but then holds while acceleration stays
        // above 4.0.
        const bool powerSpin = in.acceleration > th.powerSpin ||
                               (memory.spinning && in.acceleration > th.powerSpin - 0.2f);
        memory.spinning = gearSpin || powerSpin;
        if (memory.spinning) {
            const float spin = in.throttle * 0.9f;
            if (th.fwd) {
                d.front = true;
                d.frontIntensity = spin;
            }
            if (th.rwd) {
                d.rearLeft = d.rearRight = true;
                d.rearLeftIntensity = d.rearRightIntensity = spin;
            }
        }
    } else {
        memory.spinning = false;
    }

    if (fast && in.steering > 0.8f) {
        d.rearLeft = true;
        d.rearLeftIntensity = in.steering * 0.9f;
    }
    if (fast && in.steering < -0.8f) {
        d.rearRight = true;
        d.rearRightIntensity = -in.steering * 0.9f;
    }
    return d;
}

}  // namespace vd
