/*
 * Maps a race map and time of day to the scene that holds them, and a scene name back to its map;
 * midnight picks the night scene and other times share the plain one.
 */
#include "race/RaceSceneNames.h"

#include "engine/core/Log.h"

namespace vd {

std::string RaceSceneNames::SceneName(std::string_view level, GameScenario::ETimeOfDayType time) {
    std::string map(level);
    if (map != "Highway" && map != "Desert" && map != "City") {
        // The fallback keeps the result among the six scene names that RaceScenes registers
        // builders for.
        engine::Log::Warning("Unknown map '" + map + "'; racing on Highway");
        map = "Highway";
    }
    if (time == GameScenario::ETimeOfDayType::eMIDNIGHT) map += "Night";
    return map;
}

std::string RaceSceneNames::MapName(std::string_view scene) {
    if (scene == "CityNight") return "City";
    if (scene == "HighwayNight") return "Highway";
    if (scene == "DesertNight") return "Desert";
    return std::string(scene);
}

}  // namespace vd
