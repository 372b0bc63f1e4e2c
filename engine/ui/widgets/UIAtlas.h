#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine::ui {

// One picture of an atlas: its place in the atlas image and its nine-slice borders, in pixels.
struct UISpriteData {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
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

private:
    std::string mName;
    std::map<std::string, UISpriteData> mSprites;
};

using UIAtlasPtr = std::shared_ptr<UIAtlas>;

}  // namespace engine::ui
