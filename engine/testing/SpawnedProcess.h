#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine::testkit {

// A program started in a process of its own for tests that need real processes (a server and
// its clients): no shell, standard input /dev/null, standard output and error to files. The
// test waits for it with a deadline and ends it by its pid; the destructor ends one still
// running (SIGTERM, then SIGKILL after a grace), so no test leaves a process behind.
class SpawnedProcess {
public:
    struct Options {
        std::vector<std::string> argv;                // argv[0] is the program's path
        std::map<std::string, std::string> env;       // added to (or replacing in) this process's
        std::filesystem::path output;                 // standard output and error; empty: /dev/null
    };

    // None when the program could not be started.
    static std::optional<SpawnedProcess> Start(const Options& options);

    SpawnedProcess(SpawnedProcess&& other) noexcept;
    SpawnedProcess& operator=(SpawnedProcess&& other) noexcept;
    SpawnedProcess(const SpawnedProcess&) = delete;
    SpawnedProcess& operator=(const SpawnedProcess&) = delete;
    ~SpawnedProcess();

    pid_t Pid() const { return mPid; }
    bool Running();
    // Sends a signal to the process (by its pid); false once it has ended.
    bool Signal(int signal);
    // Its exit status once it ends within the wait (a signal that ended it reads as 128 + the
    // signal's number), or none when it is still running then.
    std::optional<int> Wait(std::chrono::milliseconds within);
    // SIGTERM, and SIGKILL when it has not ended within the grace; the exit status.
    int Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(3000));
    // The output file's text so far.
    std::string Output() const;

private:
    SpawnedProcess() = default;

    pid_t mPid = -1;
    std::optional<int> mStatus;
    std::filesystem::path mOutput;
};

}  // namespace engine::testkit
