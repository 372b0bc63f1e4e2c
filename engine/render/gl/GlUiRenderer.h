#pragma once

#include <span>

#include "engine/math/Vector2.h"
#include "engine/render/RenderItems.h"
#include "engine/render/gl/GlLabelCache.h"

namespace engine::gl {

class GlFlatBatch;
class GlFontAtlas;
class GlTextureCache;

// Draws the frame's screen items over the world in their order: sprites as flat triangles over
// their textures, glyph runs through the glyph atlas, each under its clip window.
class GlUiRenderer {
public:
    GlUiRenderer(GlTextureCache& textures, GlFlatBatch& flat, GlFontAtlas& font);

    // Lays out the glyph runs, putting new glyphs in the atlas; called before the frame draws
    // anything. Draw does it itself when it was not called.
    void LayOut(std::span<const ScreenItem> screen, int width, int height);
    void Draw(std::span<const ScreenItem> screen, int width, int height);
    long labelLayouts() const { return mLabels.layouts(); }

private:
    float PixelsPerUnit(const GlyphRunItem& run) const;
    void DrawSprite(const SpriteItem& sprite);
    void DrawGlyphs(const GlyphRunItem& run);
    void Scissor(const ScreenClip& clip);

    GlTextureCache& mTextures;
    GlFlatBatch& mFlat;
    GlFontAtlas& mFont;
    GlLabelCache mLabels;
    int mWidth = 1;
    int mHeight = 1;
    bool mLaidOut = false;  // LayOut ran for the frame Draw is about to draw
    bool mScissor = false;
    int mScissorBox[4] = {0, 0, 0, 0};
};

}  // namespace engine::gl
