#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The game's named layers (0-31).
class LayerMask {
public:
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycast);
    static constexpr int kAllLayers = ~0;

    static int NameToLayer(std::string_view name);   // -1 when missing
    static std::string LayerToName(int layer);       // empty when unnamed
    static int GetMask(std::initializer_list<std::string_view> names);  // missing names add nothing
};

}  // namespace engine
