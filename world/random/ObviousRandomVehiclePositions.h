#pragma once

#include "world/random/ObviousRandomSequence.h"

namespace vd {

// The shared sequence of the shuffles of a road piece's traffic spawn slots in a multiplayer race.
class ObviousRandomVehiclePositions : public SharedRandomSequence<ObviousRandomVehiclePositions> {};

}  // namespace vd
