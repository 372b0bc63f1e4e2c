/*
 * Starts a child process with posix_spawn and follows it until it is reaped. Wait holds the only
 * waitpid call and keeps the result in mStatus; Running, Signal and Stop go through it, so the
 * child is reaped once and later calls read the stored status. A positive mPid without mStatus
 * marks a child still to be ended, which is what the destructor and move assignment test before
 * calling Stop.
 */
#include "engine/testing/SpawnedProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace engine::testkit {

std::optional<SpawnedProcess> SpawnedProcess::Start(const Options& options) {
    if (options.argv.empty()) return std::nullopt;
    std::vector<char*> args;
    // These pointers lead into the strings of options, which outlive the spawn call; posix_spawn
    // does not write through them.
    for (const std::string& a : options.argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        const char* eq = std::strchr(*e, '=');
        if (eq) env[std::string(*e, static_cast<std::size_t>(eq - *e))] = eq + 1;
    }
    // Applied after the inherited variables, so a name present in both takes the value from
    // options.
    for (const auto& [k, v] : options.env) env[k] = v;
    std::vector<std::string> envText;
    for (const auto& [k, v] : env) envText.push_back(k + "=" + v);
    std::vector<char*> envp;
    // Pointers are taken only once envText is complete, because a growing vector moves its strings
    // and a short string keeps its text inside itself.
    for (std::string& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return std::nullopt;
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const std::string out = options.output.empty() ? std::string("/dev/null") : options.output.string();
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Standard error duplicates descriptor 1 instead of opening the file again, so both streams
    // share one file offset and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    const int started = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn reports failure through its return value, not through errno.
    if (started != 0) return std::nullopt;
    SpawnedProcess process;
    process.mPid = pid;
    process.mOutput = options.output;
    return process;
}

SpawnedProcess::SpawnedProcess(SpawnedProcess&& other) noexcept
    : mPid(other.mPid), mStatus(other.mStatus), mOutput(std::move(other.mOutput)) {
    // Without this the moved-from object's destructor would stop the process that now belongs to
    // this one.
    other.mPid = -1;
}

SpawnedProcess& SpawnedProcess::operator=(SpawnedProcess&& other) noexcept {
    if (this != &other) {
        if (mPid > 0 && !mStatus) Stop();
        mPid = other.mPid;
        mStatus = other.mStatus;
        mOutput = std::move(other.mOutput);
        other.mPid = -1;
    }
    return *this;
}

SpawnedProcess::~SpawnedProcess() {
    if (mPid > 0 && !mStatus) Stop();
}

bool SpawnedProcess::Running() { return mPid > 0 && !Wait(std::chrono::milliseconds(0)); }

// Running comes first because it reaps an ended child; after that the system may give the pid to
// another process, which must not get the signal.
bool SpawnedProcess::Signal(int signal) { return Running() && kill(mPid, signal) == 0; }

std::optional<int> SpawnedProcess::Wait(std::chrono::milliseconds within) {
    if (mStatus || mPid <= 0) return mStatus;
    const auto deadline = std::chrono::steady_clock::now() + within;
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(mPid, &status, WNOHANG);
        if (done == mPid) {
            // An exit code of 3 reads as 3, while a child ended by SIGKILL (9) reads as 137.
            mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return mStatus;
        }
        // With any error but an interruption the status cannot be learned, so -1 is stored and
        // later calls return it without polling.
        if (done < 0 && errno != EINTR) {
            mStatus = -1;
            return mStatus;
        }
        // The deadline is tested after the poll, so a wait of zero still looks once.
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

int SpawnedProcess::Stop(std::chrono::milliseconds grace) {
    if (Signal(SIGTERM))
        if (auto status = Wait(grace)) return *status;
    if (Running()) kill(mPid, SIGKILL);
    return Wait(std::chrono::milliseconds(10000)).value_or(-1);
}

std::string SpawnedProcess::Output() const {
    if (mOutput.empty()) return {};
    std::ifstream in(mOutput);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine::testkit
