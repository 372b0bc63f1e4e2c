#pragma once

#include "core/timers/DelayedInvoke.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace vd {

class AIVehicle;

// The driver of a traffic car: it looks ahead and sideways with rays, brakes for what is in
// front or follows its target speed (re-picked now and then), keeps its lane and changes lanes
// with the indicators on, and flashes the long beam at oncoming traffic. It decides and writes
// the car's controls; the car moves. Owned by its AIVehicle, which it is handed on every call.
class AIVehicleDriver {
public:
    static constexpr float kFrontProbeDistance = 170.0f;  // m
    static constexpr float kFreeDistance = 500.0f;        // front distance with nothing ahead

    // What the front probe saw this frame: the gap to it (m), its speed along this car's way
    // (negative when it comes toward this car) and the traffic car it is, if it is one.
    struct FrontObstacle {
        float distance = kFreeDistance;
        float speed = 0.0f;
        engine::Ref<AIVehicle> car;
    };

    // A car taken from the pool: its lane's line (with a +-0.3 m jitter), nothing seen ahead.
    void Reset(const AIVehicle& car);
    // The lane the car is in is also the one it aims for.
    void SetLane(int lane);
    void SetTargetSpeed(float speed) { mTargetSpeed = speed; }
    // Drops a long-beam flash on the way (the car leaves the road).
    void Stop();

    // The front probe: three rays near the player's car, one far from it.
    void FrontObsticleData(const AIVehicle& car, float maxDistance, float dT);
    // Braking for what is ahead, else following the target speed (re-picked every 8 s).
    void Drive(AIVehicle& car, float dT);
    // Lane keeping and lane changes: sets the steering and the sideways speed of this frame.
    void SteerControl(AIVehicle& car, float dT);
    // A quick lane change out of the way, and a higher target speed.
    void ForceChangeLine(const AIVehicle& car);

    // The free gap beside the car (m) on one side: close by, or wide for a lane change.
    float SideObstacleData(const AIVehicle& car, bool isRight, bool forLineChange) const;

    const FrontObstacle& Front() const { return mFront; }
    AIVehicle* FrontCar() const { return mFront.car.get(); }
    float TargetSpeed() const { return mTargetSpeed; }
    bool ChangingLine() const { return mChangingLine; }
    // The long beam flashes; the horn joins in.
    bool Flashing() const { return mDoingSelector2; }

    static float LaneX(int lane);

private:
    friend struct AIVehicleProbe;  // tests

    float ClampedSide(const AIVehicle& car, bool isRight, bool forLineChange) const;
    bool ObstacleBehaivour(AIVehicle& car, float dT);
    void FollowBehaivour(AIVehicle& car);
    void UpdateTargetSpeedImmediate(const AIVehicle& car, bool increase);
    bool ChangeLine(const AIVehicle& car, float dT);
    int GetNextLine(const AIVehicle& car, int type, int currentLineIndex) const;
    void DoSelector(AIVehicle& car);
    void SelectorStep(AIVehicle& car, int pattern, int step);
    static void SetSignals(const AIVehicle& car, bool left, bool right);
    static void SetLongBeam(const AIVehicle& car, bool on);

    // Target speed.
    float mTargetSpeed = 0.0f;
    float mChangeTargetSpeedTimer = 0.0f;

    FrontObstacle mFront;

    // Braking hysteresis and the oncoming-obstacle timer.
    float oldError = 0.0f, oldError2 = 0.0f;
    float mSelectorTimer = 0.0f;
    bool mDoingSelector = false, mDoingSelector2 = false;
    DelayedInvoke mSelectorSteps;

    // Lane keeping and lane changes.
    int mTargetLineIndex = 0;
    float mTargetLinePosition = 0.0f;
    bool mForceChangeLine = false, mImmediateChangeLine = false;
    float mTimerChangeLine = 0.0f;
    float mSteerControlTimer = 0.0f;
    float mChangeLineSignalTimer = 0.0f;
    float mChangeLineSignalTime = 1.2f;
    bool mChangingLine = false;
};

}  // namespace vd
