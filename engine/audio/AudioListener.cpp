/*
 * Forwards the global volume and pause to the current engine's audio system, and keeps this
 * listener on that system's list while it is in the world.
 */
#include "engine/audio/AudioListener.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::volume() {
    return Engine::Current().audio().listenerVolume();
}
void AudioListener::SetVolume(float volume) {
    Engine::Current().audio().SetListenerVolume(volume);
}
bool AudioListener::pause() {
    return Engine::Current().audio().listenerPaused();
}
void AudioListener::SetPause(bool paused) {
    Engine::Current().audio().SetListenerPaused(paused);
}

void AudioListener::OnEnterWorld() {
    Engine::Current().audio().Register(this);
}

// With no engine current there is no list to leave, so nothing happens.
void AudioListener::OnExitWorld() {
    if (Engine* engine = Engine::CurrentOrNull()) engine->audio().Unregister(this);
}

}  // namespace engine
