#pragma once

#include <functional>

namespace engine {
class AudioSource;
}

namespace vd {

// The few audio-source operations the car uses, each accepting nothing (a sound the car does not
// have, or one dropped because the profile's sound level is too low): it then does nothing and
// reads as "not playing".
struct CarSoundPort {
    static bool IsPlaying(const engine::AudioSource* source);
    static float Volume(const engine::AudioSource* source);
    static void SetVolume(engine::AudioSource* source, float volume);
    static float Pitch(const engine::AudioSource* source);
    static void SetPitch(engine::AudioSource* source, float pitch);
    static float Time(const engine::AudioSource* source);  // seconds played of the current clip
    static void Play(engine::AudioSource* source);
    static void Stop(engine::AudioSource* source);

    // The environment's smoothed sound level that every in-race sound multiplies its volume by.
    // The environment manager installs its reader; without one the level reads 1.
    static void SetEnvironmentSoundLevelReader(std::function<float()> reader);
    static float EnvironmentSoundLevel();
};

}  // namespace vd
