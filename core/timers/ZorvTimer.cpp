/*
 * Forwards three constructors to the shared countdown and holds its one explicit instantiation for
 * float seconds.
 */
#include "core/timers/ZorvTimer.h"

#include <utility>

namespace vd {

// The header's extern template stops implicit instantiation in its includers, so the member code
// must come from here.
template class ZorvCountdown<float, std::int32_t>;

ZorvTimer::ZorvTimer(std::string name, bool realTime)
    : ZorvCountdown(0.0f, std::move(name), 1.0f, realTime) {}

ZorvTimer::ZorvTimer(float interval, std::string name, bool realTime)
    : ZorvCountdown(interval, std::move(name), 1.0f, realTime) {}

ZorvTimer::ZorvTimer(float interval, std::string name, float scale, bool realTime)
    : ZorvCountdown(interval, std::move(name), scale, realTime) {}

}  // namespace vd
