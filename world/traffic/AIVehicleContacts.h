#pragma once

#include "engine/core/Object.h"

namespace engine {
class Component;
}

namespace vd {

class AIVehicle;
class IVehicleInterface;

// A traffic car's contacts: running into what its driver sees ahead, push chains (being pushed,
// and pushing the car in front), the knocks the player's car and other traffic cars deal it,
// and the hazard lights they start. Owned by its AIVehicle, which it is handed on every call and
// whose speed and controls it writes.
class AIVehicleContacts {
public:
    static constexpr float kHazardTime = 2.5f;  // s of hazard lights after a knock

    // A car taken from the pool: nobody pushes it and it pushes nobody.
    void Reset();
    // The car leaves the road: knocks and external brakes are forgotten.
    void Stop();

    // Start of a tick: the car pushes nobody until its crash step says so.
    void BeginTick() { mEngagedMode = false; }
    // Touching what is ahead: brakes, and shares speed with or starts pushing the car in front.
    // False when there is no contact ahead.
    bool CrashBehaivour(AIVehicle& car, float dT);
    // A rear knock's hold or an external brake decides the brake this tick.
    bool HoldsBrake(AIVehicle& car, float dT);
    // Pushing or being pushed moves the car with the chain this tick (half brake).
    bool IsEngaged(AIVehicle& car, float dT);
    void FlashorBehaviour(const AIVehicle& car, float dT);
    // End of a tick: side knocks, the external brake and being pushed wear off.
    void EndTick(float dT);

    // --- The contact operations (see AIVehicle) ---
    float SetExternalBackCollision(AIVehicle& car, float aSpeed);
    void SetEngagedByMode(AIVehicle& car, float aSpeed, IVehicleInterface* aVehicle);
    float SetExternalLateralCollision(AIVehicle& car, float aLateralSpeed, float distance, int side);
    void SetExtrenalBrake();
    static void SetCurrentSpeedMs(AIVehicle& car, float speedMs);
    static float GetEngagedByFriction(const AIVehicle& car);
    static float GetEngagedByMass(const AIVehicle& car);

    bool HeadToHead() const { return mHeadToHead; }
    bool ExternalBraked() const { return mExternalBraked; }
    bool Pushed() const { return mEngagedByMode; }
    bool LateralCollision() const { return mLateralCollision; }
    float LateralContactDistance() const { return mExternalLateralCollisionDistance; }
    int LateralContactSide() const { return mExternalLateralCollisionSide; }
    float HazardTimer() const { return mCollisionFlashorTimer; }

private:
    friend struct AIVehicleProbe;  // tests

    static bool PushesSomebody(const AIVehicle& car);
    IVehicleInterface* Pusher() const;
    void StartHazard(const AIVehicle& car);

    bool mExternalBraked = false;
    float mExternalBrakedResetTime = 0.5f;
    bool mEngagedMode = false;    // this car pushes the car its driver sees ahead
    bool mEngagedByMode = false;  // this car is being pushed
    int mEnagagedByModeCancelCount = 0;
    engine::Ref<engine::Component> mEngagedByVehicle;  // the pusher (an IVehicleInterface)
    bool mHeadToHead = false;
    float crashStartThreshold = 0.0f;
    int mExternalCollisionResetCount = 0;
    int mExternalLateralCollisionSide = 0;
    float mExternalLateralCollisionDistance = 100.0f;
    bool mLateralCollision = false;
    float mLateralCollisionStickyConstant = 0.0f;
    bool mBackCollisiion = false;
    float mBackCollisionTimer = -1.0f;
    float mCollisionFlashorTimer = -1.0f;
};

}  // namespace vd
