#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "vehicle/contacts/ITrafficLookup.h"

namespace vd {

class AIVehicle;
class AIVehicleContactPort;

// Joins the player's car to the traffic: the car finds the traffic car behind a collider through
// the traffic manager's lookup and talks to it through the car's own contact operations, and it
// reads the multiplayer opponent the traffic manager holds. One sits on the race controller's
// object; the controller hands it to the car as it places it.
class TrafficContactLink : public engine::Behaviour, public ITrafficLookup {
public:
    TrafficContactLink();
    TrafficContactLink(const TrafficContactLink&) = delete;
    ~TrafficContactLink() override;

    ITrafficVehicle* CarByCollider(const engine::BoxCollider* collider) override;
    IOpponentVehicle* Opponent() override;

private:
    void AddPort(AIVehicle* car);

    // One port per traffic car, kept while the car lives; ports of destroyed cars are dropped
    // when a new car is first met.
    std::unordered_map<engine::Ref<AIVehicle>, std::unique_ptr<AIVehicleContactPort>> mPorts;
};

}  // namespace vd
