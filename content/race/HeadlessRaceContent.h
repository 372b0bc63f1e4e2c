#pragma once

#include <string>

#include "race/scenes/HeadlessRaceScene.h"

namespace vd {

// The game's own data for a headless race (tools, benchmarks and tests): the road, traffic and
// lighting files and a player's car from the cars folder, "bmw_1.json" unless named.
class HeadlessRaceContent {
public:
    static HeadlessRaceScene::Content Game(const std::string& carFile = "bmw_1.json");
};

}  // namespace vd
