#pragma once

#include "engine/math/Color.h"
#include "engine/render/Cubemap.h"

namespace vd {

// A stand-in reflection until real cube maps exist: one colour all round, another below.
class PlainCubeMap {
public:
    static engine::CubemapPtr Make(const engine::Color& around, const engine::Color& below);
};

}  // namespace vd
