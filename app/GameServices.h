#pragma once

#include <filesystem>

namespace vd::app {

// The game service the desktop plays with: the offline one, its leaderboards in the profile's
// database file. Also where a room's opponent car goes (the race parameters).
void InstallGameService(const std::filesystem::path& profileDatabase);

}  // namespace vd::app
