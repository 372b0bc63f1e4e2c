/*
 * Fills a tiny cube map with one colour on its downward face and another on the other five, so
 * what a direction sees depends only on whether it meets that face.
 */
#include "content/lighting/PlainCubeMap.h"

#include <memory>

namespace vd {

engine::CubemapPtr PlainCubeMap::Make(const engine::Color& around, const engine::Color& below) {
    constexpr int kSize = 4;
    auto cube = std::make_shared<engine::Cubemap>(kSize);
    using F = engine::CubemapFace;
    for (F face : {F::PositiveX, F::NegativeX, F::PositiveY, F::NegativeY, F::PositiveZ, F::NegativeZ})
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) cube->SetPixel(face, x, y, face == F::NegativeY ? below : around);
    return cube;
}

}  // namespace vd
