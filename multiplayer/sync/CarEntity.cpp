/*
 * Picks which of a car's two controllers supplies its pivots: the driving one when the car is
 * local, the remote one otherwise. Each accessor goes through FindControllers, so a controller
 * added after Start is still found at the next call. A missing controller gives null, which
 * callers must check for.
 */
#include "multiplayer/sync/CarEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "multiplayer/sync/OpponentVehicleController.h"
#include "vehicle/PlayerVehicleController.h"

namespace vd {

void CarEntity::Start() {
    FindControllers();
}

void CarEntity::SetIsLocal(bool local) {
    mIsLocal = local;
    FindControllers();
}

// Only empty references are looked up, so a controller once found is kept, while a car with just
// one of them searches for the other at each call.
void CarEntity::FindControllers() {
    if (!mPlayerVehicle) mPlayerVehicle = gameObject()->GetComponent<PlayerVehicleController>();
    if (!mOpponentVehicle) mOpponentVehicle = gameObject()->GetComponent<OpponentVehicleController>();
}

PlayerVehicleController* CarEntity::PlayerVehicle() {
    FindControllers();
    return mPlayerVehicle.get();
}

OpponentVehicleController* CarEntity::OpponentVehicle() {
    FindControllers();
    return mOpponentVehicle.get();
}

// There is no fallback: a local car without a driving controller gives null even when a remote one
// is present.
engine::Transform* CarEntity::MainTransform() {
    if (mIsLocal) {
        if (auto* car = PlayerVehicle()) return car->transform();
    } else if (auto* remote = OpponentVehicle()) {
        return remote->transform();
    }
    return nullptr;
}

engine::Transform* CarEntity::LateralRotationPoint() {
    if (mIsLocal) return PlayerVehicle() ? PlayerVehicle()->LateralRotationPoint.get() : nullptr;
    return OpponentVehicle() ? OpponentVehicle()->LateralRotationPoint.get() : nullptr;
}

engine::Transform* CarEntity::LongitudalRotationPoint() {
    if (mIsLocal) return PlayerVehicle() ? PlayerVehicle()->LongitudalRotationPoint.get() : nullptr;
    return OpponentVehicle() ? OpponentVehicle()->LongitudalRotationPoint.get() : nullptr;
}

engine::Transform* CarEntity::SteeringRotationPoint() {
    if (mIsLocal) return PlayerVehicle() ? PlayerVehicle()->SteeringRotationPoint.get() : nullptr;
    return OpponentVehicle() ? OpponentVehicle()->SteeringRotationPoint.get() : nullptr;
}

}  // namespace vd
