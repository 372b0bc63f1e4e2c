/*
 * Forks a child that already holds the steps through its copy of the parent's memory, and uses one
 * byte on a pipe to mark the moment the work begins. Both the timing and the delay before the kill
 * count from that byte, so the set-up time is in neither.
 */
#include "engine/testing/KilledChild.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace engine::testkit {

std::optional<std::chrono::microseconds> KilledChild::RunToEnd(const Step& setUp,
                                                               const Step& work) {
    KilledChild child(setUp, work);
    if (!child.WaitForStart()) return std::nullopt;
    const auto start = std::chrono::steady_clock::now();
    if (child.Wait() != 0) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

bool KilledChild::RunAndKill(const Step& setUp, const Step& work, std::chrono::microseconds after) {
    KilledChild child(setUp, work);
    if (!child.WaitForStart()) return false;
    std::this_thread::sleep_for(after);
    ::kill(child.mPid, SIGKILL);
    // The child may have finished before the signal; its pid stays reserved until this wait reaps
    // it, and the outcome is ignored because either end counts as a run.
    child.Wait();
    return true;
}

std::string KilledChild::StoreRows(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string rows;
    // Without the create flag a missing file fails to open instead of appearing empty on disk.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, type, quote(value) FROM prefs ORDER BY key", -1, &s,
                           nullptr);
        // The statement is null when preparing failed, for example without a prefs table, and the
        // result is then empty.
        while (s && sqlite3_step(s) == SQLITE_ROW)
            for (int c = 0; c < 3; ++c) {
                const unsigned char* text = sqlite3_column_text(s, c);
                rows += text ? reinterpret_cast<const char*>(text) : "NULL";
                rows += c == 2 ? '\n' : '|';
            }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return rows;
}

// The child never returns into the test: it leaves by _exit, without running the parent's
// clean-up a second time.
KilledChild::KilledChild(const Step& setUp, const Step& work) {
    if (::pipe(mPipe) != 0) return;
    mPid = ::fork();
    if (mPid != 0) return;
    ::close(mPipe[0]);
    if (!setUp()) ::_exit(2);
    const char byte = 1;
    if (::write(mPipe[1], &byte, 1) != 1) ::_exit(3);
    ::_exit(work() ? 0 : 1);
}

KilledChild::~KilledChild() {
    if (mPid > 0 && !mReaped) {
        ::kill(mPid, SIGKILL);
        Wait();
    }
    for (int end : mPipe)
        if (end >= 0) ::close(end);
}

bool KilledChild::WaitForStart() {
    if (mPid <= 0) return false;
    ::close(mPipe[1]);
    // With the parent's write end closed, a child that dies before writing gives read an end of
    // file rather than an endless block. The -1 keeps the destructor from closing the descriptor
    // again.
    mPipe[1] = -1;
    char byte = 0;
    return ::read(mPipe[0], &byte, 1) == 1;
}

// The child's exit code, -1 when it did not exit normally.
int KilledChild::Wait() {
    int status = 0;
    mReaped = ::waitpid(mPid, &status, 0) == mPid;
    return mReaped && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace engine::testkit
