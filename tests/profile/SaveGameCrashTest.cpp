#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/SqlitePreferenceStore.h"
#include "profile/PlayerData.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/profile/ProfileFixture.h"

namespace vd {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Every row of the store file as one text, read by a connection of the test's own.
std::string Rows(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string rows;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, type, quote(value) FROM prefs ORDER BY key", -1, &s,
                           nullptr);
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

void RemoveStore(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path f = file;
        f += suffix;
        fs::remove(f);
    }
}

class SaveGameCrashTest : public testing::ProfileTest {
protected:
    static constexpr const char* kCars[] = {"MiniCooper", "bmw_1", "ToyotaGT86"};
    static constexpr const char* kLevels[] = {"LEVEL 1", "LEVEL 2", "LEVEL 3"};

    void TearDown() override {
        engine::PlayerPrefs::SetStore(nullptr);
        ProfileTest::TearDown();
    }

    // A profile with values of its own in whatever store is current; `n` tells two apart.
    static void WriteProfile(int n) {
        for (const char* name : kCars) VehicleInfo::GetVehicleInfoByName(name)->SetName(name);
        for (const char* name : kLevels) CarrierInfo::FindCarrierInfo(name)->SetName(name);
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

    // A child process that opens the store, says so on `ready`, imports `save` and exits.
    static pid_t StartImport(const fs::path& file, const std::vector<std::uint8_t>& save,
                             int ready) {
        pid_t child = fork();
        if (child != 0) return child;
        auto store = engine::SqlitePreferenceStore::Open(file);
        if (!store) _exit(2);
        engine::PlayerPrefs::SetStore(std::move(store));
        const char byte = 1;
        if (write(ready, &byte, 1) != 1) _exit(3);
        _exit(PlayerData::Instance().SetSaveGameData(save) ? 0 : 1);
    }

    engine::testing::TempFolder folder;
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
        engine::PlayerPrefs::SetStore(nullptr);
    }
    const std::string oldRows = Rows(file);
    fs::copy_file(file, pristine);

    // One import run to its end gives the new profile and how long an import takes.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    char byte = 0;
    pid_t child = StartImport(file, save, pipeEnds[1]);
    ASSERT_GT(child, 0);
    ASSERT_EQ(read(pipeEnds[0], &byte, 1), 1);
    const Clock::time_point start = Clock::now();
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const auto importTime = Clock::now() - start;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string newRows = Rows(file);
    ASSERT_NE(newRows, oldRows);

    std::mt19937 random(20240229);
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(importTime).count();
    std::uniform_int_distribution<long> delay(0, span + span / 4 + 1);
    int oldSeen = 0, newSeen = 0, mixed = 0, trials = 0;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
    for (; trials < 40 && Clock::now() < deadline; ++trials) {
        RemoveStore(file);
        fs::copy_file(pristine, file);
        child = StartImport(file, save, pipeEnds[1]);
        ASSERT_GT(child, 0);
        ASSERT_EQ(read(pipeEnds[0], &byte, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(child, SIGKILL);
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::string rows = Rows(file);
        if (rows == oldRows)
            ++oldSeen;
        else if (rows == newRows)
            ++newSeen;
        else
            ++mixed;
    }
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    EXPECT_EQ(mixed, 0) << "of " << trials << " kills; " << oldSeen << " old, " << newSeen
                        << " new";
    EXPECT_GE(trials, 10);
}

}  // namespace
}  // namespace vd
