/*
 * Answers which maps and times of day are open from plain flags, and passes the profile's own
 * flags to a view.
 */
#include "menus/MenuUnlocks.h"

#include "menus/IMenuManager.h"
#include "profile/PlayerData.h"

namespace vd {

bool MenuUnlocks::TrackOpen(const std::string& track) const {
    if (track == "Desert") return desert;
    if (track == "City") return city;
    return true;
}

// The map's own flag is not looked at: evening on Desert can be open while TrackOpen says the map
// is closed.
bool MenuUnlocks::TimeOfDayOpen(const std::string& track, int timeOfDay) const {
    if (timeOfDay <= 0) return true;
    const bool night = timeOfDay >= 2;
    if (track == "HighWay") return night ? highwayNight : highwayEvening;
    if (track == "Desert") return night ? desertNight : desertEvening;
    if (track == "City") return night ? cityNight : cityEvening;
    return true;
}

// With desertEvening set and desertNight not, midnight on Desert gives 1; with neither set it
// gives 0.
int MenuUnlocks::Clamp(const std::string& track, int timeOfDay) const {
    if (timeOfDay == 1) return TimeOfDayOpen(track, 1) ? 1 : 0;
    if (timeOfDay >= 2) {
        if (TimeOfDayOpen(track, 2)) return 2;
        return TimeOfDayOpen(track, 1) ? 1 : 0;
    }
    return 0;
}

void MenuUnlocks::ShowProfileUnlocks(IMenuManager& view) {
    const PlayerData& p = PlayerData::Instance();
    // Eight bools go by position, so a swapped pair would still compile.
    view.SetTrackEnabled(p.DesertTrackEnabled(), p.CityTrackEnabled(), p.HighwayEveningEnabled(),
                         p.HighwayNightEnabled(), p.DesertEveningEnabled(), p.DesertNightEnabled(),
                         p.CityEveningEnabled(), p.CityNightEnabled());
}

}  // namespace vd
