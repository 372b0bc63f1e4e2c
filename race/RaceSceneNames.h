#pragma once

#include <string>
#include <string_view>

#include "race/GameScenario.h"

namespace vd {

// The race scenes by map and time of day, and back.
class RaceSceneNames {
public:
    // "Highway", "Desert" or "City", with "Night" at midnight; an unknown map is "Highway".
    static std::string SceneName(std::string_view level, GameScenario::ETimeOfDayType time);
    // "CityNight" -> "City"; any other name stays as it is.
    static std::string MapName(std::string_view scene);
};

}  // namespace vd
