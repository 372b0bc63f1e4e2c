/*
 * Links the sources and listeners in the world to one backend. Objects register themselves on
 * entering the world and are held through Ref, so Step can drop entries whose object is gone. Each
 * Step sends the listener, then the sources' settings, and only then moves the clock on. Listener
 * volume and pause live here, not in the backend, and so outlast a change of backend.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Transform.h"

namespace engine {

AudioSystem::AudioSystem(double now) : mBackend(std::make_unique<NullAudioBackend>()), mNow(now) {
    // A backend's first Advance only sets its starting point; doing that here lets the first Step
    // already move voices.
    mBackend->Advance(now);
}

AudioSystem::~AudioSystem() = default;

// Null installs the headless backend. The new one is given the last stepped time and the listener
// state at once, as it knows neither.
void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    mBackend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    mBackend->Advance(mNow);
    PushListener();
}

NullAudioBackend* AudioSystem::nullBackend() {
    return dynamic_cast<NullAudioBackend*>(mBackend.get());
}

void AudioSystem::SetListenerVolume(float volume) {
    if (!std::isfinite(volume)) return;
    mListenerVolume = std::clamp(volume, 0.0f, 1.0f);
    PushListener();
}

void AudioSystem::SetListenerPaused(bool paused) {
    mListenerPaused = paused;
    PushListener();
}

void AudioSystem::Register(AudioSource* source) {
    if (std::find(mSources.begin(), mSources.end(), source) == mSources.end())
        mSources.emplace_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase_if(mSources,
                  [source](const Ref<AudioSource>& r) { return r.RawUnchecked() == source; });
}

void AudioSystem::Register(AudioListener* listener) {
    if (std::find(mListeners.begin(), mListeners.end(), listener) == mListeners.end())
        mListeners.emplace_back(listener);
}

void AudioSystem::Unregister(AudioListener* listener) {
    std::erase_if(mListeners,
                  [listener](const Ref<AudioListener>& r) { return r.RawUnchecked() == listener; });
}

// Disabled listeners stay registered and are passed over, so the earliest registered one that is
// enabled wins.
AudioListener* AudioSystem::activeListener() const {
    for (const auto& ref : mListeners)
        if (AudioListener* l = ref.get(); l && l->isActiveAndEnabled()) return l;
    return nullptr;
}

// Without an active listener the position and rotation stay at the ListenerParams defaults, while
// volume and pause are still sent.
void AudioSystem::PushListener() {
    ListenerParams params;
    params.volume = mListenerVolume;
    params.paused = mListenerPaused;
    if (AudioListener* l = activeListener(); l && l->transform()) {
        params.position = l->transform()->position();
        params.rotation = l->transform()->rotation();
    }
    mBackend->SetListener(params);
}

void AudioSystem::Step(double now) {
    std::erase_if(mSources, [](const Ref<AudioSource>& r) { return !r; });
    std::erase_if(mListeners, [](const Ref<AudioListener>& r) { return !r; });
    PushListener();
    // The settings of the last frame hold for the time that passed since it.
    for (const auto& ref : mSources)
        if (AudioSource* s = ref.get()) s->SyncVoices(*mBackend);
    // Kept so that SetBackend can start a replacement's clock at the same time.
    mNow = now;
    mBackend->Advance(now);
}

}  // namespace engine
