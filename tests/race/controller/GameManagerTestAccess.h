#pragma once

#include "race/controller/GameManager.h"

namespace vd {

// The controller's steps that no player action reaches on its own in every mode.
class GameManagerTestAccess {
public:
    // The end of the race, as a crash, the clock or a goal would end it.
    static void GameOver(GameManager& controller) { controller.GameOver(); }
    // The mode's rules the controller runs the race by.
    static IRaceMode& Rules(GameManager& controller) { return controller.Rules(); }
};

}  // namespace vd
