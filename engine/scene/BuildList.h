#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Scene.h"

namespace engine {

// The scenes the game ships, fixed in code. Each is assembled by a builder function.
class BuildList {
public:
    using Builder = std::function<void(Scene)>;
    static constexpr int kSceneCount = 9;
    static constexpr std::array<std::string_view, kSceneCount> kNames{
        "Loading", "Splash", "Highway", "Desert", "City", "HighwayNight", "DesertNight", "CityNight", "Menu"};

    static int IndexOf(std::string_view name);  // -1 when not in the list
    static std::string_view NameOf(int index);  // empty when out of range
    // Replaces the placeholder builder of a scene.
    static void SetBuilder(int index, Builder builder);
    static const Builder& GetBuilder(int index);
    static void ResetBuilders();
};

}  // namespace engine
