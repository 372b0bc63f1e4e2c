#pragma once

#include <string>

#include "engine/ui/widgets/UIAtlas.h"
#include "engine/ui/widgets/UIBasicSprite.h"

namespace engine::ui {

// A picture from an atlas, chosen by sprite name (the menus read the name to know which choice a
// sprite shows). Without an atlas of its own it draws from the atlas library's atlas that holds
// the name; a name no atlas holds draws plain white.
class UISprite : public UIBasicSprite {
public:
    UISprite() = default;
    UISprite(const UISprite&) = default;

    const UIAtlasPtr& atlas() const { return mAtlas; }
    void SetAtlas(UIAtlasPtr atlas);

    const std::string& spriteName() const { return mSpriteName; }
    void SetSpriteName(std::string name);
    // The atlas entry of the sprite name, or none.
    const UISpriteData* GetAtlasSprite() const;
    bool isValid() const { return GetAtlasSprite() != nullptr; }

    // Size of the atlas entry, when there is one.
    void MakePixelPerfect() override;

    std::uint64_t drawVersion() const override;
    // The atlas image's part of the sprite name, sliced by its borders.
    void FillSprite(SpriteShape& out) const override;

private:
    // The atlas the sprite draws from: its own, else the library's that holds the name.
    const UIAtlas* DrawingAtlas() const;

    UIAtlasPtr mAtlas;
    std::string mSpriteName;
};

}  // namespace engine::ui
