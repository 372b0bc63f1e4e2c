#pragma once

#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

// How many items of each kind a frame held.
struct RenderItemCounts {
    int cameras = 0;
    int lights = 0;
    int meshes = 0;  // mesh items with a mesh and a material
    int particles = 0;
    int flares = 0;
    int sprites = 0;
    int spriteTriangles = 0;
    int glyphRuns = 0;
    int glyphs = 0;
};

// Draws nothing. When told to keep items it reads every item of each frame as a backend would,
// counts them, keeps the glyph runs' text and checks the items against what a backend relies on;
// otherwise the items are never made (their upkeep is the window's cost, not a headless run's).
class NullRenderBackend final : public RenderBackend {
public:
    void Draw(const RenderFrame& frame) override;

    int framesDrawn() const { return mFramesDrawn; }
    int lastFrameCount() const { return mLastFrameCount; }

    void KeepItems(bool on) { mKeepItems = on; }
    // Of the last frame drawn while items were kept (all zero before).
    const RenderItemCounts& lastItems() const { return mLast; }
    // The printed text of each glyph run of the last frame, in drawing order.
    const std::vector<std::string>& lastTexts() const { return mTexts; }
    // What was wrong with the items of any kept frame, each fault once, in the order found.
    const std::vector<std::string>& faults() const { return mFaults; }

private:
    void Check(const RenderFrame& frame);
    void Fault(std::string what);

    int mFramesDrawn = 0;
    int mLastFrameCount = 0;
    bool mKeepItems = false;
    RenderItemCounts mLast;
    std::vector<std::string> mTexts;
    std::vector<std::string> mFaults;
};

}  // namespace engine
