/*
 * Kills a child process at random moments while it ends a race, and checks that the preference
 * file then holds either all of the old rows or all of the new ones. One undisturbed run supplies
 * the new rows and the time span from which the kill delays are drawn. Every trial starts from a
 * saved copy of the old file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/testing/KilledChild.h"
#include "profile/PlayerPrefsCryp.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/race/RaceTestRig.h"

namespace vd {
namespace {

namespace fs = std::filesystem;
using engine::testkit::KilledChild;
using Clock = std::chrono::steady_clock;

// SQLite may keep recent writes in the -wal file, so a leftover from a killed child must not sit
// beside a freshly copied database. Removing a file that does not exist is no error here.
void RemoveStore(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path f = file;
        f += suffix;
        fs::remove(f);
    }
}

class GameOverCrashTest : public testing::RaceTest {
protected:
    void TearDown() override {
        engine::PlayerPrefs::SetStore(nullptr);
        RaceTest::TearDown();
    }
    bool UseFileStore() const {
        auto store = engine::SqlitePreferenceStore::Open(file);
        if (!store) return false;
        engine::PlayerPrefs::SetStore(std::move(store));
        // Values cached while another store was set must not be taken for the contents of this
        // file.
        PlayerPrefsCryp::ClearCache();
        return true;
    }

    // Must stay ahead of the two paths, as members are initialised in declaration order and both
    // are built from it.
    engine::testing::TempFolder folder;
    fs::path file = folder / "prefs.db";
    fs::path pristine = folder / "old.db";
};

// A process killed at any moment of a game over leaves every result of the race in the store
// (cash, statistics, best score) or none of them.
TEST_F(GameOverCrashTest, AGameOverKilledAtAnyMomentLeavesAllOfTheRaceOrNone) {
    // The profile on disk before the race.
    ASSERT_TRUE(UseFileStore());
    // Non-zero starting values make the old state a real set of rows.
    Profile().SetCash(500);
    Profile().GameStat().SetNumberOfGamesPlayed(3);
    Profile().GameStat().SetTotalDistanceTravelled(12.5f);
    engine::PlayerPrefs::SetStore(nullptr);
    testing::StartOnEmptyStore();
    const std::string oldRows = KilledChild::StoreRows(file);
    fs::copy_file(file, pristine);

    // An endless race near its end, set up once: every child starts from this moment.
    Race(GameScenario::EModeType::eINFINITE);
    CountDown();
    car->distance = 8765;
    car->overtakes = 40;
    car->totalHighSpeed = 33;
    car->speed = 150;
    fx.Step(30);
    car->Crash();
    StepSeconds(1.25);
    // The work below answers this offer, so it has to be open before any child starts.
    ASSERT_EQ(hud->OpenOffer(), HeadlessRaceHud::EOffer::eExtraLife);

    const auto setUp = [this] { return UseFileStore(); };
    // Turning the extra life down ends the race at once.
    const auto work = [this] {
        hud->Answer(HeadlessRaceHud::EAnswer::eReject);
        return gm->IsGameOver();
    };
    const auto gameOverTime = KilledChild::RunToEnd(setUp, work);
    ASSERT_TRUE(gameOverTime.has_value());
    const std::string newRows = KilledChild::StoreRows(file);
    // If both states were equal, the trials could not tell them apart.
    ASSERT_NE(newRows, oldRows);

    std::mt19937 random(20261229);
    const long span = gameOverTime->count();
    // Reaches a quarter past the measured time, so some kills can fall after the last write: a
    // span of 1000 gives 0 to 1251. The extra 1 keeps the range from collapsing when the span is
    // 0.
    std::uniform_int_distribution<long> delay(0, span + span / 4 + 1);
    int oldSeen = 0, newSeen = 0, mixed = 0, trials = 0;
    // Trials stop at 60 or after 20 seconds, whichever comes first.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
    for (; trials < 60 && Clock::now() < deadline; ++trials) {
        RemoveStore(file);
        fs::copy_file(pristine, file);
        ASSERT_TRUE(KilledChild::RunAndKill(setUp, work, std::chrono::microseconds(delay(random))));
        const std::string rows = KilledChild::StoreRows(file);
        if (rows == oldRows)
            ++oldSeen;
        else if (rows == newRows)
            ++newSeen;
        else
            ++mixed;
    }
    EXPECT_EQ(mixed, 0) << "of " << trials << " kills; " << oldSeen << " old, " << newSeen
                        << " new";
    // Guards against a pass on too few kills when the time limit ends the loop early.
    EXPECT_GE(trials, 10);
}

}  // namespace
}  // namespace vd
