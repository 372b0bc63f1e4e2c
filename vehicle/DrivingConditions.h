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

private:
    static bool Read(Reader reader) { return reader && reader(); }

    static inline Reader sHeadlightsNeeded = nullptr;
    static inline Reader sFreeRide = nullptr;
    static inline Reader sTwoWay = nullptr;
    static inline Reader sMultiplayer = nullptr;
};

}  // namespace vd
