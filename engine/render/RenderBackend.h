#pragma once

#include "engine/render/RenderFrame.h"

namespace engine {

// The drawing side of the render server: null headless, OpenGL in the window.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Draw(const RenderFrame&) = 0;
};

}  // namespace engine
