#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "engine/testing/KilledChild.h"

namespace engine::testing {

// Removes a SQLite store with its journal files.
inline void RemoveStore(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path f = file;
        f += suffix;
        std::filesystem::remove(f);
    }
}

// What a run of kill trials left in the store: the rows before the work, after it, or a mix.
struct KillTally {
    int oldSeen = 0;
    int newSeen = 0;
    int mixed = 0;
    int trials = 0;
};

// Kills a child at random moments of `work` (up to a quarter past how long it takes), each
// time from a copy of `pristine`, and counts what each kill left in `file`. Call inside
// ASSERT_NO_FATAL_FAILURE.
inline void RunKillTrials(const std::filesystem::path& file, const std::filesystem::path& pristine,
                          const std::string& oldRows, const std::string& newRows,
                          std::chrono::microseconds workTime, const testkit::KilledChild::Step& setUp,
                          const testkit::KilledChild::Step& work, unsigned seed, int maxTrials,
                          KillTally& tally) {
    using testkit::KilledChild;
    using Clock = std::chrono::steady_clock;
    std::mt19937 random(seed);
    const long span = workTime.count();
    std::uniform_int_distribution<long> delay(0, span + span / 4 + 1);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
    for (; tally.trials < maxTrials && Clock::now() < deadline; ++tally.trials) {
        RemoveStore(file);
        std::filesystem::copy_file(pristine, file);
        ASSERT_TRUE(KilledChild::RunAndKill(setUp, work, std::chrono::microseconds(delay(random))));
        const std::string rows = KilledChild::StoreRows(file);
        if (rows == oldRows)
            ++tally.oldSeen;
        else if (rows == newRows)
            ++tally.newSeen;
        else
            ++tally.mixed;
    }
}

}  // namespace engine::testing
