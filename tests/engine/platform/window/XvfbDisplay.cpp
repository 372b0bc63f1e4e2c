/*
 * Runs an Xvfb process for as long as the object lives and learns its display number through a
 * pipe. The constructor spawns the server, waits for the number and may then export the
 * environment that SDL, Mesa and OpenAL read; Stop() ends and reaps the process. A failure leaves
 * a message in mError and an empty mName.
 */
#include "XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace engine::testkit {

XvfbDisplay::XvfbDisplay(bool makeDefault) {
    int fds[2];
    if (pipe(fds) != 0) {
        mError = "cannot make a pipe for Xvfb";
        return;
    }
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                                  "-noreset"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end, so if Xvfb dies the read below sees the end of the pipe
    // instead of waiting for the timeout.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        mError = "Xvfb is not installed (scripts/deps.sh installs the xvfb package); the window tests need it";
        return;
    }
    mPid = pid;
    // Xvfb writes the display number once it accepts clients.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0) {
        char c = 0;
        // Read a byte at a time up to the newline: "99\n" gives "99", hence the name ":99".
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        mError = "Xvfb did not start within 10 seconds";
        return;
    }
    mName = ":" + number;
    if (!makeDefault) return;
    setenv("DISPLAY", mName.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    // The game started by a test plays into OpenAL's silent output, not the machine's speakers.
    setenv("ALSOFT_DRIVERS", "null", 1);
}

XvfbDisplay::~XvfbDisplay() { Stop(); }

void XvfbDisplay::Stop() {
    if (mPid <= 0) return;
    kill(mPid, SIGTERM);
    int status = 0;
    // A signal can interrupt the wait, so it is repeated until the child is reaped.
    while (waitpid(mPid, &status, 0) < 0 && errno == EINTR) {
    }
    mPid = -1;
}

}  // namespace engine::testkit
