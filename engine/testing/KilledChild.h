#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine::testkit {

// A piece of work run in a child process, for tests of what survives a crash. The child runs
// `setUp`, tells the parent it is about to start, runs `work` and exits; the parent either
// waits for the end or kills the child (SIGKILL) a given time after the start.
class KilledChild {
public:
    using Step = std::function<bool()>;

    // How long `work` took, or nothing when the child failed.
    static std::optional<std::chrono::microseconds> RunToEnd(const Step& setUp, const Step& work);
    // False when the child could not be started.
    static bool RunAndKill(const Step& setUp, const Step& work, std::chrono::microseconds after);

    // Every row of a preference store file ("key|type|value" lines, in key order), read by a
    // connection of the test's own; empty when the file cannot be read.
    static std::string StoreRows(const std::filesystem::path& file);

    ~KilledChild();
    KilledChild(const KilledChild&) = delete;
    KilledChild& operator=(const KilledChild&) = delete;

private:
    KilledChild(const Step& setUp, const Step& work);
    bool WaitForStart();
    int Wait();

    int mPipe[2] = {-1, -1};
    pid_t mPid = -1;
    bool mReaped = false;
};

}  // namespace engine::testkit
