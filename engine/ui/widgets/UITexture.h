#pragma once

#include <memory>

#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"
#include "engine/ui/widgets/UIBasicSprite.h"

namespace engine::ui {

// A widget that shows a whole texture (avatars, overlays, the colour spectrum).
class UITexture : public UIBasicSprite {
public:
    UITexture() = default;
    UITexture(const UITexture&) = default;

    const std::shared_ptr<Texture>& mainTexture() const { return mTexture; }
    void SetMainTexture(std::shared_ptr<Texture> texture);
    // Part of the texture shown: x, y, width, height in 0..1.
    Tracked<Vector4> uvRect = Vector4{0, 0, 1, 1};

    // Size of the texture, when there is one.
    void MakePixelPerfect() override;

    std::uint64_t drawVersion() const override;
    void FillSprite(SpriteShape& out) const override;

private:
    std::shared_ptr<Texture> mTexture;
};

}  // namespace engine::ui
