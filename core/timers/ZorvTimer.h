#pragma once

#include <cstdint>
#include <string>

#include "core/timers/ZorvCountdown.h"

namespace vd {

extern template class ZorvCountdown<float, std::int32_t>;

// The game's countdown in float seconds: race clocks, combo windows, start and lobby countdowns,
// crash and gear timers. Counts game time (scaled) or real time, times its own scale factor.
class ZorvTimer : public ZorvCountdown<float, std::int32_t> {
public:
    ZorvTimer(std::string name, bool realTime);
    ZorvTimer(float interval, std::string name, bool realTime);
    // A scale of 0 or below keeps the default of 1.
    ZorvTimer(float interval, std::string name, float scale, bool realTime);
};

}  // namespace vd
