/*
 * The player's car is given AIVehicleContactPort objects that forward to the traffic cars.
 * CarByCollider finds the car, then its port in mPorts, and on a miss makes ports for the whole
 * traffic in one go. The link owns the ports and hands out plain pointers; one stays valid until
 * its car is gone and a later miss sweeps it out. Up to that sweep a kept pointer can still be
 * called, because the port tests its Ref each time.
 */
#include "race/links/TrafficContactLink.h"

#include <memory>
#include <unordered_map>

#include "engine/core/Object.h"
#include "vehicle/contacts/IOpponentVehicle.h"
#include "vehicle/contacts/ITrafficVehicle.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/VehicleManager.h"

namespace vd {

// A traffic car as the player's car sees it; a car that is gone answers like a parked one.
class AIVehicleContactPort final : public ITrafficVehicle {
public:
    explicit AIVehicleContactPort(AIVehicle* car) : mCar(car) {}

    bool Alive() const { return static_cast<bool>(mCar); }

    float CurrentSpeedMs() const override { return mCar ? mCar->CurrentSpeedMs() : 0.0f; }
    void SetCurrentSpeedMs(float speedMs) override {
        if (AIVehicle* car = mCar.get()) car->SetCurrentSpeedMs(speedMs);
    }
    float Mass() const override { return mCar ? mCar->Mass() : 0.0f; }
    int Id() const override { return mCar ? mCar->mID : -1; }
    float Width() const override { return mCar ? mCar->mWidth : 0.0f; }
    float Height() const override { return mCar ? mCar->mHeight : 0.0f; }
    engine::Vector3 Velocity() const override {
        return mCar ? mCar->CurrentVelocity() : engine::Vector3(0.0f, 0.0f, 0.0f);
    }
    bool IsInverse() const override { return mCar && mCar->IsInverse(); }
    // Null once the car is gone, so test it before use; the other getters fall back to 0, false or
    // -1.
    const engine::Transform* ColliderTransform() const override {
        return mCar ? mCar->ColliderTransform.get() : nullptr;
    }
    float GetRotationAngle() const override { return mCar ? mCar->GetRotationAngle() : 0.0f; }
    float SetExternalBackCollision(float aSpeed) override {
        return mCar ? mCar->SetExternalBackCollision(aSpeed) : 0.0f;
    }
    void SetEngagedByMode(float aSpeed, IVehicleInterface* aVehicle) override {
        if (AIVehicle* car = mCar.get()) car->SetEngagedByMode(aSpeed, aVehicle);
    }
    float GetEngagedByFriction() const override { return mCar ? mCar->GetEngagedByFriction() : 0.0f; }
    float GetEngagedByMass() const override { return mCar ? mCar->GetEngagedByMass() : 0.0f; }
    float SetExternalLateralCollision(float aLateralSpeed, float distance, int side, bool engaged) override {
        return mCar ? mCar->SetExternalLateralCollision(aLateralSpeed, distance, side, engaged) : 0.0f;
    }
    void SetExtrenalBrake() override {
        if (AIVehicle* car = mCar.get()) car->SetExtrenalBrake();
    }
    void ForceChangeLine() override {
        if (AIVehicle* car = mCar.get()) car->ForceChangeLine();
    }

private:
    engine::Ref<AIVehicle> mCar;
};

// Defined here because unique_ptr needs the full type to destroy a port, and AIVehicleContactPort
// is complete only in this file.
TrafficContactLink::TrafficContactLink() = default;
TrafficContactLink::~TrafficContactLink() = default;

ITrafficVehicle* TrafficContactLink::CarByCollider(const engine::BoxCollider* collider) {
    AIVehicle* car = VehicleManager::GetAIVehicleByCollider(collider);
    if (!car) return nullptr;
    if (auto it = mPorts.find(engine::Ref<AIVehicle>(car)); it != mPorts.end()) return it->second.get();
    // Sweeping happens only on a miss, so a hit neither erases nor makes anything.
    std::erase_if(mPorts, [](const auto& entry) { return !entry.second->Alive(); });
    // The ports of the car's whole traffic at once, so that meeting the others later in the race
    // makes nothing.
    if (const VehicleManager* traffic = car->Manager()) {
        // With 3 cars on the road and 5 in the pool, the first contact makes 8 ports, and the
        // other 7 cars are plain hits later.
        for (AIVehicle* other : traffic->VehiclesOnRoad()) AddPort(other);
        for (AIVehicle* other : traffic->VehiclesInPool()) AddPort(other);
    }
    // Covers a car with no manager or in neither list; without it the find below could give end,
    // which must not be dereferenced.
    AddPort(car);
    return mPorts.find(engine::Ref<AIVehicle>(car))->second.get();
}

void TrafficContactLink::AddPort(AIVehicle* car) {
    const engine::Ref<AIVehicle> key(car);
    // Skipping a known car keeps its port, to which a caller may still hold a pointer.
    if (!mPorts.contains(key)) mPorts.emplace(key, std::make_unique<AIVehicleContactPort>(car));
}

IOpponentVehicle* TrafficContactLink::Opponent() {
    // The cast gives null when there is no opponent or its controller is not an IOpponentVehicle.
    return dynamic_cast<IOpponentVehicle*>(VehicleManager::OpponontVehicleController());
}

}  // namespace vd
