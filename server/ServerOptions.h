#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Address.h"

namespace vdserver {

struct ServerOptions {
    bool help = false;
    engine::net::Address listen{"127.0.0.1", 0};
    std::optional<std::filesystem::path> portFile;
    std::filesystem::path dataDir;
    std::size_t maxPeers = 4000;
};

// The command line; on a bad argument nothing, with the reason in `error`.
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& error);
// The data folder without --data-dir: $XDG_DATA_HOME/vantor-dash-server, else
// ~/.local/share/vantor-dash-server, else ./vantor-dash-server.
std::filesystem::path DefaultServerDataDir();
const char* ServerUsageText();

}  // namespace vdserver
