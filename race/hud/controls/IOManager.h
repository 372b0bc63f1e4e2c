#pragma once

#include <string>

#include "core/singletons/ZorvSingleManager.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "race/controller/IGameManagerInterface.h"
#include "vehicle/IVehicleControlInterface.h"

namespace vd {

// Between the driver and the car: each frame, once initialised, reads tilt, the on-screen
// buttons and wheel and the keys, smooths them into pedals and steering, hands them to the car
// and publishes the car's and the race's read-outs on the HUD bus. The race controller switches
// the inputs on when racing starts and off at every pause, crash and end.
class IOManager : public ZorvSingleManager<IOManager> {
public:
    // Stored controller modes: layout index (0 tilt, 1 buttons, 2 wheel) x 2, + 1 with
    // automatic throttle.
    static constexpr float kDeadzone = 0.005f;
    static constexpr float kSlope = 1.0050251f;
    static constexpr float kConstant = 0.0050251484f;

    void Init(IGameManagerInterface* gameManager, IVehicleControlInterface* vehicle, float sensitivity,
              int controlMode);
    // The same mapping as Init: clamp(s x 0.8 + 0.1, 0.1, 0.9).
    void SetSensitivity(float sensitivity);
    void SetInputsEnabled(bool enabled);
    // The on-screen wheel, every frame.
    void SetSteer(float value) { mSteerInput = value; }

    void OnThrottlePressed() { mThrottleButtonPressed = true; }
    void OnThrottleReleased() { mThrottleButtonPressed = false; }
    void OnBrakePressed() { mBrakeButtonPressed = true; }
    void OnBrakeReleased() { mBrakeButtonPressed = false; }
    void OnHandBrakePressed() { mHandBrakeButtonPressed = true; }
    void OnHandBrakeReleased() { mHandBrakeButtonPressed = false; }
    void OnTurnLeftPressed() { mTurnLeftButtonPressed = true; }
    void OnTurnLeftReleased() { mTurnLeftButtonPressed = false; }
    void OnTurnRightPressed() { mTurnRightButtonPressed = true; }
    void OnTurnRightReleased() { mTurnRightButtonPressed = false; }
    void OnShiftUpButtonPressed() { mShiftUpButtonPressed = true; }
    void OnShiftUpButtonReleased() { mShiftUpButtonPressed = false; }
    void OnShiftDownButtonPressed() { mShiftDownButtonPressed = true; }
    void OnShiftDownButtonReleased() { mShiftDownButtonPressed = false; }
    void OnSelectorButtonPressed() { mSelectorButtonPressed = true; }
    void OnSelectorButtonReleased() { mSelectorButtonPressed = false; }
    void OnNitroButtonPressed() { mNitroButtonPressed = true; }
    void OnNitroButtonReleased() { mNitroButtonPressed = false; }

    void ChangeNextCamera();

    // The two halves of the frame step.
    void UpdateInputs();
    void UpdateOutputs();

    // Phone input (tilt and button steering) instead of the keyboard; from the platform at
    // Init, settable for tests and headless runs.
    void SetPhoneInput(bool phone) { mPhoneInput = phone; }

    // Kept for debugging; the game's flows call none of these.
    void LogToScreen(const std::string& text) const;  // while the screen log is on
    static float GetPitch() { return 0; }
    // A pitch from the acceleration's y and z: the angle in degrees by quadrant, as
    // clamp(angle / 180 x sensitivity + offset, -1, 1).
    static float GetPitchFromAccelorometer(const engine::Vector3& acceleration, float sensitivity, float offset);
    // current x factor + last x (1 - factor), per axis.
    static engine::Vector3 LowPassFilter(const engine::Vector3& last, const engine::Vector3& current, float factor);

    // Read-outs for tests and the HUD.
    bool Initiated() const { return mInitiated; }
    bool InputsEnabled() const { return mInputsEnabled; }
    int ControlMode() const { return mControlMode; }
    float Sensitivity() const { return mSensitivity; }
    float ThrottleInput() const { return mThrottleInput; }
    float BrakeInput() const { return mBrakeInput; }
    float HandBrakeInput() const { return mHandBrakeInput; }
    float SteerInput() const { return mSteerInput; }

    void Update() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    float SteerTarget(bool left, bool right) const;

    engine::Ref<IVehicleControlInterface> mVehicleControlInterface;
    engine::Ref<IGameManagerInterface> mGameManagerInterface;
    bool mInitiated = false;
    bool mInputsEnabled = false;
    bool mPhoneInput = false;
    bool mScreenLogEnabled = true;
    int mControlMode = 1;
    float mSensitivity = 0.5f;
    float mAccelerationInputDeadzone = kDeadzone;
    float mAccelerationInputSlope = kSlope;
    float mAccelerationInputConstant = kConstant;
    float mInputCalibration = 0;
    bool mMilageUnits = false;
    float mThrottleInput = 0, mBrakeInput = 0, mHandBrakeInput = 0;
    float mSteerInput = 0;
    float mOldSteerInput = 0;
    bool mThrottleButtonPressed = false, mBrakeButtonPressed = false, mHandBrakeButtonPressed = false;
    bool mTurnLeftButtonPressed = false, mTurnRightButtonPressed = false;
    bool mShiftUpButtonPressed = false, mShiftDownButtonPressed = false;
    bool mSelectorButtonPressed = false, mNitroButtonPressed = false;

    // The four forwarded events, unsubscribed when the manager goes.
    int mReverseLineToken = 0, mNitroAvailableToken = 0, mHighSpeedToken = 0, mScoreMultipliedToken = 0;
};

}  // namespace vd
