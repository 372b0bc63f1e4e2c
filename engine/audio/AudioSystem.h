#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Object.h"

namespace engine {

class AudioSource;
class AudioListener;
class NullAudioBackend;

// The engine's audio manager: the backend, the enabled sources and listeners, and the listener's
// global volume and pause. The engine steps it once per frame, before Update, on real time.
class AudioSystem {
public:
    // Playback clocks start at the given real time.
    explicit AudioSystem(double now = 0.0);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Install at start-up, before anything plays: voices of the old backend are not carried over.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *mBackend; }
    // The headless backend when it is the one installed, else nothing.
    NullAudioBackend* nullBackend();

    // Hands the sources' settings to the backend, then moves every voice on to real time now.
    void Step(double now);

    float listenerVolume() const { return mListenerVolume; }
    void SetListenerVolume(float volume);
    bool listenerPaused() const { return mListenerPaused; }
    void SetListenerPaused(bool paused);

    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void Register(AudioListener* listener);
    void Unregister(AudioListener* listener);
    // The first enabled listener, or nothing.
    AudioListener* activeListener() const;

private:
    void PushListener();

    std::unique_ptr<AudioBackend> mBackend;
    std::vector<Ref<AudioSource>> mSources;
    std::vector<Ref<AudioListener>> mListeners;
    float mListenerVolume = 1.0f;
    bool mListenerPaused = false;
    double mNow = 0;
};

}  // namespace engine
