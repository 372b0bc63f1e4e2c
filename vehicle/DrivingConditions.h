#pragma once

namespace vd {

// What the car needs to know of the race around it. The race installs its reader when it is
// part of the program (vehicle includes no race header); without it the car drives by day.
class DrivingConditions {
public:
    using Reader = bool (*)();
    static void InstallHeadlightsNeeded(Reader current) { sHeadlightsNeeded = current; }
    static bool HeadlightsNeeded() { return sHeadlightsNeeded && sHeadlightsNeeded(); }

    // The race's time of day, 1 morning, 2 evening, 3 midnight.
    using TimeOfDayReader = int (*)();
    static void InstallTimeOfDay(TimeOfDayReader current) { sTimeOfDay = current; }
    // 0 morning, 1 evening, 2 midnight; anything outside 1-3 (or no race) reads as morning.
    static int TimeOfDayIndex() {
        const int t = sTimeOfDay ? sTimeOfDay() : 1;
        return t >= 1 && t <= 3 ? t - 1 : 0;
    }

private:
    static inline Reader sHeadlightsNeeded = nullptr;
    static inline TimeOfDayReader sTimeOfDay = nullptr;
};

}  // namespace vd
