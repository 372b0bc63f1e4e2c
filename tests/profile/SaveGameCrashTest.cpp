/*
 * Kills a child process at different moments of a save import and checks that the SQLite store
 * afterwards holds either the complete old profile or the complete new one. The parent prepares
 * both: it exports profile 2 as the save, writes profile 1 into the file and keeps a copy of that
 * file. One import run to its end supplies the new rows and the time an import takes, and the kill
 * trials use both.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/testing/KilledChild.h"
#include "profile/PlayerData.h"
#include "tests/engine/storage/KillTrials.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/profile/ProfileFixture.h"

namespace vd {
namespace {

namespace fs = std::filesystem;
using engine::testkit::KilledChild;

class SaveGameCrashTest : public testing::ProfileTest {
protected:
    // These are names of the real catalogue and the career table, because an import refuses a
    // selected car or a stage that those do not know.
    static constexpr const char* kCars[] = {"MiniCooper", "bmw_1", "ToyotaGT86"};
    static constexpr const char* kLevels[] = {"LEVEL 1", "LEVEL 2", "LEVEL 3"};

    void TearDown() override {
        // Takes the store out of use before the base class cleans up and before the folder member,
        // which holds its file, is destroyed.
        engine::PlayerPrefs::SetStore(nullptr);
        ProfileTest::TearDown();
    }

    // A profile with values of its own in whatever store is current; `n` tells two apart.
    static void WriteProfile(int n) {
        for (const char* name : kCars) VehicleInfo::GetVehicleInfoByName(name)->SetName(name);
        for (const char* name : kLevels) CarrierInfo::FindCarrierInfo(name)->SetName(name);
        // Every value depends on n, so that rows of two profiles can be told apart. With n = 1 the
        // cash is 1000, the car bmw_1 and the cars are owned; with n = 2 it is 2000, ToyotaGT86
        // and not owned.
        PlayerData& p = PlayerData::Instance();
        p.SetCash(1000 * n);
        p.SetGold(10 * n);
        p.SetLanguage(n);
        p.SetSelectedVehicleName(kCars[n % 3]);
        p.SetCurrentCarrierStage(kLevels[n % 3]);
        p.GameStat().SetNumberOfGamesPlayed(n);
        p.GameStat().SetTotalDistanceTravelled(1.5f * static_cast<float>(n));
        for (const char* name : kCars) {
            VehicleInfo& car = *VehicleInfo::GetVehicleInfoByName(name);
            car.SetOwned(n % 2 == 1);
            car.SetEngineUpgrade(n);
            car.SetPlate("VD " + std::to_string(n));
        }
        for (const char* name : kLevels) {
            CarrierInfo& level = *CarrierInfo::FindCarrierInfo(name);
            level.SetDone(n % 2 == 1);
            level.SetScore(n);
        }
    }

    // In a child process: the store opened, then the import.
    KilledChild::Step OpenStore() const {
        return [this] {
            auto store = engine::SqlitePreferenceStore::Open(file);
            if (!store) return false;
            engine::PlayerPrefs::SetStore(std::move(store));
            return true;
        };
    }
    // The step holds a reference to the save, so the vector must outlive every run of the step; a
    // temporary passed here would dangle.
    static KilledChild::Step Import(const std::vector<std::uint8_t>& save) {
        return [&save] { return PlayerData::Instance().SetSaveGameData(save); };
    }

    engine::testing::TempFolder folder;
    // Built from folder, which must stay declared above the two paths since members are
    // initialised in order of declaration.
    fs::path file = folder / "prefs.db";
    fs::path pristine = folder / "old.db";
};

// A process killed at any moment of an import leaves the profile it had or the imported one,
// never a mix of the two.
TEST_F(SaveGameCrashTest, AnImportKilledAtAnyMomentLeavesTheOldProfileOrTheNew) {
    WriteProfile(2);
    const std::vector<std::uint8_t> save = PlayerData::Instance().GetSaveGameData();
    {
        auto store = engine::SqlitePreferenceStore::Open(file);
        ASSERT_NE(store, nullptr);
        engine::PlayerPrefs::SetStore(std::move(store));
        WriteProfile(1);
        // Nothing in this process may still be using the file when its rows are read and it is
        // copied.
        engine::PlayerPrefs::SetStore(nullptr);
    }
    const std::string oldRows = KilledChild::StoreRows(file);
    fs::copy_file(file, pristine);

    // One import run to its end gives the new profile and how long an import takes.
    const auto importTime = KilledChild::RunToEnd(OpenStore(), Import(save));
    ASSERT_TRUE(importTime.has_value());
    const std::string newRows = KilledChild::StoreRows(file);
    // With equal rows the trials could not tell an old profile from a new one.
    ASSERT_NE(newRows, oldRows);

    engine::testing::KillTally tally;
    // A fatal assertion inside a helper ends just the helper; this macro ends the test as well, so
    // a half-filled tally is not judged.
    ASSERT_NO_FATAL_FAILURE(engine::testing::RunKillTrials(file, pristine, oldRows, newRows,
                                                           *importTime, OpenStore(), Import(save),
                                                           20240229, 40, tally));
    // The names are bound by position, so they must follow the order of KillTally's members.
    const auto [oldSeen, newSeen, mixed, trials] = tally;
    EXPECT_EQ(mixed, 0) << "of " << trials << " kills; " << oldSeen << " old, " << newSeen
                        << " new";
    // Without kills there would be no mixed profile either, so a minimum of trials gives the zero
    // above its weight.
    EXPECT_GE(trials, 10);
}

}  // namespace
}  // namespace vd
