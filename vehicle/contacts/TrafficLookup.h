#pragma once

namespace engine {
class BoxCollider;
}

namespace vd {

class IOpponentVehicle;
class ITrafficVehicle;

// How the player's car finds the traffic car behind a collider it hit (its body box or an
// overtake box) and the multiplayer opponent. The race installs the readers (vehicle includes
// no world header); without them every hit belongs to nobody and there is no opponent. What a
// reader returns is used within the car's step and not kept.
class TrafficLookup {
public:
    using CarReader = ITrafficVehicle* (*)(const engine::BoxCollider* collider);
    using OpponentReader = IOpponentVehicle* (*)();

    static void Install(CarReader reader) { sCar = reader; }
    static void InstallOpponent(OpponentReader reader) { sOpponent = reader; }

    static ITrafficVehicle* CarByCollider(const engine::BoxCollider* collider) {
        return sCar && collider ? sCar(collider) : nullptr;
    }
    static IOpponentVehicle* Opponent() { return sOpponent ? sOpponent() : nullptr; }

private:
    static inline CarReader sCar = nullptr;
    static inline OpponentReader sOpponent = nullptr;
};

}  // namespace vd
