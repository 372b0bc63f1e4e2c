#pragma once

#include "engine/math/Vector3.h"
#include "engine/ui/tween/UITweener.h"

namespace engine::ui {

// Moves its object's local (or world) position.
class TweenPosition : public UITweener {
public:
    TweenPosition() = default;
    TweenPosition(const TweenPosition&) = default;

    Vector3 from{0, 0, 0};
    Vector3 to{0, 0, 0};
    bool worldSpace = false;

    Vector3 value() const;
    void SetValue(const Vector3& v);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    // From the present position to pos.
    static TweenPosition* Begin(GameObject* go, float duration, const Vector3& pos, bool worldSpace = false);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine::ui
