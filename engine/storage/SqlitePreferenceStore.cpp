#include "engine/storage/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Type column values. Stored in player files: never renumber.
constexpr int kTypeString = 1;
constexpr int kTypeInt = 2;
constexpr int kTypeFloat = 3;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// How long to wait for another connection's write lock before giving up on one operation.
constexpr int kBusyTimeoutMs = 2000;

// sqlite reads a null text pointer as SQL NULL, which no key would ever match again.
const char* TextPointer(std::string_view text) {
    return text.data() ? text.data() : "";
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, TextPointer(text), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

// Resets a shared statement on every way out, so the next call starts clean.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : mStatement(statement) {}
    ~StatementUse() {
        sqlite3_reset(mStatement);
        sqlite3_clear_bindings(mStatement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* mStatement;
};

enum class OpenOutcome { Ok, Broken, Unavailable };

struct OpenResult {
    OpenOutcome outcome = OpenOutcome::Unavailable;
    sqlite3* db = nullptr;
    std::string reason;
};

// Failures that say nothing about the file itself: the store is only out of reach for now.
bool IsTransient(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_INTERRUPT:
            return true;
        default:
            return false;
    }
}

std::string ErrorText(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + " (code " + std::to_string(rc) + ")";
}

OpenResult Fail(sqlite3* db, OpenOutcome outcome, std::string reason) {
    sqlite3_close(db);
    return {outcome, nullptr, std::move(reason)};
}

// Lock contention is never read as corruption: a busy file is someone's good store.
OpenResult FailWithCode(sqlite3* db, int rc, const std::string& what) {
    std::string reason = what + ": " + ErrorText(db, rc);
    return Fail(db, IsTransient(rc) ? OpenOutcome::Unavailable : OpenOutcome::Broken,
                std::move(reason));
}

// Runs a statement without parameters; the first column of its first row goes to firstValue.
int RunStatement(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (first && firstValue) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            *firstValue = text ? reinterpret_cast<const char*>(text) : "";
        }
        first = false;
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Prefs table present with our columns: Ok; no tables at all: Ok after creating it.
OpenResult CheckSchema(sqlite3* db) {
    std::string tableCount;
    int rc = RunStatement(db,
                          "SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                          "AND substr(name, 1, 7) <> 'sqlite_'",
                          &tableCount);
    if (rc != SQLITE_OK) return FailWithCode(db, rc, "schema unreadable");

    sqlite3_stmt* info = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", -1,
                            &info, nullptr);
    if (rc != SQLITE_OK) return FailWithCode(db, rc, "schema unreadable");
    std::vector<std::pair<std::string, int>> columns;
    while ((rc = sqlite3_step(info)) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(info, 0);
        columns.emplace_back(name ? reinterpret_cast<const char*>(name) : "",
                             sqlite3_column_int(info, 1));
    }
    sqlite3_finalize(info);
    if (rc != SQLITE_DONE) return FailWithCode(db, rc, "schema unreadable");

    if (columns.empty()) {
        if (tableCount != "0") return Fail(db, OpenOutcome::Broken, "no prefs table");
        rc = RunStatement(db, kCreateTable);
        if (rc != SQLITE_OK) return FailWithCode(db, rc, "cannot create the prefs table");
        return {OpenOutcome::Ok, db, {}};
    }
    const std::vector<std::pair<std::string, int>> expected = {
        {"key", 1}, {"type", 0}, {"value", 0}};
    if (columns != expected) return Fail(db, OpenOutcome::Broken, "prefs table has other columns");
    return {OpenOutcome::Ok, db, {}};
}

// WAL with full sync: each autocommitted write is durable when it returns.
OpenResult Configure(sqlite3* db) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    std::string mode;
    int rc = RunStatement(db, "PRAGMA journal_mode=WAL", &mode);
    if (rc != SQLITE_OK) return FailWithCode(db, rc, "cannot set the journal mode");
    if (mode != "wal") Log::Warning("Preference store: WAL journal unavailable, using " + mode);
    rc = RunStatement(db, "PRAGMA synchronous=FULL");
    if (rc != SQLITE_OK) return FailWithCode(db, rc, "cannot set synchronous mode");
    return {OpenOutcome::Ok, db, {}};
}

// A store we could read but never write would silently drop the player's progress.
OpenResult CheckWritable(sqlite3* db) {
    if (sqlite3_db_readonly(db, "main") == 1)
        return Fail(db, OpenOutcome::Unavailable, "the file is read-only");
    int rc = RunStatement(db, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) {
        std::string reason = "cannot write: " + ErrorText(db, rc);
        return Fail(db, OpenOutcome::Unavailable, std::move(reason));
    }
    RunStatement(db, "ROLLBACK");
    return {OpenOutcome::Ok, db, {}};
}

