#pragma once

#include <cstdint>
#include <string>

#include "core/timers/ZorvCountdown.h"

namespace vd {

extern template class ZorvCountdown<double, std::int64_t>;

// ZorvTimer's twin in double seconds for long countdowns; the interval is given in whole
// seconds and the whole-second event carries a 64-bit number. The scale stays a float.
class ZorvLongTimer : public ZorvCountdown<double, std::int64_t> {
public:
    ZorvLongTimer(std::string name, bool realTime);
    ZorvLongTimer(std::int64_t interval, std::string name, bool realTime);
    // A scale of 0 or below keeps the default of 1.
    ZorvLongTimer(std::int64_t interval, std::string name, float scale, bool realTime);
};

}  // namespace vd
