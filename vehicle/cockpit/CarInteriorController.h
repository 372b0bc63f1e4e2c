#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Routine.h"
#include "vehicle/PlayerVehicleCompanions.h"

namespace engine {
class GameObject;
namespace ui {
class UILabel;
class UISprite;
}  // namespace ui
}  // namespace engine

namespace vd {

class IVehicleControlInterface;

// The cockpit of the inside view: the steering wheel follows the steering, the gear lever tips
// on a shift and springs back, the handbrake lever follows the handbrake, and the dashboard
// shows the revolutions as a filled arc with three lamps, the gear and the speed. The car
// enables it only while the inside view is shown.
class CarInteriorController : public engine::Behaviour, public ICarInterior {
public:
    static constexpr float kLeverLegSeconds = 0.1f;

    CarInteriorController() = default;
    CarInteriorController(const CarInteriorController& other);

    engine::Ref<IVehicleControlInterface> CarControl;
    engine::Ref<engine::GameObject> SteeringWheel, GearLever, HandBrakeLever;
    float GearMoveAngle = 8.0f;
    float SteeringWheelAngle = 47.0f;
    float HandBrakeAngle = 10.0f;
    bool DashboardEnabled = false;
    engine::Ref<engine::ui::UISprite> RpmSprite;
    engine::Ref<engine::ui::UILabel> SpeedLabel, GearLabel;
    float MinRpmValue = 100.0f, MidRpmValue = 5500.0f, MaxRpmValue = 8000.0f;
    float MinRpmFillValue = 0.01f, MidRpmFillValue = 0.41f, MaxRpmFillValue = 0.75f;
    engine::Ref<engine::ui::UISprite> LowRPMOn, MidRPMOn, HighRPMOn;
    float LowRPM = 4500.0f, MidRPM = 5750.0f, HighRPM = 6750.0f;

    // --- ICarInterior ---
    void SetSteer(float steer) override;

    void SetHandbrake(float handBrake);
    void ShiftGearUp();
    void ShiftGearDown();

    // The arc's fill at a revolution count (not clamped; a span of 0 keeps the low end).
    float RpmFill(float rpm) const;
    // The speed as the dashboard prints it: rounded half to even, plain digits.
    static std::string SpeedText(float kmh);

    float HandbrakeValue() const { return mHandbrakeValue; }
    float LastRpmFill() const { return mRpmFill; }

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void FillDashboard();
    void StartLever(const engine::Quaternion& shiftPose);
    engine::Routine LeverMotion(engine::Quaternion from, engine::Quaternion shift);
    void Rest();

    engine::Quaternion mInitialGearLeverRotation = engine::Quaternion::identity();
    engine::Quaternion mUpGearLeverRotation = engine::Quaternion::identity();
    engine::Quaternion mDownGearLeverRotation = engine::Quaternion::identity();
    engine::Quaternion mTargetSteeringRotation = engine::Quaternion::identity();
    float mHandbrakeValue = 0.0f;
    float mRPM = 0.0f;
    float mSpeed = 0.0f;
    float mRpmFill = 0.0f;
    engine::RoutineHandle mLever{};
};

}  // namespace vd
