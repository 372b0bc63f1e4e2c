/*
 * Runs SqlitePreferenceStore against real files in a temporary folder and checks what survives a
 * reopen, how many commits writes cost, and what becomes of a file that holds no usable store.
 * Tests write through the store and then look at the outcome from elsewhere: a reopened store, a
 * plain sqlite connection, raw file bytes, captured log text or the names left in the folder. When
 * a store closes matters, so tests end it by leaving a scope or calling reset() before they look
 * again. Damaged files come from a table of makers that feed one parameterized test. Where a test
 * needs a separate process it forks, and the child answers through its exit code.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A plain sqlite connection of the test's own, to look at the file as another reader would.
class RawDb {
public:
    // The default flags create a missing file, which the broken-file makers below rely on; passing
    // SQLITE_OPEN_READONLY drops that, so the reader can neither create nor change anything.
    explicit RawDb(const fs::path& file, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &mDb, flags, nullptr), SQLITE_OK);
    }
    // sqlite3_close refuses while a prepared statement is still alive, so Query must finalize each
    // one it makes.
    ~RawDb() { sqlite3_close(mDb); }
    // Two copies would close the same handle twice.
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void Exec(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(mDb, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << sql << ": " << (error ? error : "");
        // The message is allocated by sqlite and must go back through sqlite3_free, which accepts
        // the null left by a successful call.
        sqlite3_free(error);
    }
    // Rows of text columns.
    std::vector<std::vector<std::string>> Query(const std::string& sql) {
        std::vector<std::vector<std::string>> rows;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(mDb, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        // A failed prepare leaves the statement null; the loop is then skipped and the caller gets
        // no rows on top of the reported failure.
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                // sqlite converts numbers to text here, so a real 2.5 arrives as "2.5". A null
                // pointer stands for SQL NULL. The text is valid only until the next step, hence
                // the copy into the row.
                auto* text = sqlite3_column_text(statement, c);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3* mDb = nullptr;
};

std::vector<fs::path> SetAsideFiles(const fs::path& folder) {
    // The whole name must match: prefs.db.corrupt-20240305T070809Z counts, with or without a
    // suffix such as -1, while prefs.db or a name ending in -wal does not.
    static const std::regex pattern(R"(prefs\.db\.corrupt-\d{8}T\d{6}Z(-\d+)?)");
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (std::regex_match(entry.path().filename().string(), pattern))
            found.push_back(entry.path());
    // A directory is listed in no particular order, so the result is sorted to make it repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

// gtest builds a new fixture for each test, so each starts with an empty folder and no prefs.db.
// The folder must be declared before the path derived from it, and it outlives the stores held in
// a test's body.
class SqliteStoreTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    fs::path file = folder / "prefs.db";
    LogCapture log;
};

TEST_F(SqliteStoreTest, ValuesSurviveCloseAndReopen) {
    {
        auto store = SqlitePreferenceStore::Open(file);
        ASSERT_NE(store, nullptr);
        // The quote, semicolon and percent sign would upset a value pasted into SQL or a format
        // string.
        store->SetString("name", "it's me; 100%");
        store->SetInt("cash", 123456);
        store->SetFloat("volume", 0.3f);
        store->SetInt("gone", 1);
        store->DeleteKey("gone");
    }
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->FindString("name"), "it's me; 100%");
    EXPECT_EQ(store->FindInt("cash"), 123456);
    // Exact equality is right here: a float widens to sqlite's 8-byte real and narrows back
    // without loss.
    EXPECT_EQ(store->FindFloat("volume"), 0.3f);
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_TRUE(SetAsideFiles(folder.Path()).empty());
}

// The store is its file's only writer and reads from the copy it loaded at open: a store opened
// later starts from every write made before, and a write lands in memory only with the disk.
TEST_F(SqliteStoreTest, AStoreOpenedLaterStartsFromEveryEarlierWrite) {
    auto first = SqlitePreferenceStore::Open(file);
    ASSERT_NE(first, nullptr);
    first->SetInt("gold", 40);
    first->SetString("car", "bmw_1");
    // The first store is still open, so the second can only find these values if each write was
    // committed when it was made, not at close.
    auto second = SqlitePreferenceStore::Open(file);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->FindInt("gold"), 40);
    EXPECT_EQ(second->FindString("car"), "bmw_1");

    // A write the disk refuses (the other connection holds the write lock) is not seen either.
    RawDb raw(file);
    raw.Exec("PRAGMA busy_timeout = 0");
    // IMMEDIATE takes the write lock at once. A plain BEGIN would wait for the first statement to
    // take a lock, and the store's write below would go through.
    raw.Exec("BEGIN IMMEDIATE");
    EXPECT_FALSE(first->SetInt("gold", 41));
    // The old 40 shows that memory is not changed ahead of a write that fails.
    EXPECT_EQ(first->FindInt("gold"), 40);
    raw.Exec("ROLLBACK");
}

// Each write is committed on its own: another connection sees it while the store is still
// open, stored with the column types the file format promises.
TEST_F(SqliteStoreTest, AnotherConnectionReadsTheRowsAsWritten) {
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    store->SetString("s", "text");
    store->SetInt("i", -7);
    store->SetFloat("f", 2.5f);

    RawDb raw(file, SQLITE_OPEN_READONLY);
    // typeof reports how sqlite really stored the value, apart from the type code in its own
    // column: 1 for strings, 2 for ints, 3 for floats. Ordering by key fixes the rows as f, i, s.
    auto rows = raw.Query("SELECT key, type, typeof(value), value FROM prefs ORDER BY key");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"f", "3", "real", "2.5"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"i", "2", "integer", "-7"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"s", "1", "text", "text"}));
    // WAL mode is recorded in the file itself, so a connection that never asked for it still
    // reports it.
    EXPECT_EQ(raw.Query("PRAGMA journal_mode")[0][0], "wal");
}

// A process that dies without closing the store loses nothing it had written.
TEST_F(SqliteStoreTest, WritesOutliveAProcessThatNeverCloses) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // No gtest assertion is used in the child: a fatal one would return into a second copy of the
    // test runner. A null store or a failed write becomes exit code 1 instead.
    if (child == 0) {
        auto store = SqlitePreferenceStore::Open(file);
        bool ok = store && store->SetInt("distance", 9001) && store->SetString("car", "bmw_1");
        (void)store.release();  // no close, no checkpoint
        // _exit skips destructors and exit handlers. With a normal return the child's copy of the
        // fixture would delete the folder the parent is about to read.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    // Opened only after waitpid, when the child's locks are gone and what it wrote has to be
    // recovered from the files it left.
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->FindInt("distance"), 9001);
    EXPECT_EQ(store->FindString("car"), "bmw_1");
}

// One commit per single write, one per batch, however many writes it holds; and what a batch
// wrote is on disk for the next open, what it rolled back is not.
TEST_F(SqliteStoreTest, ABatchIsOneCommit) {
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    // Later counts are taken relative to this one, so commits made while opening do not matter.
    const std::uint64_t start = store->CommitCount();
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(store->SetInt("single " + std::to_string(i), i));
    EXPECT_EQ(store->CommitCount() - start, 20u);
    {
        auto batch = store->BeginBatch();
        for (int i = 0; i < 20; ++i) ASSERT_TRUE(store->SetInt("batched " + std::to_string(i), i));
        // A batch begun inside another joins it: its Commit succeeds but leaves the count at 20.
        // Only the outer Commit stores the 21 writes, as one commit, which makes 21.
        auto inner = store->BeginBatch();
        ASSERT_TRUE(store->SetString("inner", "joins"));
        EXPECT_TRUE(inner.Commit());
        EXPECT_EQ(store->CommitCount() - start, 20u);
        EXPECT_TRUE(batch.Commit());
    }
    EXPECT_EQ(store->CommitCount() - start, 21u);
    {
        auto batch = store->BeginBatch();
        ASSERT_TRUE(store->SetInt("single 0", 99));
        ASSERT_TRUE(store->SetInt("rolled back", 1));
        // Undoes both the overwrite of an existing key and the creation of a new one; the reopened
        // store below must find 0 under "single 0" and no "rolled back".
        batch.Rollback();
    }
    EXPECT_EQ(store->CommitCount() - start, 21u);
    // The old store is closed first on purpose: assigning directly would open the new one while
    // the old was still alive.
    store.reset();

    store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->FindInt("batched 19"), 19);
    EXPECT_EQ(store->FindString("inner"), "joins");
    // The lookup gives an optional, so this passes only if the key exists with the value 0, not if
    // it is missing.
    EXPECT_EQ(store->FindInt("single 0"), 0);
    EXPECT_FALSE(store->HasKey("rolled back"));
}

// A start rewrites many values it finds already stored: those cost no write and no sync, while
// any change (of value, of type, of a float's sign) is written as before.
TEST_F(SqliteStoreTest, RewritingTheStoredValueCommitsNothing) {
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("cash", 5000));
    ASSERT_TRUE(store->SetString("car", "MiniCooper"));
    ASSERT_TRUE(store->SetFloat("level", 0.0f));
    const std::uint64_t start = store->CommitCount();
    // A skipped write still returns true, because the value asked for is the one stored.
    EXPECT_TRUE(store->SetInt("cash", 5000));
    EXPECT_TRUE(store->SetString("car", "MiniCooper"));
    EXPECT_TRUE(store->SetFloat("level", 0.0f));
    EXPECT_EQ(store->CommitCount() - start, 0u);

    // Three different kinds of change, one commit each: 5000 to 5001, the int 5001 to a string
    // with the same digits, and 0.0 to -0.0. The last two floats compare equal with ==, so the
    // store has to tell them apart some other way.
    EXPECT_TRUE(store->SetInt("cash", 5001));
    EXPECT_TRUE(store->SetString("cash", "5001"));
    EXPECT_TRUE(store->SetFloat("level", -0.0f));
    EXPECT_EQ(store->CommitCount() - start, 3u);
    store.reset();

    store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->FindString("cash"), "5001");
    ASSERT_TRUE(store->FindFloat("level").has_value());
    // Checked by sign bit because EXPECT_EQ would accept 0.0 for -0.0.
    EXPECT_TRUE(std::signbit(*store->FindFloat("level")));
}

// Rows someone else wrote into the file are checked before they become values.
TEST_F(SqliteStoreTest, TamperedRowsReadAsNothing) {
    // The temporary store creates the prefs table and closes at the end of this statement, before
    // the raw connection inserts into it.
    ASSERT_NE(SqlitePreferenceStore::Open(file), nullptr);
    {
        RawDb raw(file);
        // Each row but the last breaks one rule: text under a numeric type, 5000000000 beyond a
        // 32-bit int, 1e300 beyond the largest float (about 3.4e38), a NULL string, a type code
        // outside 1 to 3. The last is a float stored as the integer 4, which is accepted.
        raw.Exec(
            "INSERT INTO prefs VALUES ('int as text', 2, 'abc'), ('huge int', 2, 5000000000), "
            "('float too big', 3, 1e300), ('float as text', 3, 'x'), ('null string', 1, NULL), "
            "('unknown type', 9, 1), ('int float', 3, 4)");
    }
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->FindInt("int as text"), std::nullopt);
    EXPECT_EQ(store->FindInt("huge int"), std::nullopt);
    EXPECT_EQ(store->FindFloat("float too big"), std::nullopt);
    EXPECT_EQ(store->FindFloat("float as text"), std::nullopt);
    EXPECT_EQ(store->FindString("null string"), std::nullopt);
    EXPECT_EQ(store->FindInt("unknown type"), std::nullopt);
    // A row that cannot be read as a value still counts as a present key.
    EXPECT_TRUE(store->HasKey("unknown type"));
    EXPECT_EQ(store->FindFloat("int float"), 4.0f);
}

// The name becomes part of the gtest test name, so it must be unique and made of letters, digits
// or underscores. The maker leaves something unusable at the path it is given.
struct BrokenFile {
    const char* name;
    std::function<void(const fs::path& file)> make;
};

class BrokenStoreFile : public ::testing::TestWithParam<BrokenFile> {
protected:
    testing::TempFolder folder;
    fs::path file = folder / "prefs.db";
    LogCapture log;
};

TEST_P(BrokenStoreFile, IsMovedAsideAndAFreshStoreStarted) {
    GetParam().make(file);
    // One case puts a folder at the path, which has no bytes to compare; the other cases record
    // theirs before Open can touch them.
    const bool wasFile = fs::is_regular_file(file);
    const std::string before = wasFile ? testing::ReadFile(file) : "";

    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    // The ShortText case holds "cash=5", so this also shows that nothing is salvaged from the
    // contents.
    EXPECT_FALSE(store->HasKey("cash"));
    EXPECT_TRUE(store->SetInt("cash", 5));
    EXPECT_EQ(store->FindInt("cash"), 5);

    auto aside = SetAsideFiles(folder.Path());
    ASSERT_EQ(aside.size(), 1u);
    if (wasFile) {
        EXPECT_EQ(testing::ReadFile(aside[0]), before) << "set aside untouched";
    }
    EXPECT_TRUE(log.Contains("moved it to")) << "the player's lost store is logged";
    store.reset();

    // The fresh file is a good store: reopening keeps it and sets nothing more aside.
    store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->FindInt("cash"), 5);
    EXPECT_EQ(SetAsideFiles(folder.Path()).size(), 1u);
}

std::string RandomBytes(std::size_t size) {
    // The fixed seed restarts on every call, so a failure can be repeated, and a shorter result is
    // a prefix of a longer one.
    std::mt19937 rng(7);
    std::string bytes(size, '\0');
    for (auto& b : bytes) b = static_cast<char>(rng());
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenStoreFile,
    ::testing::Values(
        BrokenFile{"Garbage", [](const fs::path& f) { testing::WriteFile(f, RandomBytes(8192)); }},
        BrokenFile{"ShortText", [](const fs::path& f) { testing::WriteFile(f, "cash=5\n"); }},
        BrokenFile{"OtherTable",
                   [](const fs::path& f) {
                       // A sound database, but without the table the store uses.
                       RawDb raw(f);
                       raw.Exec("CREATE TABLE scores (name TEXT, points INTEGER)");
                   }},
        BrokenFile{"PrefsWithOtherColumns",
                   [](const fs::path& f) {
                       // The right table name with the wrong columns: looking for the name alone
                       // would let this one through.
                       RawDb raw(f);
                       raw.Exec("CREATE TABLE prefs (name TEXT, data BLOB)");
                   }},
        BrokenFile{"DamagedPages",
                   [](const fs::path& f) {
                       {
                           // The inner scope closes the connection, so the file is complete before
                           // its bytes are read back.
                           RawDb raw(f);
                           // The page size can only be chosen while the database is empty, so this
                           // comes before the table.
                           raw.Exec("PRAGMA page_size=1024");
                           raw.Exec(
                               "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
                               "type INTEGER NOT NULL, value) WITHOUT ROWID");
                           // 400 rows of 40-byte values need at least 16000 bytes, which spreads
                           // the table over many pages.
                           for (int i = 0; i < 400; ++i)
                               raw.Exec("INSERT INTO prefs VALUES ('key" + std::to_string(i) +
                                        "', 1, '" + std::string(40, 'v') + "')");
                       }
                       // Keep the header page, scribble over the b-tree pages after it.
                       std::string bytes = testing::ReadFile(f);
                       ASSERT_GT(bytes.size(), 8192u);
                       std::string noise = RandomBytes(4096);
                       // With 1024-byte pages, offset 2048 starts page 3 and 4096 bytes cover
                       // pages 3 to 6. The header and schema on page 1 stay readable, so the
                       // damage only shows when the rows are read. The size check above keeps the
                       // range, which ends at 6144, inside the file.
                       bytes.replace(2048, noise.size(), noise);
                       testing::WriteFile(f, bytes);
                   }},
        BrokenFile{"FolderInTheWay",
                   [](const fs::path& f) { fs::create_directories(f / "inside"); }}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.name); });

// sqlite treats a file of zero bytes as an empty database, so there is nothing here to set aside.
TEST_F(SqliteStoreTest, EmptyFileIsAFreshStoreNotACorruptOne) {
    testing::WriteFile(file, "");
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->SetInt("a", 1));
    EXPECT_TRUE(SetAsideFiles(folder.Path()).empty());
}

TEST_F(SqliteStoreTest, RepeatedCorruptionNeverOverwritesAnEarlierSetAside) {
    // The three rounds can fall within one second, where the time in the name alone would not keep
    // the files apart.
    for (const char* garbage : {"first garbage", "second garbage", "third garbage"}) {
        testing::WriteFile(file, garbage);
        ASSERT_NE(SqlitePreferenceStore::Open(file), nullptr);
    }
    auto aside = SetAsideFiles(folder.Path());
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> contents;
    for (const auto& f : aside) contents.push_back(testing::ReadFile(f));
    // Sorted by content, so the check does not depend on which name each file was given.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents,
              (std::vector<std::string>{"first garbage", "second garbage", "third garbage"}));
}

// A journal left beside a broken file must not be replayed into the fresh one.
TEST_F(SqliteStoreTest, JournalOfABrokenFileDoesNotReachTheFreshOne) {
    testing::WriteFile(file, RandomBytes(4096));
    fs::path wal = file;
    // Appends to the file name itself, giving prefs.db-wal, the name sqlite looks for; the /
    // operator would make a child path.
    wal += "-wal";
    testing::WriteFile(wal, "stale journal");
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->SetString("k", "v"));
    EXPECT_EQ(SetAsideFiles(folder.Path()).size(), 1u);
    // Read while the store is open, because closing the last connection normally removes the
    // journal and would hide what was in it.
    EXPECT_NE(testing::ReadFile(wal), "stale journal");
    store.reset();
    store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->FindString("k"), "v");
}

TEST_F(SqliteStoreTest, UnwritableFolderGivesNoStore) {
    // An ordinary file used as the parent folder stops even root, whom permission bits would not.
    testing::WriteFile(folder / "not-a-folder", "x");
    auto store = SqlitePreferenceStore::Open(folder / "not-a-folder" / "prefs.db");
    EXPECT_EQ(store, nullptr);
    EXPECT_TRUE(log.Contains("keeping preferences in memory"));
    EXPECT_EQ(testing::ReadFile(folder / "not-a-folder"), "x");
}

// A sound store the process may not write (its folder or the file read-only) is reported as
// read-only and left exactly as it is: never taken for a broken file and never set aside.
TEST_F(SqliteStoreTest, AReadOnlyStoreIsReportedAsSuchAndLeftAlone) {
    struct Case {
        const char* name;
        fs::perms folderPerms;
        fs::perms filePerms;
    };
    // In WAL mode sqlite creates files beside the database, so a folder without write permission
    // blocks the store even when the file itself is writable.
    const Case cases[] = {
        {"a read-only folder", fs::perms(0555), fs::perms(0666)},
        {"a read-only file", fs::perms(0777), fs::perms(0444)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            auto store = SqlitePreferenceStore::Open(file);
            ASSERT_NE(store, nullptr);
            // In the second round the value is already there from the first; the write must still
            // report success.
            ASSERT_TRUE(store->SetInt("cash", 4321));
        }
        const std::string before = testing::ReadFile(file);
        fs::permissions(file, c.filePerms);
        fs::permissions(folder.Path(), c.folderPerms);

        pid_t child = fork();
        ASSERT_GE(child, 0);
        // Rights are dropped in a child because they cannot be regained. The group goes first,
        // since after setuid the process may no longer change it. Exit code 9 cannot be mistaken
        // for a result, as the bits below add up to 7 at most.
        if (child == 0) {
            // Permissions do not hold for root: the child gives its rights up first.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(9);
            LogCapture childLog;
            auto store = SqlitePreferenceStore::Open(file);
            // Each failure has its own bit, so one exit code can report several: 6 means not
            // called read-only and also set aside.
            int result = 0;
            if (store) result |= 1;
            if (!childLog.Contains("read-only")) result |= 2;
            if (childLog.Contains("unusable") || childLog.Contains("moved")) result |= 4;
            _exit(result);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Restored before the exit status is asserted: a failing ASSERT returns at once, and the
        // folder could not be emptied while it is read-only.
        fs::permissions(folder.Path(), fs::perms(0755));
        fs::permissions(file, fs::perms(0644));
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a store, 2: not called read-only, 4: set aside";

        EXPECT_TRUE(SetAsideFiles(folder.Path()).empty());
        EXPECT_EQ(testing::ReadFile(file), before);
        auto store = SqlitePreferenceStore::Open(file);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->FindInt("cash"), 4321);
    }
}

TEST(SqliteStoreNames, SetAsideNameCarriesTheUtcTime) {
    using namespace std::chrono;
    // The 999 milliseconds must be cut off, not rounded: the name ends in 070809Z, not 070810Z.
    auto when =
        sys_days{year{2024} / March / 5} + hours{7} + minutes{8} + seconds{9} + milliseconds{999};
    EXPECT_EQ(SqlitePreferenceStore::SetAsideName("/data/prefs.db", when),
              fs::path("/data/prefs.db.corrupt-20240305T070809Z"));
    // The last second of a year: a conversion to local time would change the date or the hour in
    // any zone away from UTC.
    auto newYear = sys_days{year{1999} / December / 31} + hours{23} + minutes{59} + seconds{59};
    EXPECT_EQ(SqlitePreferenceStore::SetAsideName("p", newYear).string(),
              "p.corrupt-19991231T235959Z");
}

}  // namespace
}  // namespace engine
