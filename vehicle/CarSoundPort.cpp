/*
 * Passes each call on to the audio source, and for a null one skips the write or returns a fixed
 * reading, so a caller can go on using a sound that was dropped.
 */
#include "vehicle/CarSoundPort.h"

#include "engine/audio/AudioSource.h"
#include "vehicle/PlayerVehicleCompanions.h"

namespace vd {

bool CarSoundPort::IsPlaying(const engine::AudioSource* source) { return source && source->isPlaying(); }
float CarSoundPort::Volume(const engine::AudioSource* source) { return source ? source->volume() : 0.0f; }
void CarSoundPort::SetVolume(engine::AudioSource* source, float volume) {
    if (source) source->SetVolume(volume);
}
// Reads 1, normal speed, without a source, where volume and time read 0.
float CarSoundPort::Pitch(const engine::AudioSource* source) { return source ? source->pitch() : 1.0f; }
void CarSoundPort::SetPitch(engine::AudioSource* source, float pitch) {
    if (source) source->SetPitch(pitch);
}
float CarSoundPort::Time(const engine::AudioSource* source) { return source ? source->time() : 0.0f; }
void CarSoundPort::Play(engine::AudioSource* source) {
    if (source) source->Play();
}
void CarSoundPort::Stop(engine::AudioSource* source) {
    if (source) source->Stop();
}

// 1 leaves a volume multiplied by it unchanged.
float CarSoundPort::EnvironmentSoundLevel(const IEnvironmentSoundFader* environment) {
    return environment ? environment->SoundLevel() : 1.0f;
}

}  // namespace vd
