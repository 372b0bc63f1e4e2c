#pragma once

#include "world/random/ObviousRandomSequence.h"

namespace vd {

// The shared sequence of the traffic model taken from the pool in a multiplayer race.
class ObviousRandomVehicleID : public SharedRandomSequence<ObviousRandomVehicleID> {};

}  // namespace vd
