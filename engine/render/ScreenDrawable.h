#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderItems.h"

namespace engine {

class Transform;

// Where a screen drawable stands this frame.
struct ScreenPlacement {
    int order = 0;           // lower draws first; equal ones in the order they entered the world
    float alpha = 1;         // its own alpha times its parents'
    float parentAlpha = 1;   // its parents' alone
    const Transform* own = nullptr;
    const Transform* root = nullptr;  // none: world space is the root's space
    Vector2 virtualSize;              // of the root's screen, in UI pixels
    ScreenClip clip;
};

// A sprite's shape in its own space: triangles over one texture, in one colour whose alpha the
// server multiplies by the parents' each frame.
struct SpriteShape {
    struct Corner {
        Vector3 local;
        Vector2 uv;
    };
    std::shared_ptr<Texture> texture;  // none: plain white
    std::vector<Corner> triangles;     // three corners a triangle
    Color color;
};

// Something the render server draws flat on the screen: a widget of the UI kit. It is asked where
// it stands every frame, and for its shape only when its version has moved. The server keeps the
// shapes it was given, so a drawable that has not changed costs it no work.
class ScreenDrawable {
public:
    virtual ~ScreenDrawable() = default;

    DrawKind drawKind() const { return mDrawKind; }
    // Moves whenever anything its shape is made from changes; its place has its transforms'.
    virtual std::uint64_t drawVersion() const = 0;
    // False when it draws nothing this frame (hidden or faded out).
    virtual bool PlaceOnScreen(ScreenPlacement& out) const = 0;
    // For DrawKind::Sprite: fills the shape (the triangles come cleared).
    virtual void FillSprite(SpriteShape&) const {}
    // For DrawKind::Label: fills the run's text settings and its glyphs (they come cleared).
    virtual void FillGlyphRun(GlyphRunItem&, std::vector<Glyph>&) const {}

protected:
    explicit ScreenDrawable(DrawKind kind) : mDrawKind(kind) {}
    ScreenDrawable(const ScreenDrawable&) = default;
    // A class that draws another kind than its base says so once, in its constructor.
    void SetDrawKind(DrawKind kind) { mDrawKind = kind; }

private:
    DrawKind mDrawKind;
};

}  // namespace engine
