#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A playing (or scheduled) sound in a backend; 0 is no voice.
using VoiceId = std::uint64_t;

// What a source asks of one voice. The gain is already the source's volume times any one-shot
// scale; the listener's volume is applied by the backend.
struct VoiceParams {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool ignoreListenerPause = false;
    float spatialBlend = 0.0f;
    float panStereo = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    float spread = 0.0f;
    float dopplerLevel = 1.0f;
    Vector3 position;
};

struct ListenerParams {
    float volume = 1.0f;
    bool paused = false;
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
};

// The sound server under the audio sources. The backend owns each voice's playback clock, which
// runs on real (unscaled) time: a paused game (time scale near 0) does not hold sounds back.
// Times are those of the last Advance; the engine advances once per frame.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts the clip at startPosition seconds, delay real seconds from now (0: at once).
    virtual VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                          double startPosition, double delay) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void Update(VoiceId voice, const VoiceParams& params) = 0;
    // True from Start (also while waiting out a delay, or paused) until the voice ends or stops.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Playback position in seconds; 0 for a voice that is not playing.
    virtual double Position(VoiceId voice) const = 0;
    virtual void Seek(VoiceId voice, double position) = 0;
    virtual void SetListener(const ListenerParams& listener) = 0;
    // Moves every voice on to the real time now (seconds): a non-looping voice ends at the end of
    // its clip, a looping one wraps. The first call only sets the starting point.
    virtual void Advance(double now) = 0;
};

}  // namespace engine
