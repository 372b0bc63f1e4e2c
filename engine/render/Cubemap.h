#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

enum class CubemapFace { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };

// Six square RGBA8 faces, for reflections and skies. Shared asset.
class Cubemap : public Texture {
public:
    // The size is clamped to [1, 2048]; faces start opaque white.
    explicit Cubemap(int size = 1);
    Cubemap(const Cubemap& other) = default;

    // Coordinates outside the face are clamped on read and ignored on write.
    Color32 GetPixel32(CubemapFace face, int x, int y) const;
    void SetPixel(CubemapFace face, int x, int y, const Color& color);
    void Apply() {}

private:
    std::array<std::vector<Color32>, 6> mFaces;
};

using CubemapPtr = std::shared_ptr<Cubemap>;

}  // namespace engine
