#pragma once

#include <string>
#include <string_view>

namespace vd {

// The map a race scene is on.
class RaceSceneNames {
public:
    // "CityNight" -> "City"; any other name stays as it is.
    static std::string MapName(std::string_view scene);
};

}  // namespace vd
