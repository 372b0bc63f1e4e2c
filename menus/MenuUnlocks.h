#pragma once

#include <string>

namespace vd {

class IMenuManager;

// The desert and city maps and the evening and night of each map, as the menu shows them: the
// eight unlock flags and their prices. The highway in the morning is always open.
struct MenuUnlocks {
    bool desert = false, city = false;
    bool highwayEvening = false, highwayNight = false;
    bool desertEvening = false, desertNight = false;
    bool cityEvening = false, cityNight = false;
    int desertPrice = 0, cityPrice = 0;
    int highwayEveningPrice = 0, highwayNightPrice = 0;
    int desertEveningPrice = 0, desertNightPrice = 0;
    int cityEveningPrice = 0, cityNightPrice = 0;

    // Track names as the menu shows them ("HighWay", "Desert", "City"); any other is open.
    bool TrackOpen(const std::string& track) const;
    // 0 morning, 1 evening, 2 midnight; the time of day on a track that is not one of the three
    // is open.
    bool TimeOfDayOpen(const std::string& track, int timeOfDay) const;
    // The time of day to keep when the track changes: evening only when open, midnight falls
    // back to evening, then morning.
    int Clamp(const std::string& track, int timeOfDay) const;

    // Hands the profile's eight unlock flags to the view.
    static void ShowProfileUnlocks(IMenuManager& view);
};

}  // namespace vd
