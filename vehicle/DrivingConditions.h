#pragma once

namespace vd {

// What the car needs to know of the race around it. The race installs its reader when it is
// part of the program (vehicle includes no race header); without it the car drives by day.
class DrivingConditions {
public:
    using Reader = bool (*)();
    static void InstallHeadlightsNeeded(Reader current) { sHeadlightsNeeded = current; }
    static bool HeadlightsNeeded() { return sHeadlightsNeeded && sHeadlightsNeeded(); }

private:
    static inline Reader sHeadlightsNeeded = nullptr;
};

}  // namespace vd
