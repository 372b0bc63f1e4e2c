/*
 * Forwards three constructors to the shared countdown and holds its one explicit instantiation for
 * double seconds with a 64-bit whole-second number.
 */
#include "core/timers/ZorvLongTimer.h"

#include <utility>

namespace vd {

// Pairs with the header's extern template; without it, uses of the countdown's non-inline members
// would not link.
template class ZorvCountdown<double, std::int64_t>;

ZorvLongTimer::ZorvLongTimer(std::string name, bool realTime)
    : ZorvCountdown(0.0, std::move(name), 1.0f, realTime) {}

ZorvLongTimer::ZorvLongTimer(std::int64_t interval, std::string name, bool realTime)
    : ZorvCountdown(static_cast<double>(interval), std::move(name), 1.0f, realTime) {}

ZorvLongTimer::ZorvLongTimer(std::int64_t interval, std::string name, float scale, bool realTime)
    : ZorvCountdown(static_cast<double>(interval), std::move(name), scale, realTime) {}

}  // namespace vd
