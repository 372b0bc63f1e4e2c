/*
 * Animates the cockpit controls and fills the dashboard from the car's readings. The setters only
 * store targets or start the lever routine; Update then poses the wheel and handbrake and
 * refreshes the dashboard, while the gear lever is moved by its own routine. Start must run before
 * the first shift, because it captures the lever's rest pose and builds the two shift poses.
 * Disabling the component stops the routine and puts both levers back to identity.
 */
#include "vehicle/cockpit/CarInteriorController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"
#include "vehicle/IVehicleControlInterface.h"

namespace vd {

// Copies the references and settings but not the running state, so a clone starts with no lever
// routine and a released handbrake. A new setting must be added to this list, or clones silently
// fall back to its default.
CarInteriorController::CarInteriorController(const CarInteriorController& other)
    : engine::Behaviour(other),
      CarControl(other.CarControl),
      SteeringWheel(other.SteeringWheel),
      GearLever(other.GearLever),
      HandBrakeLever(other.HandBrakeLever),
      GearMoveAngle(other.GearMoveAngle),
      SteeringWheelAngle(other.SteeringWheelAngle),
      HandBrakeAngle(other.HandBrakeAngle),
      DashboardEnabled(other.DashboardEnabled),
      RpmSprite(other.RpmSprite),
      SpeedLabel(other.SpeedLabel),
      GearLabel(other.GearLabel),
      MinRpmValue(other.MinRpmValue),
      MidRpmValue(other.MidRpmValue),
      MaxRpmValue(other.MaxRpmValue),
      MinRpmFillValue(other.MinRpmFillValue),
      MidRpmFillValue(other.MidRpmFillValue),
      MaxRpmFillValue(other.MaxRpmFillValue),
      LowRPMOn(other.LowRPMOn),
      MidRPMOn(other.MidRPMOn),
      HighRPMOn(other.HighRPMOn),
      LowRPM(other.LowRPM),
      MidRPM(other.MidRPM),
      HighRPM(other.HighRPM) {}

void CarInteriorController::Start() {
    if (engine::GameObject* lever = GearLever.get())
        mInitialGearLeverRotation = lever->transform()->localRotation();
    // The shift poses are absolute local rotations, not offsets from the rest pose: with 8 degrees
    // they are -8 and +8 about x.
    mUpGearLeverRotation = engine::Quaternion::Euler(-GearMoveAngle, 0.0f, 0.0f);
    mDownGearLeverRotation = engine::Quaternion::Euler(GearMoveAngle, 0.0f, 0.0f);
}

void CarInteriorController::SetSteer(float steer) {
    if (!enabled()) return;
    // A steer of 0.5 with the default 47 gives 23.5 degrees. Update applies it.
    mTargetSteeringRotation = engine::Quaternion::Euler(0.0f, 0.0f, SteeringWheelAngle * steer);
}

void CarInteriorController::SetHandbrake(float handBrake) {
    if (!enabled() || !HandBrakeLever) return;
    // Closes a share of the remaining gap per call, so it has to be called repeatedly to arrive.
    // At 0.02 s the share is 0.3: from 0 towards 1 the value goes 0.3, then 0.51. The clamp
    // prevents overshoot in frames longer than 1/15 s.
    mHandbrakeValue += (handBrake - mHandbrakeValue) *
                       std::clamp(engine::Time::deltaTime() * 15.0f, 0.0f, 1.0f);
}

void CarInteriorController::ShiftGearUp() {
    if (enabled() && GearLever) StartLever(mUpGearLeverRotation);
}

void CarInteriorController::ShiftGearDown() {
    if (enabled() && GearLever) StartLever(mDownGearLeverRotation);
}

// Stops a motion still under way, then starts from the lever's current pose, so quick shifts do
// not make it jump. Callers must have checked GearLever, which is dereferenced here.
void CarInteriorController::StartLever(const engine::Quaternion& shiftPose) {
    StopRoutine(mLever);
    mLever = StartRoutine(LeverMotion(GearLever->transform()->localRotation(), shiftPose));
}

// Both poses are taken by value because the routine outlives the call that started it; references
// could dangle after the first suspension.
engine::Routine CarInteriorController::LeverMotion(engine::Quaternion from, engine::Quaternion shift) {
    const float rate = 1.0f / kLeverLegSeconds;
    float t = 0.0f;
    do {
        // A leg lasts 0.1 s, so a 0.02 s frame adds about 0.2 to t.
        t += engine::Time::deltaTime() * rate;
        // The reference is looked up again at each step, as the lever may disappear while the
        // routine is suspended.
        if (engine::GameObject* lever = GearLever.get())
            lever->transform()->SetLocalRotation(engine::Quaternion::Slerp(from, shift, t));
        co_await engine::NextFrame{};
    } while (t < 1.0f);
    t = 0.0f;
    do {
        t += engine::Time::deltaTime() * rate;
        if (engine::GameObject* lever = GearLever.get())
            lever->transform()->SetLocalRotation(
                engine::Quaternion::Slerp(shift, mInitialGearLeverRotation, t));
        co_await engine::NextFrame{};
    } while (t < 1.0f);
    if (engine::GameObject* lever = GearLever.get())
        lever->transform()->SetLocalRotation(mInitialGearLeverRotation);
    co_await engine::NextFrame{};
}

void CarInteriorController::Update() {
    // Without a car the last speed stays.
    if (const IVehicleControlInterface* car = CarControl.get()) mSpeed = car->GetSpeed();
    if (engine::GameObject* wheel = SteeringWheel.get())
        wheel->transform()->SetLocalRotation(mTargetSteeringRotation);
    if (engine::GameObject* lever = HandBrakeLever.get())
        lever->transform()->SetLocalRotation(
            engine::Quaternion::Euler(-mHandbrakeValue * HandBrakeAngle, 0.0f, 0.0f));
    if (DashboardEnabled) FillDashboard();
}

// Two straight segments meet at the middle value. With the defaults, 2800 rpm is halfway up the
// lower one and gives 0.21; 6750 rpm is halfway up the upper one and gives 0.58.
float CarInteriorController::RpmFill(float r) const {
    if (r > MidRpmValue) {
        const float span = MaxRpmValue - MidRpmValue;
        if (span == 0.0f) return MidRpmFillValue;
        return MidRpmFillValue + (r - MidRpmValue) * (MaxRpmFillValue - MidRpmFillValue) / span;
    }
    const float span = MidRpmValue - MinRpmValue;
    if (span == 0.0f) return MinRpmFillValue;
    return MinRpmFillValue + (r - MinRpmValue) * (MidRpmFillValue - MinRpmFillValue) / span;
}

std::string CarInteriorController::SpeedText(float kmh) {
    if (!std::isfinite(kmh)) return "0";
    // Rounded to nearest, halves to even (the default rounding mode).
    const double rounded = std::nearbyint(std::clamp(static_cast<double>(kmh), -1e9, 1e9));
    char text[32];
    // -0.4 rounds to negative zero, which would print as "-0"; the comparison replaces it with
    // plain 0.
    std::snprintf(text, sizeof text, "%.0f", rounded == 0.0 ? 0.0 : rounded);
    return text;
}

// Without a car the revolutions read 0, but the gear label keeps its last text.
void CarInteriorController::FillDashboard() {
    const IVehicleControlInterface* car = CarControl.get();
    mRPM = car ? car->GetRPM() : 0.0f;
    if (engine::ui::UISprite* arc = RpmSprite.get()) {
        mRpmFill = RpmFill(mRPM);
        arc->SetFillAmount(mRpmFill);
    }
    if (engine::ui::UILabel* gear = GearLabel.get(); gear && car) gear->SetText(car->GetGearStr());
    if (engine::ui::UILabel* speed = SpeedLabel.get()) speed->SetText(SpeedText(mSpeed));
    // Lamps add up rather than replace one another: at 6000 rpm the default thresholds light the
    // low and middle ones.
    auto lamp = [this](engine::Ref<engine::ui::UISprite>& sprite, float threshold) {
        if (engine::ui::UISprite* s = sprite.get()) s->SetEnabled(mRPM > threshold);
    };
    lamp(LowRPMOn, LowRPM);
    lamp(MidRPMOn, MidRPM);
    lamp(HighRPMOn, HighRPM);
}

void CarInteriorController::Rest() {
    StopAllRoutines();
    // The handle is cleared with the routines so that it no longer refers to a stopped one.
    mLever = {};
    mHandbrakeValue = 0.0f;
    if (engine::GameObject* lever = HandBrakeLever.get())
        lever->transform()->SetLocalRotation(engine::Quaternion::identity());
    if (engine::GameObject* lever = GearLever.get())
        lever->transform()->SetLocalRotation(engine::Quaternion::identity());
}

void CarInteriorController::OnDisable() { Rest(); }

void CarInteriorController::OnCloned(const engine::CloneMap& map) {
    map.Remap(SteeringWheel);
    map.Remap(GearLever);
    map.Remap(HandBrakeLever);
    map.Remap(RpmSprite);
    map.Remap(SpeedLabel);
    map.Remap(GearLabel);
    map.Remap(LowRPMOn);
    map.Remap(MidRPMOn);
    map.Remap(HighRPMOn);
    map.Remap(CarControl);
}

}  // namespace vd
