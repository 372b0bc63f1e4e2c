#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace vd {

// Follows a car from behind and above, turning with it smoothly.
class ChaseCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float distance = 7.5f;
    float height = 2.6f;
    float lookHeight = 1.0f;

    void LateUpdate() override;
    // Straight behind the target, at once.
    void Snap();

private:
    engine::Vector3 mVelocity{0, 0, 0};
    bool mPlaced = false;
};

}  // namespace vd
