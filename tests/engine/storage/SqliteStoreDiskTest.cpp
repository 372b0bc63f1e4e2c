#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "tests/engine/storage/FaultyDisk.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Trouble = SaveStatus::Trouble;

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

bool AnySetAside(const fs::path& folder) {
    for (const std::string& name : Names(folder))
        if (name.find(".corrupt-") != std::string::npos) return true;
    return false;
}

// A player's profile as the game leaves it: written, then closed.
void WriteProfile(const fs::path& file) {
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("cash", 4321));
    ASSERT_TRUE(store->SetString("name", "Ann"));
}

// The store states a game can start on, or meet while it runs, and what becomes of the file:
// only a file that holds no store is set aside; a disk that is full, read-only or failing leaves
// the player's file where and as it is, the game runs on its values in memory and says why.
TEST(SqliteStoreDisk, EachStoreStateKeepsOrSetsAsideTheFileAsItDeserves) {
    struct Case {
        const char* name;
        // After the profile is written and closed; may switch the disk's faults on.
        std::function<void(const fs::path& file, testing::FaultyDisk& disk)> make;
        bool kept;          // the file stays in place, byte for byte, and nothing is set aside
        Trouble trouble;    // what the player is told (None: a working store)
        const char* words;  // in the log
    };
    const Case cases[] = {
        {"a full disk before the game starts", [](const fs::path&, testing::FaultyDisk& d) { d.full = true; }, true,
         Trouble::NoSpace, "no space left on the disk"},
        {"an -shm index that cannot be opened",
         [](const fs::path& f, testing::FaultyDisk&) {
             fs::path shm = f;
             shm += "-shm";
             fs::create_directories(shm);
         },
         true, Trouble::CannotWrite, "left as it is"},
        {"a read-only file", [](const fs::path&, testing::FaultyDisk& d) { d.readOnly = true; }, true,
         Trouble::CannotWrite, "left as it is"},
        {"a garbled file", [](const fs::path& f, testing::FaultyDisk&) { testing::WriteFile(f, std::string(8192, 'x')); },
         false, Trouble::None, "moved it to"},
        {"another program's tables",
         [](const fs::path& f, testing::FaultyDisk&) {
             fs::remove(f);
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         false, Trouble::None, "moved it to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempFolder folder;
        const fs::path file = folder / "prefs.db";
        WriteProfile(file);
        testing::FaultyDisk disk;
        c.make(file, disk);
        const std::string before = testing::ReadFile(file);
        LogCapture log;

        std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::OpenOrKeepInMemory(file);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->saveStatus().trouble(), c.trouble);
        EXPECT_TRUE(log.Contains(c.words)) << c.words;
        if (c.kept) {
            EXPECT_NE(dynamic_cast<MemoryPreferenceStore*>(store.get()), nullptr);
            EXPECT_EQ(store->saveStatus().reports(), 1u);
            // The player plays on with the profile they had.
            EXPECT_EQ(store->FindInt("cash"), 4321);
            EXPECT_EQ(store->FindString("name"), "Ann");
            EXPECT_FALSE(log.Contains("moved it to"));
            EXPECT_TRUE(fs::is_regular_file(file));
            EXPECT_EQ(testing::ReadFile(file), before);
            EXPECT_FALSE(AnySetAside(folder.Path()));
        } else {
            EXPECT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
            EXPECT_FALSE(store->HasKey("cash"));
            EXPECT_TRUE(AnySetAside(folder.Path()));
        }
        // Once the disk is sound again the next start finds the profile as it was.
        store.reset();
        disk.full = disk.readOnly = false;
        fs::path shm = file;
        shm += "-shm";
        if (fs::is_directory(shm)) fs::remove_all(shm);
        auto next = SqlitePreferenceStore::Open(file);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->FindInt("cash"), c.kept ? std::optional<int>(4321) : std::nullopt);
    }
}

