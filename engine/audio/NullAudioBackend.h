#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The headless sound server: no output, but every voice keeps its playback clock on real time,
// so sources end, wrap and report their position as they would with sound. Tests read Voices().
class NullAudioBackend final : public AudioBackend {
public:
    struct VoiceInfo {
        VoiceId id = 0;
        std::string clipName;
        VoiceParams params;
        double position = 0;
        bool paused = false;
        bool waiting = false;  // still inside its start delay
    };

    VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                  double startPosition, double delay) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Update(VoiceId voice, const VoiceParams& params) override;
    bool IsPlaying(VoiceId voice) const override;
    double Position(VoiceId voice) const override;
    void Seek(VoiceId voice, double position) override;
    void SetListener(const ListenerParams& listener) override { mListener = listener; }
    void Advance(double now) override;

    // Live voices in start order.
    std::vector<VoiceInfo> Voices() const;
    const ListenerParams& listener() const { return mListener; }
    // How many voices were ever started.
    int startCount() const { return mStartCount; }
    double now() const { return mNow; }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceParams params;
        double position = 0;
        double delay = 0;  // real seconds still to wait before the clock runs
        bool paused = false;
    };

    // Sorted by id; ids rise, so this is start order, and a start adds at the end (a playing
    // race allocates nothing once the list has grown).
    std::vector<std::pair<VoiceId, Voice>> mVoices;
    std::vector<std::pair<VoiceId, Voice>>::iterator Find(VoiceId voice);
    std::vector<std::pair<VoiceId, Voice>>::const_iterator Find(VoiceId voice) const;
    ListenerParams mListener;
    int mStartCount = 0;
    double mNow = 0;
    bool mStarted = false;
};

}  // namespace engine
