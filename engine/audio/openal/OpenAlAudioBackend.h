#pragma once

#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"

namespace engine::openal {

// Sound through OpenAL's default device. The playback clocks (delays, ends, loops, positions)
// are the headless backend's, so the game sees the same voices either way; each voice is
// mirrored by an OpenAL source playing the clip. Clips carry no samples yet, so each plays as a
// quiet stand-in tone of its length.
class OpenAlAudioBackend final : public AudioBackend {
public:
    // Nothing, with one log line, when there is no sound device.
    static std::unique_ptr<OpenAlAudioBackend> Open();
    ~OpenAlAudioBackend() override;
    OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
    OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

    VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params, double startPosition,
                  double delay) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Update(VoiceId voice, const VoiceParams& params) override;
    bool IsPlaying(VoiceId voice) const override { return mClock.IsPlaying(voice); }
    double Position(VoiceId voice) const override { return mClock.Position(voice); }
    void Seek(VoiceId voice, double position) override;
    void SetListener(const ListenerParams& listener) override;
    void Advance(double now) override;

    int liveSources() const { return static_cast<int>(mSources.size()); }
    // Seconds of output the device has mixed since it opened (a wave writer's position in its
    // file), or -1 when the device cannot tell.
    double MixedSeconds() const;

private:
    struct Device;
    struct Source {
        unsigned name = 0;
        bool started = false;
    };
    explicit OpenAlAudioBackend(std::unique_ptr<Device> device);
    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
    void Apply(unsigned source, const VoiceParams& params);
    void Release(VoiceId voice);

    std::unique_ptr<Device> mDevice;
    NullAudioBackend mClock;
    ListenerParams mListener;
    std::map<VoiceId, Source> mSources;
    std::map<const AudioClip*, std::pair<std::weak_ptr<const AudioClip>, unsigned>> mBuffers;
};

}  // namespace engine::openal
