/*
 * Maps the three night scene names to their day maps by exact, case-sensitive comparison.
 */
#include "race/scenes/RaceSceneNames.h"

namespace vd {

std::string RaceSceneNames::MapName(std::string_view scene) {
    if (scene == "CityNight") return "City";
    if (scene == "HighwayNight") return "Highway";
    if (scene == "DesertNight") return "Desert";
    return std::string(scene);
}

}  // namespace vd
