#pragma once

#include "engine/math/Vector3.h"
#include "vehicle/IVehicleInterface.h"

namespace engine {
class Transform;
}

namespace vd {

// What the player's car asks of a traffic car it touches or passes. Its speed (m/s along its own
// forward direction) and mass come from IVehicleInterface.
class ITrafficVehicle : public IVehicleInterface {
public:
    // The car's number in the traffic pool; an overtaken car is counted once per side.
    virtual int Id() const = 0;
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    virtual engine::Vector3 Velocity() const = 0;  // world velocity of its last move
    virtual bool IsInverse() const = 0;            // drives against the traffic
    // The frame of its body box (its sides are at x = -+Width/2 in it).
    virtual const engine::Transform* ColliderTransform() const = 0;
    virtual float GetRotationAngle() const = 0;  // body yaw in degrees

    // Rear contact: the car takes aSpeed and answers with its speed before the call.
    virtual float SetExternalBackCollision(float aSpeed) = 0;
    // Pushed by aVehicle at aSpeed; the chain writes its speed back through aVehicle.
    virtual void SetEngagedByMode(float aSpeed, IVehicleInterface* aVehicle) = 0;
    virtual float GetEngagedByFriction() const = 0;
    virtual float GetEngagedByMass() const = 0;
    // Side contact; side 1 when the car is on the player's left, -1 on the right.
    virtual float SetExternalLateralCollision(float aLateralSpeed, float distance, int side,
                                              bool engaged) = 0;
    virtual void SetExtrenalBrake() = 0;
    virtual void ForceChangeLine() = 0;
};

}  // namespace vd
