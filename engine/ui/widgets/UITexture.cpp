/*
 * Shows a texture through the shared sprite shape code, cropped by uvRect.
 */
#include "engine/ui/widgets/UITexture.h"

#include <algorithm>

namespace engine::ui {

void UITexture::SetMainTexture(std::shared_ptr<Texture> texture) {
    if (texture == mTexture) return;
    mTexture = std::move(texture);
    MarkAsChanged();
}

void UITexture::MakePixelPerfect() {
    if (mTexture) SetDimensions(mTexture->width(), mTexture->height());
}

// uvRect is a public field written without a setter, so its stamp has to be included for a new
// crop to raise the version.
std::uint64_t UITexture::drawVersion() const { return std::max(UIBasicSprite::drawVersion(), uvRect.stamp()); }

void UITexture::FillSprite(SpriteShape& out) const {
    FillShape(out, uvRect);
    out.texture = mTexture;
}

}  // namespace engine::ui
