#pragma once

#include "engine/core/Behaviour.h"

namespace vd {

// Kept in the scenes; does nothing.
class TimeTrackerStatic : public engine::Behaviour {};

}  // namespace vd
