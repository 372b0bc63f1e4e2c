#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vd {

// A speed dial: the widget `gross` turns about z with the speed, clamped to the scale, at once.
class Speedometer : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gross;
    float minAngle = 135, maxAngle = -135;
    float minSpeed = 0, maxSpeed = 105;

    void Awake() override { Init(); }
    void Init();
    float Speed() const { return mSpeed; }
    void SetSpeed(float speed);
    float NeedleAngle() const { return mAngle; }

private:
    float mRatio = 1;
    float mSpeed = 0;
    float mAngle = 0;
};

}  // namespace vd
