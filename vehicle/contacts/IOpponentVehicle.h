#pragma once

namespace engine {
class BoxCollider;
}

namespace vd {

// What the player's car reads of the multiplayer opponent's car: it is never told anything.
class IOpponentVehicle {
public:
    virtual ~IOpponentVehicle() = default;
    virtual const engine::BoxCollider* Collider() const = 0;
    virtual float CurrentSpeedMs() const = 0;
    virtual float CurrentLateralSpeedMs() const = 0;
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    virtual float GetRotationAngle() const = 0;  // body yaw in degrees
};

}  // namespace vd
