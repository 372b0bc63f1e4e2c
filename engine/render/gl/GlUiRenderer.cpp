#include "engine/render/gl/GlUiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/render/gl/GlFlatBatch.h"
#include "engine/render/gl/GlFontAtlas.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine::gl {

GlUiRenderer::GlUiRenderer(GlTextureCache& textures, GlFlatBatch& flat, GlFontAtlas& font)
    : mTextures(textures), mFlat(flat), mFont(font), mLabels(font) {}

void GlUiRenderer::LayOut(std::span<const ScreenItem> screen, int width, int height) {
    mWidth = std::max(width, 1);
    mHeight = std::max(height, 1);
    // New glyphs are written into the atlas texture, and a software driver first finishes every
    // queued draw up to the last one that read it. Laid out before the frame draws anything, a
    // new digit of the count-down waits for the last frame only, not for this frame's world too.
    for (int pass = 0; pass < 2; ++pass) {
        const unsigned before = mFont.generation();
        for (const ScreenItem& item : screen)
            if (item.kind == DrawKind::Label) mLabels.LayOut(*item.glyphRun, PixelsPerUnit(*item.glyphRun));
        // Had the atlas filled up and started again, the runs laid out before that are stale.
        if (mFont.generation() == before) break;
    }
    mLaidOut = true;
}

void GlUiRenderer::Draw(std::span<const ScreenItem> screen, int width, int height) {
    if (!mLaidOut) LayOut(screen, width, height);
    mLaidOut = false;
    glViewport(0, 0, mWidth, mHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    mScissor = false;
    glDisable(GL_SCISSOR_TEST);
    for (const ScreenItem& item : screen) {
        Scissor(item.clip);
        if (item.kind == DrawKind::Label) DrawGlyphs(*item.glyphRun);
        else if (item.kind == DrawKind::Sprite) DrawSprite(*item.sprite);
    }
    mFlat.Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    mLabels.EndFrame();
}

float GlUiRenderer::PixelsPerUnit(const GlyphRunItem& run) const {
    return static_cast<float>(mHeight) / std::max(run.mapping.virtualSize.y, 1.0f);
}

void GlUiRenderer::Scissor(const ScreenClip& clip) {
    // The clip window rounded out to whole pixels, within the screen.
    int box[4] = {0, 0, mWidth, mHeight};
    if (clip.on) {
        const float w = static_cast<float>(mWidth), h = static_cast<float>(mHeight);
        box[0] = std::max(box[0], static_cast<int>(std::floor(clip.left * w)));
        box[1] = std::max(box[1], static_cast<int>(std::floor(clip.bottom * h)));
        box[2] = std::min(box[2], static_cast<int>(std::ceil(clip.right * w)));
        box[3] = std::min(box[3], static_cast<int>(std::ceil(clip.top * h)));
    }
    const int w = std::max(box[2] - box[0], 0), h = std::max(box[3] - box[1], 0);
    if (clip.on == mScissor && (!clip.on || (box[0] == mScissorBox[0] && box[1] == mScissorBox[1] &&
                                             w == mScissorBox[2] && h == mScissorBox[3])))
        return;
    mFlat.Flush();
    mScissor = clip.on;
    if (clip.on) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box[0], box[1], w, h);
        mScissorBox[0] = box[0], mScissorBox[1] = box[1], mScissorBox[2] = w, mScissorBox[3] = h;
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void GlUiRenderer::DrawSprite(const SpriteItem& sprite) {
    if (sprite.triangles.empty()) return;
    mFlat.SetState(mTextures.Texture2D(sprite.texture), FlatMode::Textured);
    mFlat.Triangles(sprite.triangles);
}

void GlUiRenderer::DrawGlyphs(const GlyphRunItem& run) {
    // Laid out first: the glyphs going into the atlas may bind its texture (only when the atlas
    // started again since the frame's layout).
    const auto triangles = mLabels.Triangles(run, PixelsPerUnit(run));
    mFlat.SetState(mFont.texture(), FlatMode::Coverage);
    mFlat.Triangles(triangles);
}

}  // namespace engine::gl
