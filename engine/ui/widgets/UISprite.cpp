#include "engine/ui/widgets/UISprite.h"

namespace engine::ui {

void UISprite::SetSpriteName(std::string name) {
    if (name == mSpriteName) return;
    mSpriteName = std::move(name);
    MarkAsChanged();
}

const UISpriteData* UISprite::GetAtlasSprite() const {
    return atlas ? atlas->GetSprite(mSpriteName) : nullptr;
}

void UISprite::MakePixelPerfect() {
    if (const auto* s = GetAtlasSprite()) SetDimensions(s->width, s->height);
}

}  // namespace engine::ui
