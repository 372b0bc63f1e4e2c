/*
 * Declares a tweener that blends its object's local scale between two vectors, axis by axis.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "engine/ui/tween/UITweener.h"

namespace engine::ui {

// Scales its object (local scale).
class TweenScale : public UITweener {
public:
    TweenScale() = default;
    TweenScale(const TweenScale&) = default;

    // Both ends default to 1, so a tween left at its defaults writes unit scale, whatever scale
    // the object had.
    Vector3 from{1, 1, 1};
    Vector3 to{1, 1, 1};

    Vector3 value() const;
    void SetValue(const Vector3& v);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenScale* Begin(GameObject* go, float duration, const Vector3& scale);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine::ui
