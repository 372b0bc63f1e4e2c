#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace vd {

class CarController;

// The keyboard (and a game controller, which arrives as the same keys) on the wheel-collider car:
// Up throttle, Down brake (reverse from a stop with the automatic box), Left and Right steer,
// Space or F the handbrake, Q and E a gear down and up, R back to the start.
class TestDriveInput : public engine::Behaviour {
public:
    engine::Ref<CarController> car;
    engine::Vector3 startPosition{0, 0, 0};
    engine::Quaternion startRotation = engine::Quaternion::identity();

    float Steer() const { return mSteer; }

    void Update() override;

private:
    void Reset();
    float mSteer = 0;
};

}  // namespace vd
