#pragma once

#include <string>

namespace vd {

// What the road and the traffic need to know of the race they belong to. The race installs its
// readers when it is part of the program (world includes no race header); without them the
// profile's last choices answer.
class RaceConditions {
public:
    using LevelReader = std::string (*)();
    using FlagReader = bool (*)();

    static void InstallLevel(LevelReader reader) { sLevel = reader; }
    static void InstallMultiplayer(FlagReader reader) { sMultiplayer = reader; }

    // The race's level: "Highway", "Desert" or "City".
    static std::string Level();
    // The race is a one-against-one multiplayer race.
    static bool IsMultiplayer();

private:
    static inline LevelReader sLevel = nullptr;
    static inline FlagReader sMultiplayer = nullptr;
};

}  // namespace vd
