#pragma once

#include <string>

namespace vd::app {

// Checks and registers everything the game reads from the content folder (cars, traffic, roads,
// text tables, screen layouts), then the scene builders: the start-up scenes, the menu and the six
// race scenes. False, with what was not usable in `error`, when any content fails (the log names
// the file and field). Installs what stays process-wide first.
bool RegisterGame(std::string& error);

// What stays process-wide, in this order: the profile as the sound panel's store and as the
// run-time texts' language, then the phone services the race uses. Everything else a race
// needs is handed down by the race controller at set-up.
void InstallProcessWide();
// False, naming the first one, when one of them is not installed; the game refuses to run.
bool CheckProcessWide(std::string& error);

}  // namespace vd::app
