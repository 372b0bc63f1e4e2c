// Lateral behaviour of a traffic car: lane keeping, lane changes with indicators, headlight
// flashes at oncoming traffic.
#include <array>
#include <cmath>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "profile/Config.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/AIVehicleBackLights.h"

namespace vd {

using engine::Mathf;

namespace {

constexpr float kChangeLineDrawInterval = 10.0f;  // s
constexpr float kForcedSignalTime = 0.3f;         // s
constexpr float kDrawnSignalTime = 1.2f;          // s
// GetNextLine needs this much room to offer a lane, and SteerControl calls off a signalled change
// when the gap beside the car falls below it.
constexpr float kFreeToChange = 2.5f;             // m free beside the car

// Long beam on, off, on, ... (s).
constexpr std::array<float, 6> kPattern0{0.8f, 0.2f, 0.8f, 0.2f, 0.8f, 0.2f};
// The number of times is even, so the last wait runs with the beam off; this pattern takes 3.9 s
// in all.
constexpr std::array<float, 12> kPattern1{0.5f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f,
                                          0.8f, 0.2f, 0.2f, 0.2f, 0.8f, 0.2f};
constexpr std::array<float, 8> kPattern2{0.7f, 0.2f, 1.2f, 0.1f, 0.7f, 0.2f, 1.2f, 0.1f};

// The span points into the constant arrays above, so it stays valid after the return. Any index
// but 0 and 1 gives the last pattern.
std::span<const float> Pattern(int index) {
    switch (index) {
        case 0:
            return kPattern0;
        case 1:
            return kPattern1;
        default:
            return kPattern2;
    }
}

}  // namespace

// Left wins when both are true. Lamps go out only when both are false, which is how SteerControl
// ends its signalling.
void AIVehicle::SetSignals(bool left, bool right) {
    AIVehicleBackLights* lamps = Lamps();
    if (!lamps) return;
    if (left) {
        lamps->SetLeftSignal(true);
    } else if (right) {
        lamps->SetRightSignal(true);
    } else {
        lamps->SetLeftSignal(false);
        lamps->SetRightSignal(false);
    }
}

void AIVehicle::SteerControl(float dT) {
    mSteerControlTimer += dT;
    if (mChangingLine) mChangeLineSignalTimer += dT;
    const float x = transform()->position().x;
    const float sign = mIsInverse ? -1.0f : 1.0f;
    // Measured in the car's own frame: positive means right of its line, also for an inverse car,
    // whose right is toward lower x.
    const float off = (x - mTargetLinePosition) * sign;

    bool left = false, right = false;
    // From here left and right name the side the car moves or is about to move to. A contact
    // counts only while mSteer still points at it.
    if (mExternalLateralCollisionDistance < 0.2f) {
        if (mExternalLateralCollisionSide == 1 && mSteer > 0.0f) right = true;
        if (mExternalLateralCollisionSide == -1 && mSteer < 0.0f) left = true;
    }
    left = left || off > 0.15f;
    right = right || off < -0.15f;
    if (left && right) engine::Log::Info("Problem Steering");

    // Something close beside the car on the side it drifts to: damp the sideways motion.
    float gap = 100.0f;
    bool tight = false;
    if (left) {
        gap = ClampedSide(false, false);
        tight = gap < 0.4f;
    }
    if (right) {
        gap = ClampedSide(true, false);
        tight = tight || gap < 0.4f;
    }
    if (tight) {
        mSteer = 0.0f;
        // The closer the obstacle, the harder the damping: with dT 0.02, a gap of 0.2 m takes off
        // a fifth of the sideways speed, 0.1 m two fifths. The clamp keeps a long dT from
        // reversing the motion.
        mCurrentLateralSpeed +=
            (0.0f - mCurrentLateralSpeed) * Mathf::Clamp(2.0f * dT / gap, 0.0f, 1.0f);
        return;
    }
    if (mEngagedByMode) {
        mSteer = 0.0f;
        mCurrentLateralSpeed += (0.0f - mCurrentLateralSpeed) * Mathf::Clamp(3.0f * dT, 0.0f, 1.0f);
        return;
    }

    // Reached only with room beside the car and no mode engaged, so the draw timer in ChangeLine
    // stands still otherwise. A forced request is already cleared by then: if no lane is free it
    // is dropped, not retried.
    if (ChangeLine(dT)) {
        const int next = GetNextLine(0, mLineIndex);
        if (next >= 0) {
            SetSignals(next<mLineIndex, next> mLineIndex);
            mChangeLineSignalTimer = 0.0f;
            mChangingLine = true;
            mTargetLineIndex = next;
        }
    }

    if (!mChangingLine) {
        const float band = mWidth > 2.2f ? 0.035f : 0.1f;
        // Wide cars correct more gently: 0.2 m off the line gives a steer of 0.021 with band 0.035
        // and 0.06 with band 0.1. Inside the band mSteer keeps its last value.
        if (off > band || off < -band) mSteer = -off * band * 3.0f;
        if (mSteerControlTimer > 10.0f) {
            mSteerControlTimer = 0.0f;
            // A new resting place in the lane every 10 s, up to 0.14 m off its middle for a wide
            // car and 0.4 m for others.
            mTargetLinePosition =
                LaneX(mTargetLineIndex) + engine::Random::Range(-4.0f * band, 4.0f * band);
        }
    } else if (mChangeLineSignalTimer < mChangeLineSignalTime) {
        // Still signalling: mTargetLinePosition is not switched yet, so giving up only needs the
        // lane index put back and the lamps put out. With lanes 3.5 m apart, the side is probed
        // while the car is more than 1.45 m from the new lane.
        const float w = LaneX(1) - LaneX(0);
        const float offT = (x - LaneX(mTargetLineIndex)) * sign;
        float probed = 100.0f;
        bool looked = false;
        if (left || offT > w / 2.0f - 0.3f) {
            probed = ClampedSide(false, true);
            looked = true;
        } else if (right || offT < -(w / 2.0f - 0.3f)) {
            probed = ClampedSide(true, true);
            looked = true;
        }
        if (looked && probed < kFreeToChange) {
            mChangingLine = false;
            mForceChangeLine = false;
            mTargetLineIndex = mLineIndex;
            SetSignals(false, false);
        }
    } else {
        // Set before the car moves, so that the close-by check at the top of the next call looks
        // toward the new lane.
        mTargetLinePosition = LaneX(mTargetLineIndex);
        const float offT = (x - LaneX(mTargetLineIndex)) * sign;
        if (offT > -0.1f && offT < 0.1f) {
            SetSignals(false, false);
            SetLineIndex(mTargetLineIndex);
            mChangingLine = false;
            mChangeLineSignalTimer = 0.0f;
            mForceChangeLine = false;
        } else {
            const float rate = mImmediateChangeLine ? 1.0f : 0.7f;
            mSteer = offT >= 0.1f ? -rate : rate;
        }
    }
    // Eases toward mSteer, a tenth of the difference per call at dT 0.02. The clamp matters for
    // long steps: at 0.25 s the factor would be 1.25 and overshoot.
    mCurrentLateralSpeed += Mathf::Clamp(5.0f * dT, 0.0f, 1.0f) * (mSteer - mCurrentLateralSpeed);
}

// True means that a change should start now, and it also picks the signal time and the steering
// rate. A forced request goes ahead of the timed draw and restarts its timer.
bool AIVehicle::ChangeLine(float dT) {
    if (mIsInverse) return false;
    if (mForceChangeLine) {
        mForceChangeLine = false;
        mTimerChangeLine = 0.0f;
        mChangeLineSignalTime = kForcedSignalTime;
        mImmediateChangeLine = true;
        return true;
    }
    mTimerChangeLine += dT;
    if (mTimerChangeLine > kChangeLineDrawInterval) {
        // Restarted whether or not the draw succeeds, so a failed draw costs another full
        // interval.
        mTimerChangeLine = 0.0f;
        if (engine::Random::Range(0, 100) < 30 && !mChangingLine) {
            mChangeLineSignalTime = kDrawnSignalTime;
            mImmediateChangeLine = false;
            return true;
        }
    }
    return false;
}

// Gives a neighbouring lane with enough room beside the car, or -1. On a two-way road only lanes 2
// and 3 swap, which keeps the car out of the oncoming half.
int AIVehicle::GetNextLine(int /*type*/, int lane) const {
    auto freeToward = [this](bool isRight) { return ClampedSide(isRight, true) >= kFreeToChange; };
    if (Race().IsTwoWay()) {
        if (lane == 2) return freeToward(true) ? 3 : -1;
        if (lane == 3) return freeToward(false) ? 2 : -1;
        return -1;
    }
    if (lane == 0) return freeToward(true) ? 1 : -1;
    if (lane == 3) return freeToward(false) ? 2 : -1;
    if (lane == 1 || lane == 2) {
        // The middle lanes try a random side first, then the other: from lane 1 with right first
        // it is 2, then 0.
        const bool rightFirst = engine::Random::Range(0, 1000) < 500;
        if (freeToward(rightFirst)) return rightFirst ? lane + 1 : lane - 1;
        if (freeToward(!rightFirst)) return rightFirst ? lane - 1 : lane + 1;
    }
    return -1;
}

void AIVehicle::SetLongBeam(bool on) {
    if (AIVehicleBackLights* lamps = Lamps()) {
        lamps->mLongHeadLightState = on;
        lamps->SetLightPlanes();
    }
}

void AIVehicle::DoSelector() {
    // A running pattern is left to finish; a second chain of steps would switch the same lamp out
    // of turn.
    if (mDoingSelector) return;
    mDoingSelector = mDoingSelector2 = true;
    SelectorStep(engine::Random::Range(0, 3), 0);
}

// Step i switches the long beam (on for even i) and waits the pattern's i-th time; the step
// after the last clears both flags.
void AIVehicle::SelectorStep(int pattern, int step) {
    const std::span<const float> times = Pattern(pattern);
    if (step >= static_cast<int>(times.size())) {
        SetLongBeam(false);
        mDoingSelector = mDoingSelector2 = false;
        return;
    }
    SetLongBeam(step % 2 == 0);
    mSelectorSteps.InvokeLater(this, times[static_cast<std::size_t>(step)],
                               [this, pattern, step] { SelectorStep(pattern, step + 1); });
}

}  // namespace vd
