#include "engine/ui/widgets/UIAtlas.h"

namespace engine::ui {

Vector4 UIAtlas::UvRect(const UISpriteData& sprite) const {
    if (!mTexture || mTexture->width() < 1 || mTexture->height() < 1) return {0, 0, 1, 1};
    const float w = static_cast<float>(mTexture->width()), h = static_cast<float>(mTexture->height());
    // The image's rows run upwards, the sprite's place is counted from the top.
    return {static_cast<float>(sprite.x) / w, 1.0f - static_cast<float>(sprite.y + sprite.height) / h,
            static_cast<float>(sprite.width) / w, static_cast<float>(sprite.height) / h};
}

}  // namespace engine::ui
