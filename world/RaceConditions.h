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
    using NumberReader = float (*)();

    static void InstallLevel(LevelReader reader) { sLevel = reader; }
    static void InstallMultiplayer(FlagReader reader) { sMultiplayer = reader; }
    static void InstallTwoWay(FlagReader reader) { sTwoWay = reader; }
    static void InstallCareer(FlagReader reader) { sCareer = reader; }
    static void InstallTrafficDensity(NumberReader reader) { sTrafficDensity = reader; }

    // The race's level: "Highway", "Desert" or "City".
    static std::string Level();
    // The race is a one-against-one multiplayer race.
    static bool IsMultiplayer();
    // Lanes 0 and 1 carry oncoming traffic.
    static bool IsTwoWay();
    // A career level (its goal kind is the profile's selected career stage).
    static bool IsCareer();
    // Traffic density, 0 to 30.
    static float TrafficDensity();

private:
    static inline LevelReader sLevel = nullptr;
    static inline FlagReader sMultiplayer = nullptr;
    static inline FlagReader sTwoWay = nullptr;
    static inline FlagReader sCareer = nullptr;
    static inline NumberReader sTrafficDensity = nullptr;
};

}  // namespace vd
