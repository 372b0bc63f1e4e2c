/*
 * Caches text in two stages: quads in the label's local space, then triangles in clip space. Both
 * public entry points go through LaidOut, which repeats the layout only if its inputs changed and
 * bumps a counter when it does. Triangles compares that counter, the placement and the alpha with
 * those it last used, so moving or fading a label never lays it out again. EndFrame must be called
 * once a frame for unused runs to age out.
 */
#include "engine/render/gl/GlLabelCache.h"

#include "engine/render/gl/GlFontAtlas.h"

namespace engine::gl {

GlLabelCache::GlLabelCache(GlFontAtlas& font) : mFont(font), mPainter(font) {}

GlLabelCache::Entry& GlLabelCache::LaidOut(const GlyphRunItem& run, float pixelsPerUnit) {
    Entry& entry = mEntries[run.id];
    // Marked on a hit as well, since this is what keeps a run from being dropped in EndFrame.
    entry.lastFrame = mFrame;
    if (entry.laidOut && entry.version == run.version && entry.pixelsPerUnit == pixelsPerUnit &&
        entry.atlas == mFont.generation())
        return entry;
    // The atlas may fill up and start again while this run's glyphs go in; then the ones placed
    // before are stale, and a second pass places them all in the fresh atlas.
    for (int pass = 0; pass < 2; ++pass) {
        const unsigned before = mFont.generation();
        mPainter.Paint(run, pixelsPerUnit, entry.quads);
        ++mLayouts;
        if (mFont.generation() == before) break;
    }
    entry.laidOut = true;
    entry.version = run.version;
    entry.pixelsPerUnit = pixelsPerUnit;
    entry.atlas = mFont.generation();
    ++entry.layout;
    return entry;
}

void GlLabelCache::LayOut(const GlyphRunItem& run, float pixelsPerUnit) { LaidOut(run, pixelsPerUnit); }

// The span points into the entry, so it lasts until the run is mapped again or dropped.
std::span<const GlFlatBatch::Vertex> GlLabelCache::Triangles(const GlyphRunItem& run, float pixelsPerUnit) {
    Entry& entry = LaidOut(run, pixelsPerUnit);
    if (entry.mappedLayout == entry.layout && entry.placement == run.placement && entry.alpha == run.parentAlpha)
        return entry.triangles;
    entry.mappedLayout = entry.layout;
    entry.placement = run.placement;
    entry.alpha = run.parentAlpha;
    entry.triangles.clear();
    using V = GlFlatBatch::Vertex;
    const ScreenMapping& m = run.mapping;
    for (const GlLabelPainter::Quad& q : entry.quads) {
        Color c = q.color;
        c.a *= run.parentAlpha;
        // Atlas rows run downwards while local y runs upwards, so the bottom corners take uvMax.y.
        const V bl{m.ToClip({q.min.x, q.min.y, 0}), {q.uvMin.x, q.uvMax.y}, c};
        const V tl{m.ToClip({q.min.x, q.max.y, 0}), {q.uvMin.x, q.uvMin.y}, c};
        const V tr{m.ToClip({q.max.x, q.max.y, 0}), {q.uvMax.x, q.uvMin.y}, c};
        const V br{m.ToClip({q.max.x, q.min.y, 0}), {q.uvMax.x, q.uvMax.y}, c};
        entry.triangles.insert(entry.triangles.end(), {bl, tl, tr, bl, tr, br});
    }
    return entry.triangles;
}

void GlLabelCache::EndFrame() {
    ++mFrame;
    // A run last drawn in frame 0 goes when frame 120 closes: the counter is then 121, and 121 - 0
    // exceeds 120.
    std::erase_if(mEntries, [&](const auto& e) { return mFrame - e.second.lastFrame > kKeepFrames; });
}

}  // namespace engine::gl
