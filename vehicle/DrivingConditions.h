#pragma once

namespace vd {

// What the cars (the player's and the traffic) need to know of the race around them. The race
// installs its readers when it is part of the program (vehicle and world include no race
// header); without them the cars drive by day, alone, on a one-way road.
class DrivingConditions {
public:
    using Reader = bool (*)();
    static void InstallHeadlightsNeeded(Reader current) { sHeadlightsNeeded = current; }
    static bool HeadlightsNeeded() { return sHeadlightsNeeded && sHeadlightsNeeded(); }

    // The race's set-up as the traffic reads it.
    struct Race {
        bool multiplayer = false;  // a one-against-one race
        bool twoWay = false;       // lanes 0 and 1 carry oncoming traffic
        bool career = false;       // a career level (its goal kind comes from the profile)
        float trafficDensity = 10.0f;
    };
    using RaceReader = Race (*)();
    static void InstallRace(RaceReader current) { sRace = current; }
    static Race CurrentRace() { return sRace ? sRace() : Race{}; }

private:
    static inline Reader sHeadlightsNeeded = nullptr;
    static inline RaceReader sRace = nullptr;
};

}  // namespace vd
