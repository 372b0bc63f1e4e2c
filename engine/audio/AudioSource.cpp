/*
 * Turns play requests into backend voices: one main voice, replaced at each start, and a list of
 * one-shots laid over it. The source holds only voice ids and asks the backend whether they still
 * run. Volume, pitch and the public fields are merely stored here; SyncVoices hands them to the
 * running voices, so a change made during playback takes effect at the next sync. That same call
 * drops the ids of ended voices. Starting needs an active, enabled source, and disabling it stops
 * everything.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Voice ids, start position and paused state are left at their defaults: with a copied id, two
// sources would stop and steer the same voice.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      ignoreListenerPause(other.ignoreListenerPause),
      spatialBlend(other.spatialBlend),
      panStereo(other.panStereo),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance),
      spread(other.spread),
      dopplerLevel(other.dopplerLevel),
      priority(other.priority),
      mClip(other.mClip),
      mVolume(other.mVolume),
      mPitch(other.mPitch) {}

// Ends the voices so that no sound outlives its source; without a current engine there is no
// backend to reach.
AudioSource::~AudioSource() {
    if (Engine::CurrentOrNull()) StopVoices();
}

AudioSystem* AudioSource::System() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->audio() : nullptr;
}

// Setting the same clip again returns early and leaves playback running. A different one ends the
// main voice and drops any stored start position, which was clamped to the old clip's length;
// one-shots play on.
void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == mClip) return;
    if (mVoice != 0) {
        if (auto* system = System()) system->backend().Stop(mVoice);
        mVoice = 0;
    }
    mStartPosition = 0;
    mClip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    if (std::isfinite(volume)) mVolume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    if (std::isfinite(pitch)) mPitch = std::clamp(pitch, -3.0f, 3.0f);
}

// Looping is passed in rather than read from the field, because one-shots share these settings but
// never loop.
VoiceParams AudioSource::Params(float volumeScale, bool looping) const {
    VoiceParams p;
    p.gain = mVolume * volumeScale;
    p.pitch = mPitch;
    p.loop = looping;
    p.mute = mute;
    p.ignoreListenerPause = ignoreListenerPause;
    p.spatialBlend = spatialBlend;
    p.panStereo = panStereo;
    p.minDistance = minDistance;
    p.maxDistance = maxDistance;
    p.spread = spread;
    p.dopplerLevel = dopplerLevel;
    if (Transform* t = transform()) p.position = t->position();
    return p;
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Log::Warning("Can not play a disabled audio source");
    return false;
}

// Common path of Play and PlayDelayed. A refused start returns before anything changes, so a
// position set beforehand survives it. After that the old voice is stopped first, or it would go
// on sounding with its id lost.
void AudioSource::StartMain(double delay) {
    AudioSystem* system = System();
    if (!system || !CanPlay()) return;
    AudioBackend& backend = system->backend();
    if (mVoice != 0) backend.Stop(mVoice);
    mVoice = 0;
    mPaused = false;
    // The stored position serves one start only: it is cleared here, so the Play after this one
    // begins at 0.
    const double start = mStartPosition;
    mStartPosition = 0;
    if (!mClip) return;
    mVoice = backend.Start(mClip, Params(1.0f, loop), start, delay);
    // A source that was paused as a whole resumes everything when played again.
    for (auto& shot : mOneShots) backend.SetPaused(shot.voice, false);
}

void AudioSource::Play() {
    StartMain(0.0);
}

void AudioSource::PlayDelayed(float delaySeconds) {
    StartMain(std::isfinite(delaySeconds) && delaySeconds > 0.0f ? delaySeconds : 0.0);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) {
        Log::Error("PlayOneShot was called with no audio clip");
        return;
    }
    AudioSystem* system = System();
    if (!system || !CanPlay()) return;
    // Has no upper limit, so a one-shot can exceed the source's volume; a non-finite scale counts
    // as 1.
    const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 1.0f;
    const VoiceId voice = system->backend().Start(clip, Params(scale, false), 0.0, 0.0);
    // A one-shot added to a paused source is held at once and sounds with the others after UnPause
    // or Play.
    if (mPaused) system->backend().SetPaused(voice, true);
    mOneShots.push_back({voice, scale});
}

// Ids and the paused flag are cleared even when there is no audio system, so the source never
// keeps stale voices.
void AudioSource::StopVoices() {
    AudioSystem* system = System();
    if (system) {
        AudioBackend& backend = system->backend();
        if (mVoice != 0) backend.Stop(mVoice);
        for (auto& shot : mOneShots) backend.Stop(shot.voice);
    }
    mVoice = 0;
    mOneShots.clear();
    mPaused = false;
}

void AudioSource::Stop() {
    StopVoices();
    mStartPosition = 0;
}

// Without any voice the flag stays false; otherwise a one-shot played later would start out
// paused.
void AudioSource::Pause() {
    AudioSystem* system = System();
    if (!system) return;
    if (mVoice == 0 && mOneShots.empty()) return;
    mPaused = true;
    SetVoicesPaused(system->backend(), true);
}

void AudioSource::UnPause() {
    AudioSystem* system = System();
    if (!system || !mPaused) return;
    mPaused = false;
    SetVoicesPaused(system->backend(), false);
}

void AudioSource::SetVoicesPaused(AudioBackend& backend, bool paused) {
    if (mVoice != 0) backend.SetPaused(mVoice, paused);
    for (auto& shot : mOneShots) backend.SetPaused(shot.voice, paused);
}

// The paused flag is tested first because the backend reports a paused voice as playing. The
// listener's pause does not count here.
bool AudioSource::isPlaying() const {
    if (mPaused) return false;
    AudioSystem* system = System();
    if (!system) return false;
    AudioBackend& backend = system->backend();
    if (mVoice != 0 && backend.IsPlaying(mVoice)) return true;
    return std::any_of(mOneShots.begin(), mOneShots.end(),
                       [&](const OneShot& s) { return backend.IsPlaying(s.voice); });
}

// Once the main voice has ended this falls back to the stored start position, which is 0 unless
// SetTime has set one since.
float AudioSource::time() const {
    AudioSystem* system = System();
    if (system && mVoice != 0 && system->backend().IsPlaying(mVoice))
        return static_cast<float>(system->backend().Position(mVoice));
    return static_cast<float>(mStartPosition);
}

// On a 10 second clip, 12 is clamped to 10. Without a clip the length counts as 0, so every finite
// time becomes 0.
void AudioSource::SetTime(float seconds) {
    if (!std::isfinite(seconds)) return;
    const double length = mClip ? mClip->length() : 0.0;
    const double clamped = std::clamp(static_cast<double>(seconds), 0.0, length);
    AudioSystem* system = System();
    if (system && mVoice != 0 && system->backend().IsPlaying(mVoice)) {
        system->backend().Seek(mVoice, clamped);
    } else {
        mStartPosition = clamped;
    }
}

// Ended voices are dropped before any settings are sent. When none is left the paused flag goes
// too, so that the next one-shot is not held back by a pause of sounds that are gone.
void AudioSource::SyncVoices(AudioBackend& backend) {
    if (mVoice != 0 && !backend.IsPlaying(mVoice)) mVoice = 0;
    std::erase_if(mOneShots, [&](const OneShot& s) { return !backend.IsPlaying(s.voice); });
    if (mVoice == 0 && mOneShots.empty()) {
        mPaused = false;
        return;
    }
    // One read of the transform serves every voice.
    VoiceParams params = Params(1.0f, loop);
    if (mVoice != 0) backend.Update(mVoice, params);
    params.loop = false;
    for (auto& shot : mOneShots) {
        // Rebuilt from the current volume and the scale kept at the start: volume 0.5 and scale
        // 0.5 give 0.25.
        params.gain = mVolume * shot.volumeScale;
        backend.Update(shot.voice, params);
    }
}

// Runs at each enabling, not just the first: as OnDisable stops everything and resets the
// position, switching a source off and on starts its clip from the beginning.
void AudioSource::OnEnable() {
    if (playOnAwake && mClip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnEnterWorld() {
    if (auto* system = System()) system->Register(this);
}

void AudioSource::OnExitWorld() {
    if (auto* system = System()) system->Unregister(this);
}

}  // namespace engine
