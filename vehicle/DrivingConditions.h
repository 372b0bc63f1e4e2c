#pragma once

namespace vd {

// What the car needs to know of the race around it. The race installs its readers when it is
// part of the program (vehicle includes no race header); without them the car drives by day on
// a one-way road in a single-player race that counts its statistics.
class DrivingConditions {
public:
    using Reader = bool (*)();
    static void InstallHeadlightsNeeded(Reader current) { sHeadlightsNeeded = current; }
    static void InstallFreeRide(Reader current) { sFreeRide = current; }
    static void InstallTwoWay(Reader current) { sTwoWay = current; }
    static void InstallMultiplayer(Reader current) { sMultiplayer = current; }

    static bool HeadlightsNeeded() { return Read(sHeadlightsNeeded); }
    // A free ride counts no opposite-lane time, no high speed and no overtakes.
    static bool IsFreeRide() { return Read(sFreeRide); }
    // The left half of the road carries oncoming traffic.
    static bool IsTwoWay() { return Read(sTwoWay); }
    // A one-against-one race: a rear contact never starts a push.
    static bool IsMultiplayer() { return Read(sMultiplayer); }

    // The race's time of day, 1 morning, 2 evening, 3 midnight.
    using TimeOfDayReader = int (*)();
    static void InstallTimeOfDay(TimeOfDayReader current) { sTimeOfDay = current; }
    // 0 morning, 1 evening, 2 midnight; anything outside 1-3 (or no race) reads as morning.
    static int TimeOfDayIndex() {
        const int t = sTimeOfDay ? sTimeOfDay() : 1;
        return t >= 1 && t <= 3 ? t - 1 : 0;
    }

private:
    static bool Read(Reader reader) { return reader && reader(); }

    static inline Reader sHeadlightsNeeded = nullptr;
    static inline TimeOfDayReader sTimeOfDay = nullptr;
    static inline Reader sFreeRide = nullptr;
    static inline Reader sTwoWay = nullptr;
    static inline Reader sMultiplayer = nullptr;
};

}  // namespace vd
