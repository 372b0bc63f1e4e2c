#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/events/UIEventReceiver.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd {

// The on-screen wheel: a finger turns it by the drag's component along the circle round the
// touch area's centre; let go, it springs back to the centre. Every frame it hands the input
// mapping -angle / MaxAngle as steering, so a counter-clockwise wheel steers left.
class UISteeringWheel : public engine::Behaviour, public engine::ui::UIEventReceiver {
public:
    static constexpr float kMaxRotationSpeed = 300;  // degrees a second, drag and return

    float MaxAngle = 90;      // each side, degrees
    float CenterSpeed = 300;  // kept from the layout; the return runs at kMaxRotationSpeed
    engine::Ref<engine::ui::UIWidget> SteeeringWheel;  // the picture, turned about the view axis
    engine::Ref<engine::ui::UIWidget> ColliderWidget;  // the touch area; its centre is the wheel's

    void Start() override;
    void Update() override;
    void OnPress(bool pressed) override;
    void OnDrag(const engine::Vector2& delta) override;

    void Reset();

    float Angle() const { return mAngle; }
    bool Released() const { return mSteerWheelReleased; }
    float Sensitivity() const { return mSensitivity; }
    // Steering for the current angle (0 when MaxAngle is not positive).
    float Steering() const;

private:
    void Turn();

    float mAngle = 0;
    bool mSteerWheelReleased = true;
    float mSensitivity = 0.5f;
};

}  // namespace vd
