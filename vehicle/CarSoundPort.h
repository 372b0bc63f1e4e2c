#pragma once

namespace engine {
class AudioSource;
}

namespace vd {

class IEnvironmentSoundFader;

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

    // The environment's smoothed sound level that every in-race sound multiplies its volume by;
    // without an environment the level reads 1.
    static float EnvironmentSoundLevel(const IEnvironmentSoundFader* environment);
};

}  // namespace vd
