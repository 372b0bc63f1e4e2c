#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

// How many of each kind a frame held.
struct RenderCounts {
    int cameras = 0;
    int renderers = 0;
    int lights = 0;
    int flares = 0;
    int particles = 0;
    int widgets = 0;
};

// Draws nothing; keeps counts for tests.
class NullRenderBackend final : public RenderBackend {
public:
    void Draw(const RenderFrame& frame) override;

    int framesDrawn() const { return mFramesDrawn; }
    // Of the last frame drawn (all zero before the first).
    const RenderCounts& lastCounts() const { return mLast; }
    int lastFrameCount() const { return mLastFrameCount; }

private:
    int mFramesDrawn = 0;
    int mLastFrameCount = 0;
    RenderCounts mLast;
};

}  // namespace engine
