#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/widgets/UIAtlas.h"

namespace engine::ui {

// The atlases of the process, by name: a sprite that was given no atlas of its own draws from the
// first one here that holds its sprite name, so a layout or code names a picture alone and the
// start-up decides which image it comes from.
class UIAtlasLibrary {
public:
    // Adds an atlas, or puts it in the place of the one of the same name.
    static void Add(UIAtlasPtr atlas);
    static void Remove(const std::string& name);
    static void Clear();

    // The first atlas holding the sprite, or none.
    static const UIAtlasPtr* Holding(const std::string& sprite);
    static const std::vector<UIAtlasPtr>& atlases();
    // A widget stamp taken at each change, so sprites drawn before know they are stale.
    static std::uint64_t version();
};

}  // namespace engine::ui
