#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/tween/UITweener.h"

namespace engine::ui {

// Turns its object (local rotation) between two sets of Euler angles in degrees; the angles are
// interpolated as numbers, so 0 to 360 is a whole turn (with quaternionLerp: the shortest way).
class TweenRotation : public UITweener {
public:
    TweenRotation() = default;
    TweenRotation(const TweenRotation&) = default;

    Vector3 from{0, 0, 0};
    Vector3 to{0, 0, 0};
    bool quaternionLerp = false;

    Quaternion value() const;
    void SetValue(const Quaternion& q);

    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;

    static TweenRotation* Begin(GameObject* go, float duration, const Quaternion& rot);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine::ui