OpenResult OpenExisting(const fs::path& file) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) return FailWithCode(db, rc, "cannot open");
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    std::string check;
    rc = RunStatement(db, "PRAGMA quick_check", &check);
    if (rc != SQLITE_OK) return FailWithCode(db, rc, "integrity check failed");
    if (check != "ok") return Fail(db, OpenOutcome::Broken, "integrity check: " + check);

    OpenResult result = CheckSchema(db);
    if (result.outcome != OpenOutcome::Ok) return result;
    // Past the checks the file is sound: failing from here on says nothing against it.
    result = Configure(db);
    if (result.outcome != OpenOutcome::Ok) {
        result.outcome = OpenOutcome::Unavailable;
        return result;
    }
    return CheckWritable(db);
}

OpenResult CreateFresh(const fs::path& file) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK)
        return Fail(db, OpenOutcome::Unavailable, "cannot create: " + ErrorText(db, rc));
    OpenResult result = Configure(db);
    if (result.outcome != OpenOutcome::Ok) {
        result.outcome = OpenOutcome::Unavailable;
        return result;
    }
    rc = RunStatement(db, kCreateTable);
    if (rc != SQLITE_OK) {
        std::string reason = "cannot create the prefs table: " + ErrorText(db, rc);
        return Fail(db, OpenOutcome::Unavailable, std::move(reason));
    }
    result = CheckWritable(db);
    if (result.outcome != OpenOutcome::Ok) result.outcome = OpenOutcome::Unavailable;
    return result;
}

fs::path WithSuffix(const fs::path& file, const char* suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

bool Exists(const fs::path& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

// Moves a broken store (and its journal files, which belong to it) out of the way. Never
// overwrites an earlier set-aside file.
bool SetAside(const fs::path& file, fs::path& movedTo) {
    fs::path target = SqlitePreferenceStore::SetAsideName(file, std::chrono::system_clock::now());
    for (int n = 2; Exists(target) || Exists(WithSuffix(target, "-wal")); ++n) {
        if (n > 1000) return false;
        target = SqlitePreferenceStore::SetAsideName(file, std::chrono::system_clock::now());
        target += "-";
        target += std::to_string(n);
    }
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        Log::Error("Preference store: cannot move " + file.string() + " aside: " + ec.message());
        return false;
    }
    movedTo = target;
    for (const char* suffix : {"-wal", "-journal"}) {
        fs::path side = WithSuffix(file, suffix);
        if (!Exists(side)) continue;
        fs::rename(side, WithSuffix(target, suffix), ec);
        // A stale journal left beside the fresh file would be replayed into it.
        if (ec && !fs::remove(side, ec) && Exists(side)) {
            Log::Error("Preference store: cannot clear " + side.string() + ": " + ec.message());
            return false;
        }
    }
    fs::remove(WithSuffix(file, "-shm"), ec);
    return true;
}

}  // namespace

fs::path SqlitePreferenceStore::SetAsideName(const fs::path& file,
                                             std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    auto secs = floor<seconds>(when);
    auto day = floor<days>(secs);
    year_month_day date{day};
    hh_mm_ss time{secs - day};
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    fs::path result = file;
    result += std::string(".corrupt-") + stamp;
    return result;
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& file) {
    OpenResult result;
    if (Exists(file)) {
        result = OpenExisting(file);
        if (result.outcome == OpenOutcome::Unavailable) {
            Log::Error("Preference store " + file.string() + " is unavailable (" + result.reason +
                       "); keeping preferences in memory");
            return nullptr;
        }
        if (result.outcome == OpenOutcome::Broken) {
            fs::path movedTo;
            if (!SetAside(file, movedTo)) {
                Log::Error("Preference store " + file.string() + " is unusable (" + result.reason +
                           ") and could not be moved aside; keeping "
                           "preferences in memory");
                return nullptr;
            }
            Log::Warning("Preference store " + file.string() + " was unusable (" + result.reason +
                         "); moved it to " + movedTo.string() + " and started a fresh one");
        }
    }
    if (result.outcome != OpenOutcome::Ok) {
        result = CreateFresh(file);
        if (result.outcome != OpenOutcome::Ok) {
            Log::Error("Preference store " + file.string() + " cannot be created (" +
                       result.reason + "); keeping preferences in memory");
            return nullptr;
        }
    }
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(result.db, file));
    if (!store->PrepareStatements()) return nullptr;
    return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, fs::path file)
    : mDb(db), mFile(std::move(file)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    for (sqlite3_stmt* statement : {mSelect, mUpsert, mDelete, mDeleteAll})
        sqlite3_finalize(statement);
    sqlite3_close(mDb);
}

