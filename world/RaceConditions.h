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
    using IntReader = int (*)();

    static void InstallLevel(LevelReader reader) { sLevel = reader; }
    static void InstallMultiplayer(FlagReader reader) { sMultiplayer = reader; }
    static void InstallTwoWay(FlagReader reader) { sTwoWay = reader; }
    static void InstallCareer(FlagReader reader) { sCareer = reader; }
    static void InstallTrafficDensity(NumberReader reader) { sTrafficDensity = reader; }
    static void InstallTimeOfDay(IntReader reader) { sTimeOfDay = reader; }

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
    // The race's time of day: 1 morning, 2 evening, 3 midnight. Anything else reads as morning.
    static int TimeOfDay();

private:
    static inline LevelReader sLevel = nullptr;
    static inline FlagReader sMultiplayer = nullptr;
    static inline FlagReader sTwoWay = nullptr;
    static inline FlagReader sCareer = nullptr;
    static inline NumberReader sTrafficDensity = nullptr;
    static inline IntReader sTimeOfDay = nullptr;
};

}  // namespace vd
