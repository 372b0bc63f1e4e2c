#pragma once

#include "world/random/ObviousRandomSequence.h"

namespace vd {

// The shared sequence of the endless road's start index in its piece sequence in a multiplayer
// race.
class ObviousRandomRoadSequence : public SharedRandomSequence<ObviousRandomRoadSequence> {};

}  // namespace vd
