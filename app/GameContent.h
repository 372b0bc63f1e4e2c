#pragma once

#include <string>

namespace vd::app {

// Checks and registers everything the game reads from the content folder (cars, traffic, roads,
// text tables, screen layouts), then the scene builders: the start-up scenes, the menu and the six
// race scenes. False, with what was not usable in `error`, when any content fails (the log names
// the file and field).
bool RegisterGame(std::string& error);

}  // namespace vd::app
