#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// The ears of the scene: sounds are heard from this object's transform. The volume and the pause
// are global, as there is one listener at a time.
class AudioListener : public Behaviour {
public:
    AudioListener() = default;
    AudioListener(const AudioListener& other) = default;

    // Master volume in [0, 1].
    static float volume();
    static void SetVolume(float volume);
    // While paused no source advances, except those that ignore the listener's pause.
    static bool pause();
    static void SetPause(bool paused);

protected:
    // The audio system hears from the listener while it is in the world.
    void OnEnterWorld() override;
    void OnExitWorld() override;
};

}  // namespace engine
