#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace vd {

class CarController;

// The wheel-collider car's sound: three engine layers by revolutions, a transmission whine by
// speed, rolling and skid noise by surface from the wheels' reports, and one-shot gear clicks,
// turbo blow-offs, cone hits and crashes. Stepped by the car after its wheels. A source the
// template leaves out is skipped everywhere. Below an effect level of 0.05 nothing plays.
class CarSoundController : public engine::Behaviour {
public:
    CarSoundController() = default;
    CarSoundController(const CarSoundController& other);

    float EngineSoundLevel = 1, WheelSoundLevel = 1, OtherSoundLevel = 1;

    engine::Ref<engine::AudioSource> EngineThrottleSource;
    float EngineThrottleMaxPitch = 1, EngineThrottleMinPitch = 1, EngineThrottleMaxVol = 1, EngineThrottleMinVol = 0;
    engine::Ref<engine::AudioSource> EngineLowRPMSource;
    float EngineLowRPMMaxPitch = 1, EngineLowRPMMinPitch = 1, EngineLowRPMMaxVol = 1, EngineLowRPMMinVol = 0;
    engine::Ref<engine::AudioSource> EngineHighRPMSource;
    float EngineHighRPMMaxPitch = 1, EngineHighRPMMinPitch = 1, EngineHighRPMMaxVol = 1, EngineHighRPMMinVol = 0;
    engine::Ref<engine::AudioSource> GearShiftSource;
    float GearShiftPitch = 1, GearShiftVol = 1;
    engine::Ref<engine::AudioSource> TurboDischargeSource;
    float TurboDischargePitch = 1, TurboDischargeVol = 1;
    engine::Ref<engine::AudioSource> GravelSource;
    float GravelVol = 1;
    engine::Ref<engine::AudioSource> AsphaltSource;
    float AsphaltVol = 1;
    engine::Ref<engine::AudioSource> GrassSource;
    float GrassVol = 1;
    engine::Ref<engine::AudioSource> SkidAsphaltSource;
    float SkidAsphaltVol = 1;
    engine::Ref<engine::AudioSource> SkidGravelSource;
    float SkidGravelVol = 1;
    engine::Ref<engine::AudioSource> Crash1Source;
    float Crash1Vol = 1;
    engine::Ref<engine::AudioSource> Crash2Source;
    float Crash2Vol = 1;
    engine::Ref<engine::AudioSource> Crash3Source;
    float Crash3Vol = 1;
    engine::Ref<engine::AudioSource> TransmissionSource;
    float TransmissionMaxSpeed = 200, TransmissionMinSpeed = 0, TransmissionMaxVol = 1, TransmissionMinVol = 0,
          TransmissionMaxPitch = 1, TransmissionMinPitch = 1;

    // Binds to the car on the same object and its events, then readies the sources.
    void Init();
    void Tick(float dt);
    void SetEnableState(bool enable);
    bool IsEnabled() const { return mVehicleSoundEnabled; }
    void SetSoundEffectLevel(float val) { mSoundEffectLevel = val; }
    float GetEngineSoundLevel() const { return mSoundEffectLevel * EngineSoundLevel; }
    float GetWheelSoundLevel() const { return mSoundEffectLevel * WheelSoundLevel; }
    float GetOtherSoundLevel() const { return mSoundEffectLevel * OtherSoundLevel; }

    void FLWhelSound(int groudnID, float slip, float rpm) { AddWheelSoundStates(groudnID, slip, rpm); }
    void FRWhelSound(int groudnID, float slip, float rpm) { AddWheelSoundStates(groudnID, slip, rpm); }
    void RLWhelSound(int groudnID, float slip, float rpm) { AddWheelSoundStates(groudnID, slip, rpm); }
    void RRWhelSound(int groudnID, float slip, float rpm) { AddWheelSoundStates(groudnID, slip, rpm); }
    void AddWheelSoundStates(int groudnID, float slip, float rpm);

    void OnShiftGearSound(int gear);
    void OnTurboDischargedSound(float val);
    void OnConeHitSound();
    void OnCollisionSound(float val);

    // The step's surface sums, for the skid and rolling sounds (gravel 23, asphalt 24, grass 25).
    float SurfaceCoefficient(int surface) const;
    float SurfaceSlip(int surface) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void InitSound();
    void HandleEngineSound();
    void HandleWheelSound(float dt);
    // Sound is on, and the player's effect level is high enough to hear.
    bool Audible() const { return mVehicleSoundEnabled && mSoundEffectLevel >= 0.05f; }

    engine::Ref<CarController> mCarController;
    float mVehicleSPeedKMH = 0;
    bool mVehicleSoundEnabled = false;
    float mSoundEffectLevel = 1;
    float mAsphatCoeff = 0, mAsphaltSlip = 0, mAsphaltRPM = 0;
    float mGravelCoeff = 0, mGavelSlip = 0, mGrvelRPM = 0;
    float mGrassCoeff = 0, mGrassSlip = 0, mGrassRPM = 0;
    int mShiftToken = -1, mTurboToken = -1, mConeToken = -1;
};

}  // namespace vd
