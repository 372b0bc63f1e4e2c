/*
 * Starts a program without waiting for it: checks for a desktop session, spawns the child with
 * stdin from /dev/null, then leaves a detached thread to collect its exit status.
 */
#include "engine/platform/Launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {

bool HasDesktopSession() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no session.
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

bool DesktopLauncher::Launch(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty()) return false;
    if (!HasDesktopSession()) {
        Log::Warning("No desktop session: " + argv.front() + " not started");
        return false;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers borrow from argv, which outlives the spawn call; the array must end in a null.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number, so rc is what gets translated, not errno.
    if (rc != 0) {
        Log::Warning("Could not start " + argv.front() + ": " + std::strerror(rc));
        return false;
    }
    // Reap it so no zombie stays behind; the launcher hands off to the browser and ends soon.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, so it is tried again.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace engine