bool SqlitePreferenceStore::PrepareStatements() {
    struct {
        sqlite3_stmt** slot;
        const char* sql;
    } const statements[] = {
        {&mSelect, "SELECT type, value FROM prefs WHERE key = ?1"},
        {&mUpsert,
         "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&mDelete, "DELETE FROM prefs WHERE key = ?1"},
        {&mDeleteAll, "DELETE FROM prefs"},
    };
    for (const auto& [slot, sql] : statements) {
        int rc = sqlite3_prepare_v3(mDb, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr);
        if (rc != SQLITE_OK) {
            Log::Error("Preference store " + mFile.string() +
                       ": cannot prepare a statement: " + ErrorText(mDb, rc));
            return false;
        }
    }
    return true;
}

void SqlitePreferenceStore::LogFailure(const char* what, std::string_view key) const {
    Log::Error("Preference store " + mFile.string() + ": " + what + " \"" + std::string(key) +
               "\" failed: " + sqlite3_errmsg(mDb));
}

namespace {

// Steps the select for key; calls read(type, statement) on a row. Nothing on a miss or error.
template <typename T, typename Read>
std::optional<T> SelectValue(sqlite3* db, sqlite3_stmt* select, std::string_view key, Read read) {
    StatementUse use(select);
    if (BindText(select, 1, key) != SQLITE_OK) return std::nullopt;
    int rc = sqlite3_step(select);
    if (rc == SQLITE_ROW) return read(sqlite3_column_int(select, 0), select);
    if (rc != SQLITE_DONE)
        Log::Error(std::string("Preference store: reading \"") + std::string(key) +
                   "\" failed: " + sqlite3_errmsg(db));
    return std::nullopt;
}

}  // namespace

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return SelectValue<bool>(mDb, mSelect, key, [](int, sqlite3_stmt*) { return true; })
        .has_value();
}

std::optional<std::string> SqlitePreferenceStore::FindString(std::string_view key) const {
    return SelectValue<std::string>(
        mDb, mSelect, key, [](int type, sqlite3_stmt* s) -> std::optional<std::string> {
            if (type != kTypeString || sqlite3_column_type(s, 1) != SQLITE_TEXT)
                return std::nullopt;
            const unsigned char* text = sqlite3_column_text(s, 1);
            int size = sqlite3_column_bytes(s, 1);
            return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
        });
}

std::optional<int> SqlitePreferenceStore::FindInt(std::string_view key) const {
    return SelectValue<int>(mDb, mSelect, key, [](int type, sqlite3_stmt* s) -> std::optional<int> {
        if (type != kTypeInt || sqlite3_column_type(s, 1) != SQLITE_INTEGER) return std::nullopt;
        sqlite3_int64 value = sqlite3_column_int64(s, 1);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(value);
    });
}

std::optional<float> SqlitePreferenceStore::FindFloat(std::string_view key) const {
    return SelectValue<float>(
        mDb, mSelect, key, [](int type, sqlite3_stmt* s) -> std::optional<float> {
            int column = sqlite3_column_type(s, 1);
            if (type != kTypeFloat || (column != SQLITE_FLOAT && column != SQLITE_INTEGER))
                return std::nullopt;
            double value = sqlite3_column_double(s, 1);
            // Anything a float cannot hold finitely was not written by us.
            if (!std::isfinite(value) ||
                std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
                return std::nullopt;
            return static_cast<float>(value);
        });
}

template <typename Bind>
bool SqlitePreferenceStore::Upsert(std::string_view key, int type, Bind bindValue) {
    StatementUse use(mUpsert);
    if (BindText(mUpsert, 1, key) != SQLITE_OK || sqlite3_bind_int(mUpsert, 2, type) != SQLITE_OK ||
        bindValue(mUpsert) != SQLITE_OK) {
        LogFailure("binding", key);
        return false;
    }
    if (sqlite3_step(mUpsert) != SQLITE_DONE) {
        LogFailure("writing", key);
        return false;
    }
    return true;
}

bool SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Upsert(key, kTypeString, [value](sqlite3_stmt* s) { return BindText(s, 3, value); });
}

bool SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    return Upsert(key, kTypeInt,
                  [value](sqlite3_stmt* s) { return sqlite3_bind_int(s, 3, value); });
}

bool SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("Preference store: refused a non-finite value for \"" + std::string(key) +
                     "\"");
        return false;
    }
    return Upsert(key, kTypeFloat, [value](sqlite3_stmt* s) {
        return sqlite3_bind_double(s, 3, static_cast<double>(value));
    });
}

bool SqlitePreferenceStore::RunKeyStatement(sqlite3_stmt* statement, std::string_view key,
                                            const char* what) {
    StatementUse use(statement);
    if (statement == mDelete && BindText(statement, 1, key) != SQLITE_OK) {
        LogFailure("binding", key);
        return false;
    }
    if (sqlite3_step(statement) != SQLITE_DONE) {
        LogFailure(what, key);
        return false;
    }
    return true;
}

bool SqlitePreferenceStore::DeleteKey(std::string_view key) {
    return RunKeyStatement(mDelete, key, "deleting");
}

bool SqlitePreferenceStore::DeleteAll() {
    return RunKeyStatement(mDeleteAll, "*", "deleting");
}

}  // namespace engine
