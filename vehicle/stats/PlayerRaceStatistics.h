#pragma once

#include <functional>
#include <optional>

#include "core/timers/DelayedInvoke.h"
#include "core/timers/ZorvOnDelayTimer.h"
#include "core/timers/ZorvREdge.h"
#include "engine/math/Vector3.h"
#include "vehicle/CarEvent.h"

namespace engine {
class Behaviour;
}

namespace vd {

struct RaceContext;

// The race counters of the player's car, owned by its controller: distance, top speed, nitro,
// time in the opposite lane and above the speed threshold, and confirmed overtakes, with the
// notices the HUD and the race controller listen to. A free ride counts no opposite lane, no
// high speed and no overtakes.
class PlayerRaceStatistics {
public:
    static constexpr float kLaneBand = 0.01f;     // m either side of the centre line
    static constexpr float kGentleImpact2 = 100.0f;  // |impact|^2 at most: no hard hit
    static constexpr float kCrashDelay = 0.8f;    // s of gentle driving before an overtake counts

    // One step of the overtake watch.
    struct OvertakeFrame {
        engine::Behaviour* host = nullptr;  // the car: the confirmations wait on it
        float speedKmh = 0.0f;              // the car's speed as of the last movement step
        float speedMs = 0.0f;
        float length = 0.0f;                // the car's length: the confirmation waits one length
        engine::Vector3 impact{0.0f, 0.0f, 0.0f};  // this step's contact impact
        float dtl = 0.0f;                   // real frame time
        std::optional<int> left, right;     // this step's candidates (traffic car ids)
        // The overtake sound, at each confirmation, played by the host it is handed.
        void (*played)(engine::Behaviour& host) = nullptr;
    };

    void ResetCounters();
    // The race counted in: a free ride counts nothing, one-way roads no opposite lane.
    void SetRace(const RaceContext& race);

    // Opposite-lane check with the car's x (two-way roads only): one notice on entering and one
    // on leaving, time counted while on the left of the band.
    void OppositeLaneCheck(float x, float dt);
    // High-speed check at each movement step, with the new and the previous speed (km/h).
    void HighSpeedCheck(float newKmh, float oldKmh, float dT);
    void MaxSpeed(float kmh);
    void SetDistance(float meters) { mDistanceMeters = meters; }
    void NitroSwitchedOn() { mNitroUsed = true; }
    // Above the threshold: a newly seen candidate on a side is counted one car length later,
    // unless a hard hit came in the 0.8 s before it was seen.
    void OvertakeStep(const OvertakeFrame& frame);

    float DistanceMeters() const { return mDistanceMeters; }
    float MaxReachedSpeed() const { return mMaxReachedSpeed; }
    bool NitroUsed() const { return mNitroUsed; }
    float InstantReverseLineSeconds() const { return mInstantReverseLineSeconds; }
    float TotalReverseLineSeconds() const { return mTotalReverseLineSeconds; }
    float InstantHighSpeedSeconds() const { return mInstantHighSpeedSeconds; }
    float TotalHighSpeedSeconds() const { return mTotalHighSpeedSeconds; }
    int TotalOvertake() const { return mTotalOvertake; }
    int CollisionCount() const { return mCollisionCount; }  // nothing counts it

    engine::Event<bool>& OnReverseLineEvent() { return mOnReverseLineEvent; }
    engine::Event<bool>& OnHighSpeedEvent() { return mOnHighSpeedEvent; }
    engine::Event<bool>& OnOverTakeEvent() { return mOnOverTakeEvent; }

private:
    void Confirm(bool right, const OvertakeFrame& frame, bool notCrashed);

    bool mFreeRide = false;
    bool mTwoWay = false;
    float mDistanceMeters = 0.0f;
    float mMaxReachedSpeed = 0.0f;
    bool mNitroUsed = false;
    float mOldLateralPos = 0.0f;
    float mInstantReverseLineSeconds = 0.0f;
    float mTotalReverseLineSeconds = 0.0f;
    float mInstantHighSpeedSeconds = 0.0f;
    float mTotalHighSpeedSeconds = 0.0f;
    int mTotalOvertake = 0;
    int mCollisionCount = 0;

    // The last candidate seen on each side; none at first, which no car's id matches.
    std::optional<int> mLastLeftOvertakingVehicle, mLastRightOvertakingVehicle;
    ZorvREdge mOverTakingRedge, mRightOverTakingRedge;
    ZorvOnDelayTimer mOnDelayCrahsedTimer{kCrashDelay};
    DelayedInvoke mConfirmations;

    CarEvent<bool> mOnReverseLineEvent;
    CarEvent<bool> mOnHighSpeedEvent;
    CarEvent<bool> mOnOverTakeEvent;
};

}  // namespace vd
