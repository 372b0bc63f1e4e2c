#pragma once

#include "core/smoothing/ZorvSmoothDamp.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

namespace vd {

class EngineSimulator;

// The engine's voice: three looping recordings mixed from the engine simulation's revolutions
// and throttle. One follows the throttle; the other two cross-fade from low to high revolutions.
// Each layer's pitch and volume run along a ramp from the minimum to the maximum revolutions,
// with a small random flutter on the revolutions.
class EngineSound : public engine::Behaviour {
public:
    static constexpr float kMinSoundLevel = 0.05f;

    EngineSound() = default;
    EngineSound(const EngineSound& other);

    engine::Ref<engine::AudioSource> EngineThrottleSource, EngineLowRPMSource, EngineHighRPMSource;
    float EngineThrottleMinPitch = 0.6f, EngineThrottleMaxPitch = 1.6f;
    float EngineThrottleMinVol = 0.2f, EngineThrottleMaxVol = 0.8f;
    float EngineLowRPMMinPitch = 0.6f, EngineLowRPMMaxPitch = 1.4f;
    float EngineLowRPMMinVol = 0.1f, EngineLowRPMMaxVol = 0.8f;
    float EngineHighRPMMinPitch = 0.7f, EngineHighRPMMaxPitch = 1.8f;
    float EngineHighRPMMinVol = 0.1f, EngineHighRPMMaxVol = 0.9f;
    float RPMNoise = 10.0f;  // flutter amplitude, rpm

    float EngineRPM() const;
    float OnRpm() const { return mOnRpm; }
    float SmoothedRpm() const { return mEngineRPM; }
    bool SoundEnabled() const { return mEngineSoundEnabled; }

    // One mixing step (the engine runs it each frame).
    void Mix();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    float mOnRpm = 0.0f;
    float mEngineRPM = 0.0f;
    float mMotorInput = 0.0f;
    ZorvSmoothDamp mMotorInputDamp;
    engine::Ref<EngineSimulator> mEngineSimulator;
    bool mGarageMode = false;
    float mEngineSoundLevel = 0.0f;
    bool mEngineSoundEnabled = false;
    bool mStarted = false;
};

}  // namespace vd
