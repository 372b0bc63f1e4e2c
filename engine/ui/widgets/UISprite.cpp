/*
 * Draws a named atlas entry, using the sprite's own atlas first and the shared library second.
 * DrawingAtlas makes that choice for both lookup and drawing, so isValid, sizing and the picture
 * refer to the same atlas. The setters mark the widget as changed only when the value differs.
 */
#include "engine/ui/widgets/UISprite.h"

#include <algorithm>

#include "engine/ui/widgets/UIAtlasLibrary.h"

namespace engine::ui {

void UISprite::SetAtlas(UIAtlasPtr atlas) {
    if (atlas == mAtlas) return;
    mAtlas = std::move(atlas);
    MarkAsChanged();
}

void UISprite::SetSpriteName(std::string name) {
    if (name == mSpriteName) return;
    mSpriteName = std::move(name);
    MarkAsChanged();
}

const UIAtlas* UISprite::DrawingAtlas() const {
    if (mAtlas) return mAtlas.get();
    // Looked up by name on each call and not stored in mAtlas, so a later change in the library is
    // picked up.
    const UIAtlasPtr* held = UIAtlasLibrary::Holding(mSpriteName);
    return held ? held->get() : nullptr;
}

const UISpriteData* UISprite::GetAtlasSprite() const {
    const UIAtlas* atlas = DrawingAtlas();
    return atlas ? atlas->GetSprite(mSpriteName) : nullptr;
}

void UISprite::MakePixelPerfect() {
    if (const auto* s = GetAtlasSprite()) SetDimensions(s->width, s->height);
}

std::uint64_t UISprite::drawVersion() const {
    // Without an atlas of its own, a change of the library may change the picture.
    const std::uint64_t own = UIBasicSprite::drawVersion();
    return mAtlas ? own : std::max(own, UIAtlasLibrary::version());
}

void UISprite::FillSprite(SpriteShape& out) const {
    const UIAtlas* atlas = DrawingAtlas();
    const UISpriteData* sprite = atlas ? atlas->GetSprite(mSpriteName) : nullptr;
    // A missing atlas, entry or texture falls back to the base class's fill.
    if (!sprite || !atlas->texture()) {
        UIBasicSprite::FillSprite(out);
        return;
    }
    out.texture = atlas->texture();
    const Vector4 uv = atlas->UvRect(*sprite);
    Borders borders;
    if (sprite->hasBorder() && sprite->width > 0 && sprite->height > 0) {
        borders.local = {static_cast<float>(sprite->borderLeft), static_cast<float>(sprite->borderBottom),
                         static_cast<float>(sprite->borderRight), static_cast<float>(sprite->borderTop)};
        // Borders are in sprite pixels and must be scaled to texture coordinates. A 64 pixel wide
        // sprite covering 0.25 of the atlas turns an 8 pixel border into 0.03125. The size check
        // above prevents division by zero.
        const float uPerPixel = uv.z / static_cast<float>(sprite->width);
        const float vPerPixel = uv.w / static_cast<float>(sprite->height);
        borders.uv = {borders.local.x * uPerPixel, borders.local.y * vPerPixel, borders.local.z * uPerPixel,
                      borders.local.w * vPerPixel};
    }
    FillShape(out, uv, borders);
}

}  // namespace engine::ui
