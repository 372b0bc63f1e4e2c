#pragma once

#include <string>

namespace vd {

// The race that the road, the traffic, the environment and the player's car are set up for. The
// race controller hands it down at set-up, in its fixed order (the car as it is placed, then the
// traffic, then the road): nothing below the race reads the race parameters itself. A value made
// by default is a one-way morning race on the highway that scores as a career level would.
struct RaceContext {
    // The race parameters' enumerations; the values are the numbers the profile stores.
    enum class EModeType { eCARRIER = 1, eINFINITE = 2, eTIME = 3, eFREE = 4, eMULTIPLAYER = 5 };
    enum class EWayType { eONE_WAY = 1, eTWO_WAY = 2 };
    enum class ETimeOfDayType { eMORNING = 1, eEVENING = 2, eMIDNIGHT = 3 };

    static constexpr float kDefaultTrafficDensity = 10.0f;

    std::string Level = "Highway";  // "Highway", "Desert" or "City"
    EModeType Mode = EModeType::eCARRIER;
    EWayType Way = EWayType::eONE_WAY;
    ETimeOfDayType TimeOfDay = ETimeOfDayType::eMORNING;
    float TrafficDensity = kDefaultTrafficDensity;  // 0 to 30

    bool IsCareer() const { return Mode == EModeType::eCARRIER; }
    // A free ride counts no opposite-lane time, no high speed and no overtakes.
    bool IsFreeRide() const { return Mode == EModeType::eFREE; }
    // A one-against-one race: both players build the same road and traffic, and a rear contact
    // never starts a push.
    bool IsMultiplayer() const { return Mode == EModeType::eMULTIPLAYER; }
    // The left half of the road carries oncoming traffic.
    bool IsTwoWay() const { return Way == EWayType::eTWO_WAY; }
    // The lamps are on from the start: evening and midnight.
    bool HeadlightsNeeded() const { return TimeOfDayNumber() != 1; }
    // 1 morning, 2 evening, 3 midnight; anything outside the enumeration reads as morning.
    int TimeOfDayNumber() const {
        const int t = static_cast<int>(TimeOfDay);
        return t >= 1 && t <= 3 ? t : 1;
    }
    // 0 morning, 1 evening, 2 midnight.
    int TimeOfDayIndex() const { return TimeOfDayNumber() - 1; }
};

}  // namespace vd