// The disk fills up while the game runs: each write and batch that cannot be stored fails (the
// store keeps the stored values), the player is told once, and saving comes back with space.
TEST(SqliteStoreDisk, ADiskThatFillsWhileTheGameRunsLosesNothingStoredAndRecovers) {
    testing::TempFolder folder;
    const fs::path file = folder / "prefs.db";
    WriteProfile(file);
    testing::FaultyDisk disk;
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->saveStatus().trouble(), Trouble::None);
    LogCapture log;

    disk.full = true;
    EXPECT_FALSE(store->SetInt("cash", 9999));
    EXPECT_EQ(store->FindInt("cash"), 4321);
    EXPECT_EQ(store->saveStatus().trouble(), Trouble::NoSpace);
    EXPECT_TRUE(log.Contains("no space left on the disk"));
    {
        auto batch = store->BeginBatch();
        store->SetInt("cash", 5000);
        store->SetInt("races", 3);
        EXPECT_FALSE(batch.Commit());
    }
    EXPECT_EQ(store->FindInt("cash"), 4321);
    EXPECT_FALSE(store->HasKey("races"));
    EXPECT_FALSE(store->DeleteKey("name"));
    EXPECT_EQ(store->FindString("name"), "Ann");
    // One trouble, however many writes meet it.
    EXPECT_EQ(store->saveStatus().reports(), 1u);
    EXPECT_FALSE(AnySetAside(folder.Path()));

    disk.full = false;
    EXPECT_TRUE(store->SetInt("cash", 9999));
    EXPECT_EQ(store->saveStatus().trouble(), Trouble::None);
    disk.full = true;
    EXPECT_FALSE(store->SetInt("cash", 1));
    EXPECT_EQ(store->saveStatus().reports(), 2u) << "a new trouble after saving worked again";
    disk.full = false;
    store.reset();
    auto reopened = SqlitePreferenceStore::Open(file);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->FindInt("cash"), 9999);
    EXPECT_EQ(reopened->FindString("name"), "Ann");
}

// The same on a real, small file system filled to the last byte (a tmpfs of its own in a
// private mount namespace; skipped where the system allows neither).
TEST(SqliteStoreDisk, ARealFullDiskKeepsTheProfileInPlace) {
    testing::TempFolder folder;
    const fs::path mount = folder / "disk";
    fs::create_directories(mount);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Root may mount in a namespace of its own; anyone else first in a user namespace.
        const bool root = geteuid() == 0;
        if (unshare(root ? CLONE_NEWNS : (CLONE_NEWUSER | CLONE_NEWNS)) != 0) _exit(77);
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(77);
        if (::mount("tmpfs", mount.c_str(), "tmpfs", 0, "size=256k") != 0) _exit(77);
        const fs::path file = mount / "prefs.db";
        int result = 0;
        {
            auto store = SqlitePreferenceStore::Open(file);
            if (!store || !store->SetInt("cash", 4321)) _exit(10);
        }
        // Fill the disk to its last byte.
        {
            std::ofstream filler(mount / "filler", std::ios::binary);
            const std::string block(4096, 'f');
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
            }
        }
        {
            std::ofstream last(mount / "filler2", std::ios::binary);
            while (last.put('f') && last.flush()) {
            }
        }
        const std::string before = testing::ReadFile(file);
        LogCapture log;
        auto store = SqlitePreferenceStore::OpenOrKeepInMemory(file);
        if (store->saveStatus().trouble() != Trouble::NoSpace) result |= 1;
        if (store->FindInt("cash") != 4321) result |= 2;
        if (store->SetInt("cash", 1) && dynamic_cast<SqlitePreferenceStore*>(store.get())) result |= 4;
        if (testing::ReadFile(file) != before || AnySetAside(mount)) result |= 8;
        store.reset();
        // Space again: the profile opens as it was.
        fs::remove(mount / "filler");
        auto again = SqlitePreferenceStore::Open(file);
        if (!again || again->FindInt("cash") != 4321) result |= 16;
        _exit(result);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no private tmpfs can be mounted here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not told no space, 2: values lost, 4: a write claimed stored, "
                                         "8: file changed or set aside, 16: not there once space came back";
}

}  // namespace
}  // namespace engine
