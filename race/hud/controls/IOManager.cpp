/*
 * Smooths keys, on-screen buttons and tilt into control values for the car, then publishes car and
 * race read-outs to the OutputManager channels. Init must come first: it stores both interfaces
 * and subscribes to their events, and Update does nothing until then. The button handlers only set
 * flags, which UpdateInputs reads together with the keyboard. UpdateOutputs polls for channels
 * ZERO to NINE, while SIXTEEN to NINETEEN are written from event callbacks.
 */
#include "race/hud/controls/IOManager.h"

#include <algorithm>
#include <cmath>

#include "core/diagnostics/ZorvFPS.h"
#include "core/diagnostics/ZorvLogger.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "profile/PlayerData.h"
#include "race/hud/output/OutputManager.h"

namespace vd {

namespace {

using engine::Input;
using engine::KeyCode;

// Keeps a long frame from overshooting: at a frame time of 0.1 s the throttle weight 12 x 0.1 =
// 1.2 becomes 1.
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void IOManager::Init(IGameManagerInterface* gameManager, IVehicleControlInterface* vehicle, float sensitivity,
                     int controlMode) {
    // Must run before the interfaces are replaced: the tokens belong to the old ones, and a second
    // Init would otherwise leave the earlier callbacks subscribed.
    Unsubscribe();
    mGameManagerInterface = gameManager;
    mVehicleControlInterface = vehicle;
    mControlMode = controlMode;
    if (vehicle) {
        mReverseLineToken = vehicle->OnReverseLineEvent().Subscribe(
            this, [](bool on) { OutputManager::Instance()->SetData(EOutputChannel::SIXTEEN, on); });
        mNitroAvailableToken = vehicle->OnNitroAvailableEvent().Subscribe(
            this, [](bool on) { OutputManager::Instance()->SetData(EOutputChannel::EIGHTEEN, on); });
        mHighSpeedToken = vehicle->OnHighSpeedEvent().Subscribe(
            this, [](bool on) { OutputManager::Instance()->SetData(EOutputChannel::NINETEEN, on); });
    }
    if (gameManager)
        mScoreMultipliedToken = gameManager->OnScoreMultiplied().Subscribe(
            this, [](int m) { OutputManager::Instance()->SetData(EOutputChannel::SEVENTEEN, m); });
    mAccelerationInputDeadzone = kDeadzone;
    mAccelerationInputSlope = kSlope;
    mAccelerationInputConstant = kConstant;
    SetSensitivity(sensitivity);
    const PlayerData& profile = PlayerData::Instance();
    mInputCalibration = profile.InputCalibration();
    mMilageUnits = profile.Units() != 0;
    // Overwrites any earlier SetPhoneInput, so a forced value has to be set after Init.
    mPhoneInput = engine::Application::isMobilePlatform();
    mInitiated = true;
}

void IOManager::Unsubscribe() {
    if (auto* v = mVehicleControlInterface.get()) {
        v->OnReverseLineEvent().Unsubscribe(mReverseLineToken);
        v->OnNitroAvailableEvent().Unsubscribe(mNitroAvailableToken);
        v->OnHighSpeedEvent().Unsubscribe(mHighSpeedToken);
    }
    if (auto* g = mGameManagerInterface.get()) g->OnScoreMultiplied().Unsubscribe(mScoreMultipliedToken);
    mReverseLineToken = mNitroAvailableToken = mHighSpeedToken = mScoreMultipliedToken = 0;
}

void IOManager::OnDestroy() { Unsubscribe(); }

// Some steering response remains at the lowest setting: 0 gives 0.1, 0.5 stays 0.5 and 1 gives
// 0.9.
void IOManager::SetSensitivity(float sensitivity) { mSensitivity = std::clamp(sensitivity * 0.8f + 0.1f, 0.1f, 0.9f); }

void IOManager::SetInputsEnabled(bool enabled) {
    mInputsEnabled = enabled;
    if (enabled) return;
    // With the flags cleared, a button still held counts again only after its Pressed handler runs
    // once more.
    mThrottleInput = mBrakeInput = mHandBrakeInput = 0;
    // Both go to zero, or the next blend would start from the old steering value.
    mSteerInput = mOldSteerInput = 0;
    mThrottleButtonPressed = mBrakeButtonPressed = mHandBrakeButtonPressed = false;
    mTurnLeftButtonPressed = mTurnRightButtonPressed = false;
    mShiftUpButtonPressed = mShiftDownButtonPressed = false;
    mSelectorButtonPressed = mNitroButtonPressed = false;
}

void IOManager::ChangeNextCamera() {
    if (auto* g = mGameManagerInterface.get()) g->ChangeCamera();
}

void IOManager::Update() {
    if (!mInitiated) return;
    UpdateInputs();
    UpdateOutputs();
}

float IOManager::SteerTarget(bool left, bool right) const {
    if (left) return -1;  // left wins when both are held
    if (right) return 1;
    return 0;
}

void IOManager::UpdateInputs() {
    if (!mInitiated) return;
    const float dt = engine::Time::deltaTime();

    // Steering. The blends are per frame, not scaled by the frame time.
    if (mControlMode >= 0 && mControlMode <= 3) {
        if (!mPhoneInput) {
            const float target = SteerTarget(Input::GetKey(KeyCode::LeftArrow) || mTurnLeftButtonPressed,
                                             Input::GetKey(KeyCode::RightArrow) || mTurnRightButtonPressed);
            // Closes a fixed share of the remaining gap each frame: at sensitivity 0.5 the weight
            // is 0.1, so holding right from centre gives 0.1, 0.19, 0.271.
            mSteerInput = mOldSteerInput + (target - mOldSteerInput) * Clamp01(mSensitivity * 0.2f);
            mOldSteerInput = mSteerInput;
        } else if (mControlMode <= 1) {
            const float x = Input::acceleration().x + mInputCalibration;
            float v = 0;
            // Subtracting the constant makes the response start near 0 at the edge of the deadzone
            // instead of jumping, and the slope brings it to about 1 at x = 1.
            if (x > mAccelerationInputDeadzone) v = x * mAccelerationInputSlope - mAccelerationInputConstant;
            else if (x < -mAccelerationInputDeadzone) v = x * mAccelerationInputSlope + mAccelerationInputConstant;
            // With sensitivity 0.5 and x = 0.1, v is about 0.0955 and the target about 0.525; the
            // 0.6 blend then takes the steering from 0 to about 0.315 in one frame.
            const float target = v * mSensitivity * 11;
            mSteerInput = mOldSteerInput + (target - mOldSteerInput) * 0.6f;
            mOldSteerInput = mSteerInput;
        } else {
            const float target = SteerTarget(mTurnLeftButtonPressed, mTurnRightButtonPressed);
            mSteerInput = mOldSteerInput + (target - mOldSteerInput) * Clamp01(mSensitivity * 0.175f);
            mOldSteerInput = mSteerInput;
        }
    }
    // Other modes: the wheel wrote mSteerInput.

    const bool nitro = Input::GetKey(KeyCode::F) || mNitroButtonPressed;
    // Nitro implies full throttle, so the nitro button alone also accelerates.
    const float throttleTarget = (nitro || Input::GetKey(KeyCode::UpArrow) || mThrottleButtonPressed) ? 1.0f : 0.0f;
    const float brakeTarget = (Input::GetKey(KeyCode::DownArrow) || mBrakeButtonPressed) ? 1.0f : 0.0f;
    const float handBrakeTarget = (Input::GetKey(KeyCode::Q) || mHandBrakeButtonPressed) ? 1.0f : 0.0f;
    // A key requests a shift for one frame per press, while an on-screen button keeps the request
    // true until its flag is cleared.
    const bool shiftUp = Input::GetKeyDown(KeyCode::W) || mShiftUpButtonPressed;
    const bool shiftDown = Input::GetKeyDown(KeyCode::D) || mShiftDownButtonPressed;
    const bool selector = Input::GetKey(KeyCode::E) || mSelectorButtonPressed;
    // Does not depend on mInputsEnabled or on having a car, so the camera can change while driving
    // input is off.
    if (Input::GetKeyDown(KeyCode::C)) ChangeNextCamera();

    // Pressing ramps; letting go drops at once.
    mThrottleInput += (throttleTarget - mThrottleInput) * Clamp01(12 * dt);
    // A zero target releases the brake in the same frame; otherwise it closes 6 x dt of the gap,
    // giving 0.12 and then 0.2256 at 0.02 s.
    mBrakeInput = brakeTarget == 0 ? 0 : mBrakeInput + (brakeTarget - mBrakeInput) * Clamp01(6 * dt);
    mHandBrakeInput =
        handBrakeTarget == 0 ? 0 : mHandBrakeInput + (handBrakeTarget - mHandBrakeInput) * Clamp01(6 * dt);

    IVehicleControlInterface* car = mVehicleControlInterface.get();
    if (!car) return;
    if (mInputsEnabled) {
        car->SetThrottle(mThrottleInput);
        car->SetBrake(mBrakeInput);
        car->SetExtraBrake(0);
        car->SetHandBrake(mHandBrakeInput);
        car->SetSteer(mSteerInput);
        car->SetIncrementGear(shiftUp);
        car->SetDecrementGear(shiftDown);
        car->SetSelector(selector);
        car->UseNitro(nitro);
    } else {
        // Held keys still move the smoothed values while inputs are off, so the car gets constants
        // instead. The extra brake holds it, and the enabled branch sets that back to 0.
        car->SetThrottle(0);
        car->SetExtraBrake(0.8f);
        car->SetBrake(0);
        car->SetHandBrake(0);
        car->SetSteer(0);
        car->SetIncrementGear(false);
        car->SetDecrementGear(false);
        car->SetAutoShiftGearFromThrottleAndBrake(false);
        car->SetSelector(false);
        car->UseNitro(false);
    }
}

void IOManager::UpdateOutputs() {
    if (!mInitiated) return;
    IVehicleControlInterface* car = mVehicleControlInterface.get();
    IGameManagerInterface* race = mGameManagerInterface.get();
    OutputManager& bus = *OutputManager::Instance();
    // Divides both speed and distance: with the flag set, a speed of 160 is published as 100 and
    // 8000 m as 5.
    const float miles = mMilageUnits ? 1.6f : 1.0f;
    if (car) {
        bus.SetData(EOutputChannel::ZERO, car->GetRPM());
        bus.SetData(EOutputChannel::ONE, car->GetSpeed() / miles);
        bus.SetData(EOutputChannel::TWO, car->GetGearStr());
    }
    bus.SetData(EOutputChannel::THREE, ZorvFPS::Instance().GetFPS());
    if (race) {
        bus.SetData(EOutputChannel::FOUR, race->RemainingRaceTime());
        bus.SetData(EOutputChannel::FIVE, static_cast<std::int32_t>(race->Score()));
    }
    if (car) {
        bus.SetData(EOutputChannel::SIX, static_cast<float>(car->GetDistanceMeters()) / 1000.0f / miles);
        bus.SetData(EOutputChannel::SEVEN, car->GetInstantReverseLineSeconds());
        bus.SetData(EOutputChannel::EIGHT, car->GetNitroLevel());
        bus.SetData(EOutputChannel::NINE, car->GetInstantHighSpeedSeconds());
    }
}

void IOManager::LogToScreen(const std::string& text) const {
    if (mScreenLogEnabled) ZorvLogger::Instance().LogToScreen(text);
}

float IOManager::GetPitchFromAccelorometer(const engine::Vector3& acceleration, float sensitivity, float offset) {
    constexpr float kDegrees = 57.29578f;
    // asin and acos give NaN outside -1..1, and a shaken device can read beyond that.
    const float y = std::clamp(acceleration.y, -1.0f, 1.0f);
    const float z = acceleration.z;
    float angle = 0;
    // The signs of y and z pick the quadrant: y = 0.5 gives 30 degrees with z negative and 60 + 90
    // = 150 with z positive. At sensitivity 1 and offset 0 these return about 0.167 and 0.833.
    if ((y <= 0 && z <= 0) || (y > 0 && z < 0)) angle = std::asin(y) * kDegrees;
    else if (y <= 0 && z >= 0) angle = std::acos(y) * kDegrees - 270;
    else if (y > 0 && z > 0) angle = std::acos(y) * kDegrees + 90;
    return std::clamp(angle / 180 * sensitivity + offset, -1.0f, 1.0f);
}

engine::Vector3 IOManager::LowPassFilter(const engine::Vector3& last, const engine::Vector3& current, float factor) {
    // Nothing is stored between calls, so the caller has to pass the previous result back as last.
    return {current.x * factor + last.x * (1 - factor), current.y * factor + last.y * (1 - factor),
            current.z * factor + last.z * (1 - factor)};
}

}  // namespace vd
