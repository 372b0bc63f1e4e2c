/*
 * Mixes three audio layers from the simulated engine's revolutions and throttle. Awake reads the
 * sound level and the scene kind, Start makes the first mix, and Update repeats it per frame once
 * Start has finished outside the garage. Mix keeps two smoothed revolution values, one steadier
 * for the throttle layer and one rougher for the low and high layers, and maps them to pitch and
 * volume.
 */
#include "vehicle/sound/EngineSound.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "vehicle/CarSoundPort.h"
#include "vehicle/EngineSimulator.h"

namespace vd {

// Carries over the sources and the ramps; the smoothed values start at zero and the simulator is
// looked up by the copy's own Awake.
EngineSound::EngineSound(const EngineSound& other)
    : engine::Behaviour(other),
      EngineThrottleSource(other.EngineThrottleSource),
      EngineLowRPMSource(other.EngineLowRPMSource),
      EngineHighRPMSource(other.EngineHighRPMSource),
      EngineThrottleMinPitch(other.EngineThrottleMinPitch),
      EngineThrottleMaxPitch(other.EngineThrottleMaxPitch),
      EngineThrottleMinVol(other.EngineThrottleMinVol),
      EngineThrottleMaxVol(other.EngineThrottleMaxVol),
      EngineLowRPMMinPitch(other.EngineLowRPMMinPitch),
      EngineLowRPMMaxPitch(other.EngineLowRPMMaxPitch),
      EngineLowRPMMinVol(other.EngineLowRPMMinVol),
      EngineLowRPMMaxVol(other.EngineLowRPMMaxVol),
      EngineHighRPMMinPitch(other.EngineHighRPMMinPitch),
      EngineHighRPMMaxPitch(other.EngineHighRPMMaxPitch),
      EngineHighRPMMinVol(other.EngineHighRPMMinVol),
      EngineHighRPMMaxVol(other.EngineHighRPMMaxVol),
      RPMNoise(other.RPMNoise) {}

void EngineSound::Awake() {
    mEngineSimulator = engine::Ref<EngineSimulator>(gameObject()->GetComponent<EngineSimulator>());
    // Read once here, so a later change of the player's sound level doesn't reach this object by
    // itself.
    mEngineSoundLevel = PlayerData::Instance().SoundLevel();
    mEngineSoundEnabled = mEngineSoundLevel >= kMinSoundLevel;
    mGarageMode = Config::GameUtils::IsGarageScene();
}

void EngineSound::Start() {
    if (mGarageMode) {
        SetEnabled(false);
        return;
    }
    Mix();
    mStarted = true;
}

void EngineSound::Update() {
    // The first frame already mixed in Start.
    if (!mStarted) return;
    Mix();
}

float EngineSound::EngineRPM() const {
    const EngineSimulator* sim = mEngineSimulator.get();
    return sim ? sim->RPM() : 0.0f;
}

void EngineSound::Mix() {
    const EngineSimulator* sim = mEngineSimulator.get();
    if (!sim || mGarageMode || !mEngineSoundEnabled || !enabled()) return;
    const float r = sim->RPM();
    const float span = sim->MaxEngineRPM - sim->MinEngineRPM;
    // Written as a negation so that a NaN span is turned away along with zero and negative ones,
    // before the divisions below.
    if (!(span > 0.0f)) return;
    const float v = mEngineSoundLevel * sim->EnvironmentSoundLevel();

    const float a = engine::Random::Range(-RPMNoise / 5.0f, RPMNoise / 5.0f);
    const float b = engine::Random::Range(-RPMNoise * 5.0f, RPMNoise * 5.0f);
    // Each call closes half the gap: from 2000 toward 3000 gives 2500, leaving out the noise. With
    // RPMNoise 10, a stays within 2 rpm and b within 50; b goes into mEngineRPM alone.
    mOnRpm = mOnRpm + (r + a - mOnRpm) * 0.5f;
    mEngineRPM = (mEngineRPM + (r + a + b)) * 0.5f;
    mMotorInput = mMotorInputDamp.SmoothDamp(mMotorInput, sim->GetMotorInput(), 0.2f);

    // Not clamped, so values outside 0 to 1 extend the ramps. For limits of 1000 and 7000, 4000
    // rpm gives 0.5: with the default ramps the high layer gets pitch 1.25 and volume 0.5, the low
    // layer volume 0.45, before scaling by v.
    const float t = (mEngineRPM - sim->MinEngineRPM) / span;
    const float tOn = (mOnRpm - sim->MinEngineRPM) / span;

    engine::AudioSource* high = EngineHighRPMSource.get();
    engine::AudioSource* low = EngineLowRPMSource.get();
    engine::AudioSource* throttle = EngineThrottleSource.get();
    CarSoundPort::SetPitch(high, EngineHighRPMMinPitch + (EngineHighRPMMaxPitch - EngineHighRPMMinPitch) * t);
    CarSoundPort::SetVolume(high, v * (EngineHighRPMMinVol + (EngineHighRPMMaxVol - EngineHighRPMMinVol) * t));
    CarSoundPort::SetPitch(low, EngineLowRPMMinPitch + (EngineLowRPMMaxPitch - EngineLowRPMMinPitch) * t);
    CarSoundPort::SetVolume(low, v * (EngineLowRPMMaxVol - (EngineLowRPMMaxVol - EngineLowRPMMinVol) * t));
    CarSoundPort::SetPitch(throttle,
                           EngineThrottleMinPitch + (EngineThrottleMaxPitch - EngineThrottleMinPitch) * tOn);
    const float throttleVol = std::clamp(
        EngineThrottleMinVol + (EngineThrottleMaxVol - EngineThrottleMinVol) * tOn, 0.0f, 1.0f);
    // Scaled by the smoothed throttle, so this layer fades to silence when the throttle is
    // released, whatever the revolutions.
    CarSoundPort::SetVolume(throttle, throttleVol * v * mMotorInput);

    // Comes after pitch and volume are set, so a layer starts with the right values; one already
    // playing is left to run on.
    for (engine::AudioSource* source : {throttle, high, low})
        if (source && !source->isPlaying()) source->Play();
}

void EngineSound::OnCloned(const engine::CloneMap& map) {
    map.Remap(EngineThrottleSource);
    map.Remap(EngineLowRPMSource);
    map.Remap(EngineHighRPMSource);
}

}  // namespace vd
