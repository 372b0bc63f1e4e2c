#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/testing/KilledChild.h"
#include "profile/PlayerPrefsCryp.h"
#include "tests/engine/storage/KillTrials.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/race/RaceTestRig.h"

namespace vd {
namespace {

namespace fs = std::filesystem;
using engine::testkit::KilledChild;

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
        PlayerPrefsCryp::ClearCache();
        return true;
    }

    engine::testing::TempFolder folder;
    fs::path file = folder / "prefs.db";
    fs::path pristine = folder / "old.db";
};

// A process killed at any moment of a game over leaves every result of the race in the store
// (cash, statistics, best score) or none of them.
TEST_F(GameOverCrashTest, AGameOverKilledAtAnyMomentLeavesAllOfTheRaceOrNone) {
    // The profile on disk before the race.
    ASSERT_TRUE(UseFileStore());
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
    ASSERT_NE(newRows, oldRows);

    engine::testing::KillTally tally;
    ASSERT_NO_FATAL_FAILURE(engine::testing::RunKillTrials(file, pristine, oldRows, newRows,
                                                           *gameOverTime, setUp, work,
                                                           20261229, 60, tally));
    const auto [oldSeen, newSeen, mixed, trials] = tally;
    EXPECT_EQ(mixed, 0) << "of " << trials << " kills; " << oldSeen << " old, " << newSeen
                        << " new";
    EXPECT_GE(trials, 10);
}

}  // namespace
}  // namespace vd
