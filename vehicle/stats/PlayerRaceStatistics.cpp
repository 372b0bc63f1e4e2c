/*
 * Gathers a player's race figures from values the caller passes in step by step. The lane and
 * speed checks compare the new value with the previous one to raise events at a crossing, and add
 * up time in between. Overtakes are first detected in OvertakeStep, then counted later through a
 * delayed call. Free ride switches all three off, so SetRace should come before them.
 */
#include "vehicle/stats/PlayerRaceStatistics.h"

#include "engine/core/Behaviour.h"
#include "engine/math/Mathf.h"
#include "profile/Config.h"
#include "profile/RaceContext.h"

namespace vd {

void PlayerRaceStatistics::ResetCounters() {
    mDistanceMeters = 0.0f;
    mMaxReachedSpeed = 0.0f;
    mNitroUsed = false;
    mTotalReverseLineSeconds = 0.0f;
    mInstantReverseLineSeconds = 0.0f;
    mTotalHighSpeedSeconds = 0.0f;
    mInstantHighSpeedSeconds = 0.0f;
    mTotalOvertake = 0;
    mCollisionCount = 0;
}

void PlayerRaceStatistics::SetRace(const RaceContext& race) {
    mFreeRide = race.IsFreeRide();
    mTwoWay = race.IsTwoWay();
}

void PlayerRaceStatistics::OppositeLaneCheck(float x, float dt) {
    if (mFreeRide || !mTwoWay) return;
    const float x0 = mOldLateralPos;
    if (x <= -kLaneBand) {
        // Crossing needs the full width of the band. With a band of 1, moving from 0 to -1.2
        // raises true and counts time; back at 0 nothing is raised and the current stretch is
        // kept; reaching 1.1 raises false and clears it.
        if (x0 > -kLaneBand) mOnReverseLineEvent.Invoke(true);
        mTotalReverseLineSeconds += dt;
        mInstantReverseLineSeconds += dt;
    } else if (x >= kLaneBand && x0 < kLaneBand) {
        mOnReverseLineEvent.Invoke(false);
        mInstantReverseLineSeconds = 0.0f;
    }
    mOldLateralPos = x;
}

void PlayerRaceStatistics::HighSpeedCheck(float newKmh, float oldKmh, float dT) {
    if (mFreeRide) return;
    const float threshold = Config::Game::HighSpeedThrehsold;
    if (newKmh >= threshold) {
        // The threshold itself counts as high speed. At a threshold of 100, going from 95 to 102
        // raises true; from 102 to 98 raises false and clears the current stretch, while the total
        // stays.
        if (oldKmh < threshold) mOnHighSpeedEvent.Invoke(true);
        mTotalHighSpeedSeconds += dT;
        mInstantHighSpeedSeconds += dT;
    } else if (oldKmh >= threshold) {
        mOnHighSpeedEvent.Invoke(false);
        mInstantHighSpeedSeconds = 0.0f;
    }
}

void PlayerRaceStatistics::MaxSpeed(float kmh) { mMaxReachedSpeed = engine::Mathf::Max(mMaxReachedSpeed, kmh); }

void PlayerRaceStatistics::OvertakeStep(const OvertakeFrame& frame) {
    if (!(frame.speedKmh > Config::Game::HighSpeedThrehsold) || mFreeRide) return;
    const bool gentle = frame.impact.sqrMagnitude() <= kGentleImpact2;
    const bool notCrashed = mOnDelayCrahsedTimer.Run(gentle, frame.dtl);

    // IsRised stands first so that it sees the side's state even when the vehicle is unchanged.
    // The last vehicle is kept while the side is empty, so A, nothing, A can't confirm A twice.
    if (mOverTakingRedge.IsRised(frame.left.has_value()) && frame.left != mLastLeftOvertakingVehicle)
        Confirm(false, frame, notCrashed);
    if (frame.left) mLastLeftOvertakingVehicle = frame.left;

    if (mRightOverTakingRedge.IsRised(frame.right.has_value()) && frame.right != mLastRightOvertakingVehicle)
        Confirm(true, frame, notCrashed);
    if (frame.right) mLastRightOvertakingVehicle = frame.right;
}

void PlayerRaceStatistics::Confirm(bool right, const OvertakeFrame& frame, bool notCrashed) {
    // The speed check guards the division: a length of 4.5 at 45 m/s gives a delay of 0.1 s.
    if (!frame.host || !(frame.speedMs > 0.0f)) return;
    // One car length at this speed, in real seconds; the hard-hit test is this frame's.
    // Everything the call needs travels as its arguments, so the action needs no memory of its own.
    using Played = void (*)(engine::Behaviour&);
    mConfirmations.InvokeLater<engine::Ref<engine::Behaviour>, Played, bool, bool>(
        frame.host, frame.length / frame.speedMs,
        [this](engine::Ref<engine::Behaviour> host, Played played, bool right, bool notCrashed) {
            if (!host || !notCrashed) return;
            // Counted before the callback and the event, so listeners that read the total find
            // this overtake included.
            ++mTotalOvertake;
            if (played) played(*host);
            mOnOverTakeEvent.Invoke(right);
        },
        engine::Ref<engine::Behaviour>(frame.host), frame.played, right, notCrashed);
}

}  // namespace vd
