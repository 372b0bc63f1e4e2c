#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace vd {

class OpponentVehicleController;
class PlayerVehicleController;

// Which controller moves this car in a duel: the car's own driving controller on the device that
// drives it, the remote presentation on the other. Hands out the car's pivots from whichever
// is in charge.
class CarEntity : public engine::Behaviour {
public:
    // Read by the second car model; nothing here writes them.
    float SignedSpeed = 0.0f, Speed = 0.0f;
    engine::Vector3 LocalVelocity, LocalAcceleration;

    bool IsLocal() const { return mIsLocal; }
    // Also looks up both controllers when they are missing.
    void SetIsLocal(bool local);

    engine::Transform* MainTransform();
    engine::Transform* LateralRotationPoint();
    engine::Transform* LongitudalRotationPoint();
    engine::Transform* SteeringRotationPoint();
    PlayerVehicleController* PlayerVehicle();
    OpponentVehicleController* OpponentVehicle();

    void Start() override;

private:
    void FindControllers();

    bool mIsLocal = true;
    engine::Ref<PlayerVehicleController> mPlayerVehicle;
    engine::Ref<OpponentVehicleController> mOpponentVehicle;
};

}  // namespace vd
