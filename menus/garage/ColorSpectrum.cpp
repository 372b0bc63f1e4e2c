/*
 * Computes spectrum colours by formula and bakes them once into a shared texture, whose pixels
 * come from the same At that callers can use directly.
 */
#include "menus/garage/ColorSpectrum.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace vd {

engine::Color ColorSpectrum::At(float u, float v) {
    u = std::clamp(u, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    const float h = u * 6.0f;
    // For u = 0.25 and v = 0.75, h is 1.5 and x is 0.5, so sector 1 gives (0.5, 1, 0); w = 0.5
    // then lifts it to (0.75, 1, 0.5).
    const float x = 1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f);
    float r = 0, g = 0, b = 0;
    // At u = 1, h is 6 and is held to sector 5, where x = 0 gives pure red again.
    switch (std::min(static_cast<int>(h), 5)) {
        case 0: r = 1; g = x; break;
        case 1: r = x; g = 1; break;
        case 2: g = 1; b = x; break;
        case 3: g = x; b = 1; break;
        case 4: r = x; b = 1; break;
        default: r = 1; b = x; break;
    }
    if (v >= 0.5f) {
        const float w = (v - 0.5f) * 2.0f;  // towards white
        r += (1 - r) * w;
        g += (1 - g) * w;
        b += (1 - b) * w;
    } else {
        const float k = v * 2.0f;  // towards black
        r *= k;
        g *= k;
        b *= k;
    }
    return {r, g, b, 1.0f};
}

std::shared_ptr<engine::Texture2D> ColorSpectrum::Texture() {
    static std::shared_ptr<engine::Texture2D> texture = [] {
        auto t = std::make_shared<engine::Texture2D>(kWidth, kHeight);
        // The added half samples each pixel at its centre; row 0 is the dark end.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                t->SetPixel(x, y, At((x + 0.5f) / kWidth, (y + 0.5f) / kHeight));
        return t;
    }();
    return texture;
}

}  // namespace vd
