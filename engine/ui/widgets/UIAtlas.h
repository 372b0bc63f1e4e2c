#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Vector4.h"
#include "engine/render/Texture2D.h"

namespace engine::ui {

// One picture of an atlas: its place in the atlas image (pixels from the image's top-left corner)
// and its nine-slice borders, in pixels. A sprite with borders keeps its corners and edges at
// their size when it is stretched.
struct UISpriteData {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;

    bool hasBorder() const { return borderLeft > 0 || borderRight > 0 || borderTop > 0 || borderBottom > 0; }
};

// A named set of sprites cut from one image; shared by the sprites that draw from it.
class UIAtlas {
public:
    explicit UIAtlas(std::string name = "Atlas") : mName(std::move(name)) {}

    const std::string& name() const { return mName; }
    void AddSprite(UISpriteData sprite) {
        std::string key = sprite.name;
        mSprites[key] = std::move(sprite);
    }
    const UISpriteData* GetSprite(const std::string& name) const {
        auto it = mSprites.find(name);
        return it == mSprites.end() ? nullptr : &it->second;
    }
    const std::map<std::string, UISpriteData>& sprites() const { return mSprites; }

    // The image the sprites are cut from; none draws them plain white.
    const Texture2DPtr& texture() const { return mTexture; }
    void SetTexture(Texture2DPtr texture) { mTexture = std::move(texture); }
    // A sprite's rectangle in the image as (x, y, width, height) in 0..1 from the bottom-left
    // corner, as the drawing reads it; the whole image without a texture.
    Vector4 UvRect(const UISpriteData& sprite) const;

private:
    std::string mName;
    std::map<std::string, UISpriteData> mSprites;
    Texture2DPtr mTexture;
};

using UIAtlasPtr = std::shared_ptr<UIAtlas>;

}  // namespace engine::ui
