/*
 * Settles a clip's facts at construction, forcing each into range.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

AudioClip::AudioClip(std::string name, float lengthSeconds, int channels, int frequency)
    : Object(std::move(name)),
      mLength(std::isfinite(lengthSeconds) && lengthSeconds > 0.0f ? lengthSeconds : 0.0f),
      mChannels(std::max(channels, 1)),
      mFrequency(std::max(frequency, 1)) {
    // Worked out in double and capped before the cast, since converting an out-of-range double to
    // int is undefined. Half a second at 44100 gives 22050.
    const double frames = std::round(static_cast<double>(mLength) * mFrequency);
    mSamples = frames >= static_cast<double>(std::numeric_limits<int>::max())
                   ? std::numeric_limits<int>::max()
                   : static_cast<int>(frames);
}

}  // namespace engine
