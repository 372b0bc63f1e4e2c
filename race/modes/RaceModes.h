#pragma once

#include <functional>
#include <memory>

#include "race/modes/IRaceMode.h"

namespace vd {

// The rules of each race mode.
class RaceModes {
public:
    // A value outside the enumeration gets the career's rules, as the profile reads it.
    static std::unique_ptr<IRaceMode> Make(GameScenario::EModeType mode);
    // The one-against-one race is built above the race (it needs the room and the opponent's
    // car); the game installs it at start-up. Without it a duel refuses to start.
    static void SetMultiplayerFactory(std::function<std::unique_ptr<IRaceMode>()> factory);
};

}  // namespace vd
