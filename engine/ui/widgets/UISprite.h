#pragma once

#include <string>

#include "engine/ui/widgets/UIAtlas.h"
#include "engine/ui/widgets/UIBasicSprite.h"

namespace engine::ui {

// A picture from an atlas, chosen by sprite name (the menus read the name to know which choice a
// sprite shows).
class UISprite : public UIBasicSprite {
public:
    UISprite() = default;
    UISprite(const UISprite&) = default;

    UIAtlasPtr atlas;

    const std::string& spriteName() const { return mSpriteName; }
    void SetSpriteName(std::string name);
    // The atlas entry of the sprite name, or none.
    const UISpriteData* GetAtlasSprite() const;
    bool isValid() const { return GetAtlasSprite() != nullptr; }

    // Size of the atlas entry, when there is one.
    void MakePixelPerfect() override;

private:
    std::string mSpriteName;
};

}  // namespace engine::ui
