#include "engine/render/NullRenderBackend.h"

namespace engine {

void NullRenderBackend::Draw(const RenderFrame& frame) {
    ++mFramesDrawn;
    mLastFrameCount = frame.frameCount;
    mLast.cameras = static_cast<int>(frame.cameras.size());
    mLast.renderers = static_cast<int>(frame.renderers.size());
    mLast.lights = static_cast<int>(frame.lights.size());
    mLast.flares = static_cast<int>(frame.flares.size());
    mLast.particles = static_cast<int>(frame.particles.size());
    mLast.widgets = static_cast<int>(frame.widgets.size());
}

}  // namespace engine
