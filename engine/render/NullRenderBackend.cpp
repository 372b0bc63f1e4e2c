/*
 * Counts frames and, when items are kept, walks through a frame's items to tally them and record
 * faults. Draw hands the frame to Check only in that mode, because asking a frame for its items is
 * what makes the cache bring them up to date. Check starts the counts and texts afresh for each
 * frame, while the fault list lasts across frames.
 */
#include "engine/render/NullRenderBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

bool Finite(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

void NullRenderBackend::Draw(const RenderFrame& frame) {
    ++mFramesDrawn;
    mLastFrameCount = frame.frameCount();
    if (mKeepItems) Check(frame);
}

void NullRenderBackend::Fault(std::string what) {
    // Searching first keeps each message once, so a fault that returns every frame does not grow
    // the list.
    if (std::find(mFaults.begin(), mFaults.end(), what) == mFaults.end()) mFaults.push_back(std::move(what));
}

void NullRenderBackend::Check(const RenderFrame& frame) {
    mLast = RenderItemCounts{};
    mTexts.clear();
    mLast.cameras = static_cast<int>(frame.cameras().size());
    mLast.lights = static_cast<int>(frame.lights().size());
    for (const MeshItem& m : frame.meshes()) {
        // A renderer with nothing to draw still has an item, so such items are passed over rather
        // than reported.
        if (!m.mesh || m.materials.empty()) continue;
        ++mLast.meshes;
        // These three are the matrix's translation column; rotation and scale are not tested.
        if (!std::isfinite(m.model.m03) || !std::isfinite(m.model.m13) || !std::isfinite(m.model.m23))
            Fault("a mesh item stands at no finite place");
    }
    mLast.particles = static_cast<int>(frame.particles().size());
    mLast.flares = static_cast<int>(frame.flares().size());
    for (const ScreenItem& s : frame.screen()) {
        // Infinite edges pass; only NaN is a fault.
        if (s.clip.on && (std::isnan(s.clip.left) || std::isnan(s.clip.right) || std::isnan(s.clip.bottom) ||
                          std::isnan(s.clip.top)))
            Fault("a clip window is not a number");
        switch (s.kind) {
            case DrawKind::Sprite:
                if (!s.sprite || s.glyphRun) {
                    Fault("a sprite item does not hold exactly its sprite");
                    // Leaving the switch here keeps a malformed item out of the counts and a null
                    // sprite from being read below.
                    break;
                }
                ++mLast.sprites;
                if (s.sprite->triangles.size() % 3 != 0) Fault("a sprite's corners are not whole triangles");
                // Whole triangles only: 7 corners add 2 here, besides the fault above.
                mLast.spriteTriangles += static_cast<int>(s.sprite->triangles.size() / 3);
                for (const ScreenVertex& v : s.sprite->triangles)
                    if (!Finite(v.position) || !Finite(v.uv)) Fault("a sprite corner is not a finite point");
                break;
            case DrawKind::Label: {
                if (!s.glyphRun || s.sprite) {
                    Fault("a glyph-run item does not hold exactly its run");
                    break;
                }
                const GlyphRunItem& run = *s.glyphRun;
                if (run.id == 0 || run.version == 0 || run.placement == 0)
                    Fault("a glyph run has no identity, version or placement");
                if (run.mapping.virtualSize.x <= 0 || run.mapping.virtualSize.y <= 0)
                    Fault("a glyph run's screen has no size");
                ++mLast.glyphRuns;
                mLast.glyphs += static_cast<int>(run.glyphs.size());
                std::string text;
                for (const Glyph& g : run.glyphs) text::AppendUtf8(g.code, text);
                mTexts.push_back(std::move(text));
                break;
            }
            default:
                Fault("a screen item of a kind that does not draw on the screen");
        }
    }
}

}  // namespace engine
