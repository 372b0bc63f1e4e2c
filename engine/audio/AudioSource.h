#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSystem;

// Plays clips from its object's position. Playback runs on real time: a sound started while the
// game is paused (tiny time scale) still ends on time, and a non-looping sound stops by itself at
// the end of its clip (length / |pitch| real seconds; pitch 0 holds it). A disabled source, or
// one on an inactive object, is silent and cannot be started.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    // A copy plays nothing until it is started.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return mClip; }
    // Changing the clip stops the current playback.
    void SetClip(AudioClipPtr clip);

    // Clamped to [0, 1]; non-finite values are ignored.
    float volume() const { return mVolume; }
    void SetVolume(float volume);
    // Playback speed, clamped to [-3, 3]; non-finite values are ignored.
    float pitch() const { return mPitch; }
    void SetPitch(float pitch);

    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    float spatialBlend = 0.0f;  // 0 flat, 1 fully positional
    float panStereo = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    float spread = 0.0f;
    float dopplerLevel = 1.0f;
    int priority = 128;

    // From the start (or from a position set with SetTime beforehand); restarts a playing sound.
    void Play();
    // As Play, the clip starting after the given real seconds (negative: at once).
    void PlayDelayed(float delaySeconds);
    // Plays a clip once on top of whatever this source plays, at volume × volumeScale. Neither
    // the main clip nor its position is affected.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    // Stops everything, one-shots included; the position returns to 0.
    void Stop();
    void Pause();
    void UnPause();

    // True while the clip (or a one-shot) plays or waits out its delay, and not paused.
    bool isPlaying() const;
    bool isPaused() const { return mPaused; }
    // Playback position of the main clip in seconds.
    float time() const;
    // Seeks the playing clip; otherwise the next Play starts there. Clamped to the clip.
    void SetTime(float seconds);

    // Called by the audio system each frame: hands the settings to the backend and forgets
    // voices that have ended.
    void SyncVoices(AudioBackend& backend);

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The audio system steps the source while it is in the world.
    void OnEnterWorld() override;
    void OnExitWorld() override;

private:
    struct OneShot {
        VoiceId voice = 0;
        float volumeScale = 1.0f;
    };

    VoiceParams Params(float volumeScale, bool looping) const;
    bool CanPlay() const;
    void StartMain(double delay);
    void StopVoices();
    void SetVoicesPaused(AudioBackend& backend, bool paused);
    static AudioSystem* System();

    AudioClipPtr mClip;
    float mVolume = 1.0f;
    float mPitch = 1.0f;
    VoiceId mVoice = 0;
    std::vector<OneShot> mOneShots;
    double mStartPosition = 0;
    bool mPaused = false;
};

}  // namespace engine
