#pragma once

#include <string>
#include <vector>

namespace engine {

// Starts a desktop program from an argument vector (argv[0] is looked up on PATH). No shell is
// involved, so no argument is ever parsed as a command. Tests install a recorder instead.
class ILauncher {
public:
    virtual ~ILauncher() = default;
    // True when the program was started (not whether it succeeded at its job).
    virtual bool Launch(const std::vector<std::string>& argv) = 0;
};

// The real one: posix_spawnp with the process's environment and stdin from /dev/null; the
// child is reaped in the background. Without a desktop session (no DISPLAY and no
// WAYLAND_DISPLAY) there is nothing to show a page in, so it starts nothing and says so.
class DesktopLauncher final : public ILauncher {
public:
    bool Launch(const std::vector<std::string>& argv) override;
};

}  // namespace engine
