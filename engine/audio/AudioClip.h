#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

// A sound asset. Headless there are no samples, only the facts playback needs: the length drives
// the playback clock, so stand-in clips must carry a real one.
class AudioClip : public Object {
public:
    // Length in seconds (negative or non-finite reads as 0); channels and frequency at least 1.
    AudioClip(std::string name, float lengthSeconds, int channels = 2, int frequency = 44100);

    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds,
                                             int channels = 2, int frequency = 44100) {
        return std::make_shared<AudioClip>(std::move(name), lengthSeconds, channels, frequency);
    }

    float length() const { return mLength; }
    int channels() const { return mChannels; }
    int frequency() const { return mFrequency; }
    // Sample frames per channel.
    int samples() const { return mSamples; }

private:
    float mLength = 0;
    int mChannels = 2;
    int mFrequency = 44100;
    int mSamples = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
