#include "engine/storage/SqlitePreferenceStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/MemoryPreferenceStore.h"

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
    SaveStatus::Trouble trouble = SaveStatus::Trouble::CannotWrite;
};

// Only what the file holds makes it no store; a full disk, a failing device, a lock or missing
// rights say nothing against the player's file.
bool IsContentFault(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return true;
        default:
            return false;
    }
}

// How a failure that is not the file's fault reads to the player. The -shm index is grown at the
// first read, so on a full disk even a read fails that way.
SaveStatus::Trouble TroubleOf(sqlite3* db, int rc) {
    const int system = db ? sqlite3_system_errno(db) : 0;
    if ((rc & 0xff) == SQLITE_FULL || rc == SQLITE_IOERR_SHMSIZE ||
        ((rc & 0xff) == SQLITE_IOERR && (system == ENOSPC || system == EDQUOT)))
        return SaveStatus::Trouble::NoSpace;
    return SaveStatus::Trouble::CannotWrite;
}

std::string ErrorText(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + " (code " + std::to_string(rc) + ")";
}

OpenResult Fail(sqlite3* db, OpenOutcome outcome, std::string reason,
                SaveStatus::Trouble trouble = SaveStatus::Trouble::CannotWrite) {
    sqlite3_close(db);
    return {outcome, nullptr, std::move(reason), trouble};
}

// Lock contention or a full disk is never read as corruption: the file is someone's good store.
OpenResult FailWithCode(sqlite3* db, int rc, const std::string& what) {
    std::string reason = what + ": " + ErrorText(db, rc);
    const SaveStatus::Trouble trouble = TroubleOf(db, rc);
    return Fail(db, IsContentFault(rc) ? OpenOutcome::Broken : OpenOutcome::Unavailable, std::move(reason),
                trouble);
}

// A connection whose failures carry their extended codes (SQLITE_IOERR_SHMSIZE, not SQLITE_IOERR).
int OpenConnection(const char* name, sqlite3** db, int flags) {
    const int rc = sqlite3_open_v2(name, db, flags, nullptr);
    if (*db) sqlite3_extended_result_codes(*db, 1);
    return rc == SQLITE_OK || !*db ? rc : sqlite3_extended_errcode(*db);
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
// A schema SQLite cannot even read is a foreign one; failures of the disk stay the disk's.
OpenResult FailOnSchema(sqlite3* db, int rc) {
    OpenResult result = FailWithCode(db, rc, "schema unreadable");
    if ((rc & 0xff) == SQLITE_ERROR || (rc & 0xff) == SQLITE_SCHEMA) result.outcome = OpenOutcome::Broken;
    return result;
}

OpenResult CheckSchema(sqlite3* db) {
    std::string tableCount;
    int rc = RunStatement(db,
                          "SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                          "AND substr(name, 1, 7) <> 'sqlite_'",
                          &tableCount);
    if (rc != SQLITE_OK) return FailOnSchema(db, rc);

    sqlite3_stmt* info = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", -1,
                            &info, nullptr);
    if (rc != SQLITE_OK) return FailOnSchema(db, rc);
    std::vector<std::pair<std::string, int>> columns;
    while ((rc = sqlite3_step(info)) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(info, 0);
        columns.emplace_back(name ? reinterpret_cast<const char*>(name) : "",
                             sqlite3_column_int(info, 1));
    }
    sqlite3_finalize(info);
    if (rc != SQLITE_DONE) return FailOnSchema(db, rc);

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
        const SaveStatus::Trouble trouble = TroubleOf(db, rc);
        return Fail(db, OpenOutcome::Unavailable, std::move(reason), trouble);
    }
    RunStatement(db, "ROLLBACK");
    return {OpenOutcome::Ok, db, {}};
}

