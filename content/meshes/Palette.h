#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace vd {

// A row of flat colours in one small texture: a face whose corners all sample one texel's
// centre shows that colour, so a shape of many colours draws with one material and one call.
class Palette {
public:
    explicit Palette(std::vector<engine::Color> colours) : mColours(std::move(colours)) {}

    int size() const { return static_cast<int>(mColours.size()); }
    engine::Vector2 Uv(int slot) const { return UvOf(slot, size()); }
    // Point-sampled and clamped, so no neighbour bleeds in.
    std::shared_ptr<engine::Texture2D> Texture(std::string name) const;

    static engine::Vector2 UvOf(int slot, int count) {
        return {(static_cast<float>(slot) + 0.5f) / static_cast<float>(count < 1 ? 1 : count), 0.5f};
    }

private:
    std::vector<engine::Color> mColours;
};

}  // namespace vd
