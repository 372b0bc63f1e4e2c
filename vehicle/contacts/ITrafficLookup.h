#pragma once

namespace engine {
class BoxCollider;
}

namespace vd {

class IOpponentVehicle;
class ITrafficVehicle;

// How the player's car finds the traffic car behind a collider it hit (its body box or an
// overtake box) and the multiplayer opponent. The race hands one to the car as it places it
// (vehicle includes no world header); without one every hit belongs to nobody and there is no
// opponent. What it returns is used within the car's step and not kept.
class ITrafficLookup {
public:
    virtual ~ITrafficLookup() = default;
    virtual ITrafficVehicle* CarByCollider(const engine::BoxCollider* collider) = 0;
    virtual IOpponentVehicle* Opponent() = 0;
};

}  // namespace vd