OpenResult OpenExisting(const fs::path& file) {
    sqlite3* db = nullptr;
    int rc = OpenConnection(file.c_str(), &db, SQLITE_OPEN_READWRITE);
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
    int rc = OpenConnection(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (rc != SQLITE_OK) {
        std::string reason = "cannot create: " + ErrorText(db, rc);
        const SaveStatus::Trouble trouble = TroubleOf(db, rc);
        return Fail(db, OpenOutcome::Unavailable, std::move(reason), trouble);
    }
    OpenResult result = Configure(db);
    if (result.outcome != OpenOutcome::Ok) {
        result.outcome = OpenOutcome::Unavailable;
        return result;
    }
    rc = RunStatement(db, kCreateTable);
    if (rc != SQLITE_OK) {
        std::string reason = "cannot create the prefs table: " + ErrorText(db, rc);
        const SaveStatus::Trouble trouble = TroubleOf(db, rc);
        return Fail(db, OpenOutcome::Unavailable, std::move(reason), trouble);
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

// The journal files go beside the store, so a folder we cannot write makes even a sound file
// unusable; that is a read-only store, not a broken one, and it must never be set aside.
std::optional<std::string> ReadOnlyReason(const fs::path& file) {
    fs::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    if (fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK) != 0 && errno != ENOENT)
        return "the folder " + folder.string() + " is read-only";
    if (fs::is_regular_file(file, ec) && ::access(file.c_str(), W_OK) != 0 && errno != ENOENT)
        return std::string("the file is read-only");
    return std::nullopt;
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

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& file,
                                                                  SaveStatus::Trouble* trouble) {
    auto unavailable = [trouble](SaveStatus::Trouble why) {
        if (trouble) *trouble = why;
        return nullptr;
    };
    OpenResult result;
    if (auto readOnly = ReadOnlyReason(file)) {
        Log::Error("Preference store " + file.string() + " is read-only (" + *readOnly +
                   "); keeping preferences in memory");
        return unavailable(SaveStatus::Trouble::CannotWrite);
    }
    if (Exists(file)) {
        std::error_code ec;
        // Something other than a file in its place (a folder) is no store at all.
        if (!fs::is_regular_file(file, ec))
            result = {OpenOutcome::Broken, nullptr, "not a file", SaveStatus::Trouble::CannotWrite};
        else
            result = OpenExisting(file);
        if (result.outcome == OpenOutcome::Unavailable) {
            Log::Error("Preference store " + file.string() + " is unavailable (" + result.reason +
                       (result.trouble == SaveStatus::Trouble::NoSpace ? "; no space left on the disk" : "") +
                       "); left as it is, keeping preferences in memory");
            return unavailable(result.trouble);
        }
        if (result.outcome == OpenOutcome::Broken) {
            fs::path movedTo;
            if (!SetAside(file, movedTo)) {
                Log::Error("Preference store " + file.string() + " is unusable (" + result.reason +
                           ") and could not be moved aside; keeping "
                           "preferences in memory");
                return unavailable(SaveStatus::Trouble::CannotWrite);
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
            return unavailable(result.trouble);
        }
    }
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(result.db, file));
    if (!store->PrepareStatements() || !store->LoadValues())
        return unavailable(store->saveStatus().trouble() == SaveStatus::Trouble::None
                               ? SaveStatus::Trouble::CannotWrite
                               : store->saveStatus().trouble());
    return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, fs::path file)
    : mDb(db), mFile(std::move(file)) {
    sqlite3_commit_hook(
        mDb,
        [](void* self) {
            ++static_cast<SqlitePreferenceStore*>(self)->mCommits;
            return 0;
        },
        this);
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    for (sqlite3_stmt* statement :
         {mSelect, mUpsert, mDelete, mDeleteAll, mBegin, mCommit, mRollback})
        sqlite3_finalize(statement);
    sqlite3_close(mDb);
}

bool SqlitePreferenceStore::PrepareStatements() {
    struct {
        sqlite3_stmt** slot;
        const char* sql;
    } const statements[] = {
        {&mSelect, "SELECT key, type, value FROM prefs"},
        {&mUpsert,
         "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&mDelete, "DELETE FROM prefs WHERE key = ?1"},
        {&mDeleteAll, "DELETE FROM prefs"},
        // Immediate: the write lock is taken up front, so a batch never fails half-way on it.
        {&mBegin, "BEGIN IMMEDIATE"},
        {&mCommit, "COMMIT"},
        {&mRollback, "ROLLBACK"},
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

void SqlitePreferenceStore::LogFailure(const char* what, std::string_view key) {
    const int rc = sqlite3_extended_errcode(mDb);
    const SaveStatus::Trouble trouble = TroubleOf(mDb, rc);
    Log::Error("Preference store " + mFile.string() + ": " + what + " \"" + std::string(key) +
               "\" failed: " + ErrorText(mDb, rc) +
               (trouble == SaveStatus::Trouble::NoSpace ? "; no space left on the disk" : ""));
    saveStatus().Report(trouble, ErrorText(mDb, rc));
}

// A write outside a batch, or a batch's commit, is on the disk: saving works (again).
void SqlitePreferenceStore::NoteSaved() {
    if (!InBatch()) saveStatus().Saved();
}

namespace {

// A row as a value; a row we could not have written (wrong column type, out of range) exists
// but reads as nothing.
PreferenceValues::Value RowValue(sqlite3_stmt* s) {
    const int type = sqlite3_column_int(s, 1);
    const int column = sqlite3_column_type(s, 2);
    if (type == kTypeString && column == SQLITE_TEXT) {
        const unsigned char* text = sqlite3_column_text(s, 2);
        int size = sqlite3_column_bytes(s, 2);
        return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
    }
    if (type == kTypeInt && column == SQLITE_INTEGER) {
        sqlite3_int64 value = sqlite3_column_int64(s, 2);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return std::monostate{};
        return static_cast<int>(value);
    }
    if (type == kTypeFloat && (column == SQLITE_FLOAT || column == SQLITE_INTEGER)) {
        double value = sqlite3_column_double(s, 2);
        // Anything a float cannot hold finitely was not written by us.
        if (!std::isfinite(value) ||
            std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
            return std::monostate{};
        return static_cast<float>(value);
    }
    return std::monostate{};
}

// Floats by their bits, so 0 and -0 are told apart and a write of either is kept.
bool SameValue(const PreferenceValues::Value& a, const PreferenceValues::Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* x = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

template <typename T>
std::optional<T> Typed(const PreferenceValues::Value* value) {
    if (!value) return std::nullopt;
    if (const T* typed = std::get_if<T>(value)) return *typed;
    return std::nullopt;
}

}  // namespace

namespace {

// A file name as an SQLite URI path: everything but unreserved characters and '/' escaped.
std::string UriPath(const fs::path& file) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : fs::absolute(file).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::optional<PreferenceValues> SqlitePreferenceStore::ReadValues(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    // Read-only first, which still needs the -shm index; then as an unchanging file, which reads
    // the database alone (a journal left by a crash is not replayed: its last writes are missing
    // from the copy, never lost from the file).
    const std::string names[] = {file.string(), "file:" + UriPath(file) + "?immutable=1"};
    const int flags[] = {SQLITE_OPEN_READONLY, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI};
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        sqlite3_stmt* select = nullptr;
        std::optional<PreferenceValues> values;
        if (OpenConnection(names[attempt].c_str(), &db, flags[attempt]) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &select, nullptr) == SQLITE_OK) {
            values.emplace();
            int rc;
            while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
                const unsigned char* key = sqlite3_column_text(select, 0);
                const int size = sqlite3_column_bytes(select, 0);
                values->Put(std::string_view(reinterpret_cast<const char*>(key), static_cast<size_t>(size)),
                            RowValue(select));
            }
            if (rc != SQLITE_DONE) values.reset();
        }
        sqlite3_finalize(select);
        sqlite3_close(db);
        if (values) return values;
    }
    return std::nullopt;
}

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::OpenOrKeepInMemory(const fs::path& file) {
    SaveStatus::Trouble trouble = SaveStatus::Trouble::CannotWrite;
    if (auto store = Open(file, &trouble)) return store;
    std::optional<PreferenceValues> values = ReadValues(file);
    Log::Warning(values ? "Preferences are kept in memory only for this run, starting from the values in " + file.string()
                        : std::string("Preferences are kept in memory only for this run"));
    auto memory = std::make_unique<MemoryPreferenceStore>(values ? std::move(*values) : PreferenceValues());
    memory->saveStatus().Report(trouble, file.string());
    return memory;
}

bool SqlitePreferenceStore::LoadValues() {
    StatementUse use(mSelect);
    int rc;
    while ((rc = sqlite3_step(mSelect)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(mSelect, 0);
        int size = sqlite3_column_bytes(mSelect, 0);
        mValues.Put(std::string_view(reinterpret_cast<const char*>(key), static_cast<size_t>(size)),
                    RowValue(mSelect));
    }
    if (rc == SQLITE_DONE) return true;
    Log::Error("Preference store " + mFile.string() + ": cannot read the values: " +
               ErrorText(mDb, rc) + "; keeping preferences in memory");
    return false;
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return mValues.Contains(key);
}

std::optional<std::string> SqlitePreferenceStore::FindString(std::string_view key) const {
    return Typed<std::string>(mValues.Find(key));
}

std::optional<int> SqlitePreferenceStore::FindInt(std::string_view key) const {
    return Typed<int>(mValues.Find(key));
}

std::optional<float> SqlitePreferenceStore::FindFloat(std::string_view key) const {
    return Typed<float>(mValues.Find(key));
}

template <typename Bind>
bool SqlitePreferenceStore::Upsert(std::string_view key, PreferenceValues::Value value,
                                   Bind bindValue) {
    if (BatchFailed()) return false;
    // What the file already holds costs no write and no sync: a start rewrites many a value.
    if (const PreferenceValues::Value* stored = mValues.Find(key);
        stored && SameValue(*stored, value))
        return true;
    const int type = std::holds_alternative<std::string>(value) ? kTypeString
                     : std::holds_alternative<int>(value)       ? kTypeInt
                                                                : kTypeFloat;
    StatementUse use(mUpsert);
    if (BindText(mUpsert, 1, key) != SQLITE_OK || sqlite3_bind_int(mUpsert, 2, type) != SQLITE_OK ||
        bindValue(mUpsert) != SQLITE_OK) {
        LogFailure("binding", key);
        NoteFailedWrite();
        return false;
    }
    if (sqlite3_step(mUpsert) != SQLITE_DONE) {
        LogFailure("writing", key);
        NoteFailedWrite();
        return false;
    }
    mValues.Put(key, std::move(value));
    NoteSaved();
    return true;
}

bool SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Upsert(key, std::string(value),
                  [value](sqlite3_stmt* s) { return BindText(s, 3, value); });
}

bool SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    return Upsert(key, value, [value](sqlite3_stmt* s) { return sqlite3_bind_int(s, 3, value); });
}

bool SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("Preference store: refused a non-finite value for \"" + std::string(key) +
                     "\"");
        NoteFailedWrite();
        return false;
    }
    return Upsert(key, value, [value](sqlite3_stmt* s) {
        return sqlite3_bind_double(s, 3, static_cast<double>(value));
    });
}

bool SqlitePreferenceStore::RunKeyStatement(sqlite3_stmt* statement, std::string_view key,
                                            const char* what) {
    if (BatchFailed()) return false;
    StatementUse use(statement);
    if (statement == mDelete && BindText(statement, 1, key) != SQLITE_OK) {
        LogFailure("binding", key);
        NoteFailedWrite();
        return false;
    }
    if (sqlite3_step(statement) != SQLITE_DONE) {
        LogFailure(what, key);
        NoteFailedWrite();
        return false;
    }
    if (statement == mDelete)
        mValues.Erase(key);
    else
        mValues.Clear();
    NoteSaved();
    return true;
}

bool SqlitePreferenceStore::DeleteKey(std::string_view key) {
    return RunKeyStatement(mDelete, key, "deleting");
}

bool SqlitePreferenceStore::DeleteAll() {
    return RunKeyStatement(mDeleteAll, "*", "deleting");
}

namespace {

bool Step(sqlite3_stmt* statement) {
    StatementUse use(statement);
    return sqlite3_step(statement) == SQLITE_DONE;
}

}  // namespace

bool SqlitePreferenceStore::BeginTransaction() {
    if (!Step(mBegin)) {
        LogFailure("starting a batch", "");
        return false;
    }
    mValues.StartUndo();
    return true;
}

bool SqlitePreferenceStore::CommitTransaction() {
    if (!Step(mCommit)) {
        LogFailure("committing a batch", "");
        return false;
    }
    mValues.Keep();
    saveStatus().Saved();
    return true;
}

// Also after a failed commit, which may leave the transaction open; the memory copy goes back
// with the disk.
void SqlitePreferenceStore::RollbackTransaction() {
    if (!sqlite3_get_autocommit(mDb) && !Step(mRollback)) LogFailure("rolling back a batch", "");
    mValues.Undo();
}

}  // namespace engine
