#pragma once

#include <string>
#include <utility>

#include "core/timers/DelayedInvoke.h"
#include "core/smoothing/ZorvLerp.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "vehicle/CarEvent.h"
#include "vehicle/EAutomaticGearMode.h"
#include "vehicle/EngineFigures.h"
#include "vehicle/PlayerVehicleCompanions.h"

namespace engine {
class AudioSource;
}

namespace vd {

// The player car's engine and automatic gearbox: turns throttle and wheel revolutions into
// engine revolutions and wheel torque, shifts for the highest power, limits the revolutions and
// burns nitro. Gear indices follow GearRatio: 0 reverse, 1 neutral, 2 first, 3 second ...
// The lane model calls Simulate once per step with the frame time in real seconds
// (frame time / Config::Game::TimeScale).
class EngineSimulator : public engine::Behaviour, public EngineFigures {
public:
    static constexpr float kRpmPerRadPerSecond = 9.5493f;  // rpm / 9.5493 = rad/s
    static constexpr float kHorsepowerDivisor = 7120.4785f;  // hp = N·m × rpm / 7120.4785
    static constexpr float kRevLimitMargin = 50.0f;         // cut-off and forced upshift point
    static constexpr float kCutOffTime = 0.2f;              // throttle cut at the rev limit, s
    static constexpr float kMinAutoShiftInterval = 0.6f;    // simulation s between auto shifts
    static constexpr float kNitroBurnPerSecond = 10.0f;

    EngineSimulator() = default;
    EngineSimulator(const EngineSimulator& other) = default;

    // --- Template values (the car file's figures are the EngineFigures base) ---
    int FinalGearRatioShortness = 2;  // 0 shortest (×1.30) .. 5 own ratio .. 10 longest (×0.70)
    float mNitroLevel = 100.0f;       // 0..100

    engine::Ref<engine::AudioSource> GearChangeSound;
    float GearChangeSoundVolume = 1.0f;
    engine::Ref<engine::AudioSource> NitrousStartSound;
    engine::Ref<engine::AudioSource> NitrousMiddleSound;
    engine::Ref<engine::AudioSource> NitrousEndSound;
    float NitrousStartSoundVolume = 1.0f;
    float NitrousMiddleSoundVolume = 1.0f;
    float NitrousEndSoundVolume = 1.0f;

    float AdditionalPower = 0.0f;   // hp of the engine upgrade
    float AdditionalTorque = 0.0f;  // N·m that adds AdditionalPower at the power peak

    // --- Inputs the car writes directly ---
    float mInputThrottle = 0.0f;
    bool mAutomaticTransmission = false;
    EAutomaticGearMode mAutomaticGearMode = EAutomaticGearMode::eS;
    bool forceMotorInputToZero = false;
    bool forceMotorInputToOne = false;

    // --- Events (the car re-raises each under the same name) ---
    CarEvent<bool> OnNitroAvailableEvent;  // level crossed 0
    CarEvent<int> OnShiftGearEvent;        // new gear index, non-silent shifts only
    CarEvent<bool> OnNitroEvent;           // burning

    // --- Simulation ---
    // Wheel torque (N·m) for this step. dt in real seconds; aGearboxRpm = the wheels' rpm.
    // A simulate-only step (performance test) plays no sound and raises no shift event, and
    // shortens GearChangeTime to 0.03 s for good.
    float Simulate(float dt, float aGearboxRpm, bool simulateOnly);
    // A refused shift (same gear, or automatic within 0.6 s of the last one) changes nothing.
    void SetGear(int aGear, bool fromAuto, bool silent);
    float GetEngineTorqeAtRMP(float rpm) const;  // curve × TorqueCoefficient

    // --- Nitro ---
    void UseNitro(bool aUse);
    void SetNitroLevel(float aLevel);
    float GetNitroLevel() const { return mNitroLevel; }
    bool UsingNitro() const { return mUsingNitro; }

