#pragma once

#include <memory>

#include "engine/math/Color.h"

namespace engine {
class Texture2D;
}

namespace vd {

// The paint spectrum the garage's colour pickers sample: hue along x (red at the left edge,
// back to red at the right), full colour in the middle row, fading to white at the top and to
// black at the bottom. Generated, so every car's stored thumb position always means the same
// colour.
class ColorSpectrum {
public:
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 64;
    // The colour at u, v in 0..1 (outside: the nearest edge).
    static engine::Color At(float u, float v);
    // The texture of the whole spectrum, built once.
    static std::shared_ptr<engine::Texture2D> Texture();
};

}  // namespace vd
