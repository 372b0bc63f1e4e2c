#include "engine/ui/widgets/UISprite.h"

#include "engine/math/Mathf.h"
#include "engine/ui/widgets/UITexture.h"

namespace engine::ui {

void UIBasicSprite::SetFillAmount(float amount) {
    float v = Mathf::IsFinite(amount) ? Mathf::Clamp01(amount) : 0.0f;
    if (v == mFillAmount) return;
    mFillAmount = v;
    MarkAsChanged();
}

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

void UITexture::SetMainTexture(std::shared_ptr<Texture> texture) {
    mTexture = std::move(texture);
    MarkAsChanged();
}

void UITexture::MakePixelPerfect() {
    if (mTexture) SetDimensions(mTexture->width(), mTexture->height());
}

}  // namespace engine::ui
