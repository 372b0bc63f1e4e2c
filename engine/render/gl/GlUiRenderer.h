#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/gl/GlLabelCache.h"

namespace engine {
class Transform;
}

namespace engine::ui {
class UIWidget;
class UIBasicSprite;
class UILabel;
}

namespace engine::gl {

class GlFlatBatch;
class GlFontAtlas;
class GlTextureCache;

// Draws the widget kit over the world, in each UI root's virtual screen: sprites as flat quads
// (filled ones cut to their fill), textures, and labels through the glyph atlas; by panel depth,
// then widget depth; clipping panels cut their children.
class GlUiRenderer {
public:
    GlUiRenderer(GlTextureCache& textures, GlFlatBatch& flat, GlFontAtlas& font);

    // Finds the frame's visible widgets and lays out their labels, putting new glyphs in the
    // atlas; called before the frame draws anything. Draw does it itself when it was not called.
    void LayOut(const std::vector<ui::UIWidget*>& widgets, int width, int height);
    void Draw(const std::vector<ui::UIWidget*>& widgets, int width, int height);

private:
    // A widget's local point to clip space, through its UI root's virtual screen.
    struct ToClip {
        const Transform* own;
        const Transform* root;
        Vector2 halfSize;
        Vector2 operator()(const Vector3& local) const;
    };
    struct Visible {
        int depth;
        int order;  // keeps widgets of one depth in the order they came
        const ui::UIWidget* widget;
    };
    Vector2 VirtualSize(const ui::UIWidget& widget) const;
    float PixelsPerUnit(Vector2 virtualSize) const;
    void DrawSprite(const ui::UIBasicSprite& sprite, const ToClip& toClip);
    void DrawLabel(const ui::UILabel& label, const ToClip& toClip, float pixelsPerUnit);
    void Scissor(const ui::UIWidget& widget);

    GlTextureCache& mTextures;
    GlFlatBatch& mFlat;
    GlFontAtlas& mFont;
    GlLabelCache mLabels;
    // Reused each frame, so a steady frame allocates nothing here.
    std::vector<Visible> mVisible;
    std::vector<Vector2> mFan;
    int mWidth = 1;
    int mHeight = 1;
    bool mLaidOut = false;  // LayOut ran for the frame Draw is about to draw
    bool mScissor = false;
    int mScissorBox[4] = {0, 0, 0, 0};
};

}  // namespace engine::gl
