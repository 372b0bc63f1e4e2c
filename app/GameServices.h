#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vd::app {

// Where and as whom the game plays online.
struct DuelServerChoice {
    std::string server;      // HOST:PORT
    std::string playerName;  // empty: the login name
    bool acceptInvites = false;
    std::string inviteName, joinCode;
};

// The game service the desktop plays with: the duel server's when one is chosen, else the
// offline one with its leaderboards in the profile's database file. Also where a room's
// opponent car goes (the race parameters).
void InstallGameService(const std::filesystem::path& profileDatabase, std::optional<DuelServerChoice> duel = {});

}  // namespace vd::app
