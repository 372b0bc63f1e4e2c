#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderItems.h"
#include "engine/render/gl/GlFlatBatch.h"
#include "engine/render/gl/GlLabelPainter.h"

namespace engine::gl {

class GlFontAtlas;

// Keeps each glyph run's layout from frame to frame: a run is laid out again only when its version
// moves, the screen's scale changes or the glyph atlas starts again; its corners in clip space are
// made again only when it moves or fades. Runs not drawn for a while are dropped.
class GlLabelCache {
public:
    explicit GlLabelCache(GlFontAtlas& font);

    // Lays the run out if it is not already.
    void LayOut(const GlyphRunItem& run, float pixelsPerUnit);
    // The run's triangles in clip space, laid out first if need be.
    std::span<const GlFlatBatch::Vertex> Triangles(const GlyphRunItem& run, float pixelsPerUnit);
    // Closes a frame: forgets the runs that were not drawn in the last kKeepFrames frames.
    void EndFrame();
    // How many times a run was laid out, since the start.
    long layouts() const { return mLayouts; }

    static constexpr int kKeepFrames = 120;

private:
    struct Entry {
        bool laidOut = false;
        std::uint64_t version = 0;
        float pixelsPerUnit = 0;
        unsigned atlas = 0;
        std::vector<GlLabelPainter::Quad> quads;
        std::uint64_t layout = 0;  // moves with each layout
        // What the triangles were made from.
        std::uint64_t mappedLayout = 0, placement = 0;
        float alpha = -1;
        std::vector<GlFlatBatch::Vertex> triangles;
        long lastFrame = 0;
    };
    Entry& LaidOut(const GlyphRunItem& run, float pixelsPerUnit);

    GlFontAtlas& mFont;
    GlLabelPainter mPainter;
    std::unordered_map<std::uint64_t, Entry> mEntries;  // by the run's id
    long mFrame = 0;
    long mLayouts = 0;
};

}  // namespace engine::gl