    // --- Read-outs ---
    bool IsGearChanged();              // returns the shift flag and clears it
    bool IsEngineCutOff() const;       // RPM > MaxEngineRPM − 50
    bool IsEngineCutOff2() const;      // RPM > MaxEngineRPM − 250 with throttle above 0.01
    float RPM() const { return mCurrentEngineRPM; }
    bool ClutchEffect() const { return mClutchEffect; }
    int GetCurrentGear() const { return mCurrentGear; }
    const std::string& GetGearStr() const { return mCurrentGearStr; }
    float GetMotorInput() const { return mMotorInput; }
    float GetFinalRatio() const;
    float GetUnrealTorque() const { return mUnrealTorque; }
    void SetThrottle(float throttle) { mInputThrottle = throttle; }
    bool AutomaticTransmission() const { return mAutomaticTransmission; }
    void SetAutomaticTransmission(bool value) { mAutomaticTransmission = value; }
    EAutomaticGearMode AutomaticGearMode() const { return mAutomaticGearMode; }
    void SetAutomaticGearMode(EAutomaticGearMode mode) { mAutomaticGearMode = mode; }
    static float rpmToRds(float rpm) { return rpm / kRpmPerRadPerSecond; }
    static float RdsToRpm(float rds) { return rds * kRpmPerRadPerSecond; }

    // --- Garage figures ---
    // Sets the engine upgrade (hp), recomputes the figures and the torque the upgrade adds.
    void ApplyAdditionalPower(float aPower);
    float GetPower() const { return mMaxStandartPower + AdditionalPower; }
    float GetTorque() const { return mMaxStandartTorque + AdditionalTorque; }
    float GetStandartPower() const { return mMaxStandartPower; }
    float GetStandartTorque() const { return mMaxStandartTorque; }
    int GetMaxStandartPowerRPMIndex() const { return mMaxStandartPowerRPMIndex; }

    // The ratio-based shift rule that nothing calls (kept for the gear mode).
    void HandleAutomaticGear();

    // The scene's sound level the engine's sounds follow (none: full).
    void SetEnvironment(engine::Ref<IEnvironmentSoundFader> environment) {
        mEnvironment = std::move(environment);
    }
    float EnvironmentSoundLevel() const;

    void Awake() override;
    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;

    // Figures of a simulation step, read by the sound, tests and tools.
    float mCurrentEngineRPM = 0.0f;
    float mPreviousEngineRPM = 0.0f;
    float mRpmForInternalUsage = 0.0f;
    float mGearboxRpm = 0.0f;
    float mCurrentEnginePureTorque = 0.0f;
    float mEngineDampingTorque = 0.0f;
    float mEngineProducedTorque = 0.0f;
    float mEngineEngineRadDiff = 0.0f;
    float mEngineInertialTorque = 0.0f;
    float mSimulationTime = 0.0f;
    float mEngineCutOffTimer = 1.0f;

private:
    engine::Ref<IEnvironmentSoundFader> mEnvironment;
    float CurveStep() const { return TorqueCurve500 ? 500.0f : 1000.0f; }
    float PowerAt(float rpm) const;  // hp with the upgrade torque
    float GetEngineRPM(float dt);
    float CalculateEngineTorque(float dt);
    void HandleAutomaticGearMaxPowerMode();
    void NitroStep(float dt);
    void CalculateMaxPowerTorque();
    void HillAndToe(bool downshift);
    bool HasGear(int gear) const { return gear >= 0 && gear < static_cast<int>(GearRatio.size()); }
    float Ratio(int gear) const { return HasGear(gear) ? GearRatio[static_cast<size_t>(gear)] : 0.0f; }

    int mCurrentGear = 1;
    std::string mCurrentGearStr = "N";
    bool mClutchEffect = false;
    bool mClutchRpmSmooth = false;
    bool mGearChange = false;
    float mMotorInput = 0.0f;
    float mAutoGearChangeTime = 0.0f;
    bool mSimulateOnly = false;
    bool mFirstShot = false;
    bool mUsingNitro = false;
    float mOldNitroLevel = 0.0f;  // so the first step tells a subscriber nitro is there
    float mNitriousMiddlePitchStart = 1.0f;
    float mSoundEffectVolume = 0.0f;
    bool mEngineCutOff = false;
    float mMaxStandartPower = 0.0f;
    int mMaxStandartPowerRPMIndex = 0;
    float mMaxStandartTorque = 0.0f;
    float mUnrealTorque = 0.0f;
    float mVal = 0.0f;  // smoothing velocity of mEngineEngineRadDiff
    ZorvLerp mGearChangeLerp;
    DelayedInvoke mHillAndToeRelease;
};

}  // namespace vd
