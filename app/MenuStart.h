#pragma once

#include "engine/core/Behaviour.h"

namespace vd::app {

// Until the main menu is in: Return (or a tap) on the menu scene starts a race with the race
// parameters as they stand, through the game's loader.
class MenuStart : public engine::Behaviour {
public:
    void Update() override;

private:
    bool mStarted = false;
};

}  // namespace vd::app
