/*
 * Runs database work on one worker thread and hands the results back to the caller's thread. Each
 * public call packs copies of its arguments into a job for Submit; Work runs the jobs one at a
 * time, in order, and queues for each a closure holding the result and the callback. Those
 * closures run in Drain, so a result reaches its caller only through Drain or Finish. mMutex
 * guards both queues, mBusy and mStopping. The connection needs no lock: once the thread has
 * started, the worker alone uses it until the destructor has joined.
 */
#include "server/store/SqliteStore.h"

#include <sqlite3.h>
#include <sodium.h>

#include <cstdio>
#include <ctime>

#include "server/node/HexId.h"

namespace vdserver {
namespace {

constexpr const char* kSchema = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
CREATE TABLE IF NOT EXISTS accounts (
  id TEXT PRIMARY KEY, public_key BLOB NOT NULL UNIQUE, name TEXT NOT NULL, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS scores (
  board INTEGER NOT NULL, account TEXT NOT NULL REFERENCES accounts(id), value INTEGER NOT NULL,
  PRIMARY KEY (board, account));
CREATE TABLE IF NOT EXISTS saves (
  account TEXT PRIMARY KEY REFERENCES accounts(id), saved_at INTEGER NOT NULL, description TEXT NOT NULL,
  data BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS matches (
  room TEXT PRIMARY KEY, variant INTEGER NOT NULL, account_a TEXT NOT NULL, account_b TEXT NOT NULL,
  seed INTEGER, start_ms INTEGER, finish_time_a REAL, finish_time_b REAL, finish_ms_a INTEGER,
  finish_ms_b INTEGER, left_ms_a INTEGER, left_ms_b INTEGER, refusals_a INTEGER NOT NULL,
  refusals_b INTEGER NOT NULL, kicked_a INTEGER NOT NULL, kicked_b INTEGER NOT NULL, winner TEXT,
  ended_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS matches_winner ON matches(winner);
)sql";

// One prepared statement, finalised on every path.
class Statement {
public:
    // A failed prepare leaves mStatement null. Nothing is reported here: Step then returns
    // SQLITE_ERROR, so callers need only check the result of the step.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &mStatement, nullptr); }
    ~Statement() { sqlite3_finalize(mStatement); }
    // A copy would finalise the same handle twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return mStatement != nullptr; }
    // Parameters count from 1, as ?1 does, while the Column readers count from 0. SQLITE_TRANSIENT
    // makes SQLite copy the bytes, so the string may go away before Step.
    Statement& Text(int at, const std::string& text) {
        sqlite3_bind_text(mStatement, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Blob(int at, const void* data, std::size_t size) {
        // An empty vector may give a null pointer, which SQLite would bind as NULL and the NOT
        // NULL columns would refuse. The "" keeps it a blob of length zero.
        sqlite3_bind_blob(mStatement, at, size ? data : "", static_cast<int>(size), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Int(int at, std::int64_t value) {
        sqlite3_bind_int64(mStatement, at, value);
        return *this;
    }
    Statement& Real(int at, double value) {
        sqlite3_bind_double(mStatement, at, value);
        return *this;
    }
    Statement& Null(int at) {
        sqlite3_bind_null(mStatement, at);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int Step() { return mStatement ? sqlite3_step(mStatement) : SQLITE_ERROR; }
    std::string ColumnText(int at) const {
        const auto* text = sqlite3_column_text(mStatement, at);
        // The length is asked for after the text, so it counts the bytes of the UTF-8 form; text
        // with embedded zeros stays whole. NULL reads as an empty string.
        return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(mStatement, at))) : std::string();
    }
    std::int64_t ColumnInt(int at) const { return sqlite3_column_int64(mStatement, at); }
    std::vector<std::uint8_t> ColumnBlob(int at) const {
        const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(mStatement, at));
        return data ? std::vector<std::uint8_t>(data, data + sqlite3_column_bytes(mStatement, at))
                    : std::vector<std::uint8_t>();
    }

private:
    sqlite3_stmt* mStatement = nullptr;
};

// Binds NULL for a missing value, so "did not happen" stays distinct from a stored 0. Floating
// types go in as REAL, everything else as a 64-bit integer.
template <typename T>
void Optional(Statement& s, int at, const std::optional<T>& value) {
    if (!value) {
        s.Null(at);
    } else if constexpr (std::is_floating_point_v<T>) {
        s.Real(at, *value);
    } else {
        s.Int(at, static_cast<std::int64_t>(*value));
    }
}

// The rows of one board, ranked: the best value first, ties by account id, so every reader
// sees one order. The multiplayer board counts the duels each account won.
constexpr const char* kRanked = R"sql(
WITH b(account, value) AS (
  SELECT account, value FROM scores WHERE board = ?1 AND ?1 <> 3
  UNION ALL
  SELECT winner, COUNT(*) FROM matches WHERE ?1 = 3 AND winner IS NOT NULL GROUP BY winner),
r AS (SELECT b.account, a.name, b.value, ROW_NUMBER() OVER (ORDER BY b.value DESC, b.account) AS rank
      FROM b JOIN accounts a ON a.id = b.account)
)sql";

// The randomness comes from libsodium, which Open has started before any job can run.
std::string NewAccountId() {
    return HexId([](std::uint8_t* out, std::size_t n) { randombytes_buf(out, n); }, netproto::kIdBytes);
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& file, std::string* error) {
    if (sodium_init() < 0) {
        if (error) *error = "libsodium cannot start";
        return nullptr;
    }
    sqlite3* db = nullptr;
    // NOMUTEX turns off SQLite's own locking of the connection, which holds only while no two
    // threads use it at once. Every job must therefore go through Submit.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        if (error) *error = std::string("cannot open ") + file.string() + ": " + sqlite3_errmsg(db);
        // SQLite usually hands out a handle even when opening fails; it carries the error message
        // and still has to be closed, in that order.
        sqlite3_close(db);
        return nullptr;
    }
    // Waits up to 5000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db, 5000);
    char* message = nullptr;
    // Every statement in the schema tolerates a second run, so a new file and an existing one take
    // the same path. It runs before the worker exists, on the caller's thread.
    if (sqlite3_exec(db, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
        if (error) *error = std::string("cannot set up ") + file.string() + ": " + (message ? message : "?");
        sqlite3_free(message);
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<SqliteStore>(new SqliteStore(db));
}

// mThread is the last member declared, so the mutex, the conditions and the queues are built
// before Work can touch them. Keep it last.
SqliteStore::SqliteStore(sqlite3* db) : mDb(db), mThread([this] { Work(); }) {}

// Jobs already queued are still run, since Work leaves only when the queue is empty. Answers
// nobody drained are dropped without calling their callbacks; call Finish first when they matter.
SqliteStore::~SqliteStore() {
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mWake.notify_all();
    mThread.join();
    sqlite3_close(mDb);
}

void SqliteStore::Submit(std::function<std::function<void()>(sqlite3*)> work) {
    {
        std::lock_guard lock(mMutex);
        mJobs.push_back(std::move(work));
        // Counts calls not yet drained, not just those waiting to run: Work leaves it alone and
        // Drain lowers it.
        ++mBusy;
    }
    mWake.notify_one();
}

void SqliteStore::Work() {
    for (;;) {
        std::function<std::function<void()>(sqlite3*)> job;
        {
            std::unique_lock lock(mMutex);
            mWake.wait(lock, [this] { return mStopping || !mJobs.empty(); });
            // Woken with nothing to do means stopping. Testing the queue rather than mStopping is
            // what lets the remaining jobs finish.
            if (mJobs.empty()) return;
            job = std::move(mJobs.front());
            mJobs.pop_front();
        }
        // Runs without the lock, so callers can submit and drain while the disk is slow.
        auto answer = job(mDb);
        {
            std::lock_guard lock(mMutex);
            mAnswers.push_back(std::move(answer));
        }
        mIdle.notify_all();
    }
}

// Takes all ready answers in one swap and runs them after the lock is released, because a callback
// may call the store again and Submit takes the same mutex. Answers run in the order the calls
// were made.
void SqliteStore::Drain() {
    std::deque<std::function<void()>> answers;
    {
        std::lock_guard lock(mMutex);
        answers.swap(mAnswers);
        mBusy -= answers.size();
    }
    for (auto& answer : answers)
        if (answer) answer();
}

void SqliteStore::Finish() {
    for (;;) {
        {
            std::unique_lock lock(mMutex);
            // Equal counts mean that no job is waiting or running. With three calls made and one
            // answered, 1 is not 3 and it waits; at 3 and 3 it drains. Callbacks may have
            // submitted more by then, so the loop checks again and ends only when mBusy is 0.
            mIdle.wait(lock, [this] { return mAnswers.size() == mBusy; });
            if (mBusy == 0) return;
        }
        Drain();
    }
}

// Looks the key up and either renames the account or inserts a new one. Both steps sit in one job,
// so no other job of this store can come between the lookup and the insert.
void SqliteStore::SignIn(const PublicKey& key, const std::string& name,
                         std::function<void(std::optional<Account>)> done) {
    Submit([key, name, done = std::move(done)](sqlite3* db) -> std::function<void()> {
        std::optional<Account> account;
        Statement find(db, "SELECT id FROM accounts WHERE public_key = ?1");
        find.Blob(1, key.data(), key.size());
        if (find.Step() == SQLITE_ROW) {
            account = Account{find.ColumnText(0), name, false};
            Statement rename(db, "UPDATE accounts SET name = ?2 WHERE id = ?1");
            rename.Text(1, account->id).Text(2, name);
            // A rename that fails makes the whole sign-in fail, so the caller is not given a name
            // the table does not hold.
            if (rename.Step() != SQLITE_DONE) account.reset();
        } else {
            // A fresh id; a clash with an existing one (2^-64 a try) is retried.
            for (int attempt = 0; attempt < 4 && !account; ++attempt) {
                // Each attempt prepares a new statement and draws a new id. Any failed insert
                // counts as an attempt, not just an id clash; after four the answer is none.
                Statement insert(db, "INSERT INTO accounts (id, public_key, name, created) VALUES (?1, ?2, ?3, ?4)");
                const std::string id = NewAccountId();
                insert.Text(1, id).Blob(2, key.data(), key.size()).Text(3, name).Int(4, std::time(nullptr));
                if (insert.Step() == SQLITE_DONE) account = Account{id, name, true};
            }
        }
        return [done, account] { done(account); };
    });
}

void SqliteStore::PostScore(const std::string& account, std::uint8_t board, std::int64_t value,
                            std::function<void(bool)> done) {
    // Captures by value, since the job runs after the caller's references may have gone.
    Submit([=](sqlite3* db) -> std::function<void()> {
        // The conflict clause keeps the higher value: with 120 stored, a post of 90 leaves 120.
        // That still counts as stored, so the callback gets true.
        Statement upsert(db,
                         "INSERT INTO scores (board, account, value) VALUES (?1, ?2, ?3) "
                         "ON CONFLICT (board, account) DO UPDATE SET value = max(value, excluded.value)");
        upsert.Int(1, board).Text(2, account).Int(3, value);
        const bool ok = upsert.Step() == SQLITE_DONE;
        return [done, ok] {
            if (done) done(ok);
        };
    });
}

// Runs three queries over the same ranking: the page, the asker's own row and the number of ranked
// accounts.
void SqliteStore::ReadBoard(std::uint8_t board, std::uint16_t first, std::uint8_t count, const std::string& account,
                            std::function<void(std::optional<netproto::Board>)> done) {
    Submit([=](sqlite3* db) -> std::function<void()> {
        std::optional<netproto::Board> page = netproto::Board{board, 0, {}, std::nullopt};
        const std::string ranked = kRanked;
        // `first` is the number of ranks to skip: first 10 and count 5 give ranks 11 to 15. A page
        // past the end is empty, which is not a failure.
        Statement rows(db, (ranked + "SELECT rank, name, value, account FROM r WHERE rank > ?2 ORDER BY rank LIMIT ?3").c_str());
        rows.Int(1, board).Int(2, first).Int(3, count);
        int step;
        while ((step = rows.Step()) == SQLITE_ROW) {
            page->rows.push_back({static_cast<std::uint32_t>(rows.ColumnInt(0)), rows.ColumnText(1), rows.ColumnInt(2),
                                  rows.ColumnText(3) == account});
        }
        // A loop that ends on anything but SQLITE_DONE was cut short, so the partial page is
        // thrown away and the caller gets none.
        if (step != SQLITE_DONE) page.reset();
        Statement own(db, (ranked + "SELECT rank, name, value, (SELECT COUNT(*) FROM r) FROM r WHERE account = ?2").c_str());
        own.Int(1, board).Text(2, account);
        // An account without a row on this board leaves `own` empty. The row is looked up apart
        // from the page, so it is there even when its rank lies outside it.
        if (page && (step = own.Step()) == SQLITE_ROW)
            page->own = netproto::BoardRow{static_cast<std::uint32_t>(own.ColumnInt(0)), own.ColumnText(1),
                                           own.ColumnInt(2), true};
        Statement total(db, (ranked + "SELECT COUNT(*) FROM r").c_str());
        total.Int(1, board);
        if (page && total.Step() == SQLITE_ROW) page->total = static_cast<std::uint32_t>(total.ColumnInt(0));
        return [done, page] { done(page); };
    });
}

void SqliteStore::PutSave(const std::string& account, SavedGameRow save, std::function<void(bool)> done) {
    Submit([account, save = std::move(save), done = std::move(done)](sqlite3* db) -> std::function<void()> {
        // One save per account: a second put replaces the time, the description and the data
        // together.
        Statement upsert(db,
                         "INSERT INTO saves (account, saved_at, description, data) VALUES (?1, ?2, ?3, ?4) "
                         "ON CONFLICT (account) DO UPDATE SET saved_at = excluded.saved_at, "
                         "description = excluded.description, data = excluded.data");
        upsert.Text(1, account).Int(2, save.savedAtUnix).Text(3, save.description).Blob(4, save.data.data(), save.data.size());
        const bool ok = upsert.Step() == SQLITE_DONE;
        return [done, ok] { done(ok); };
    });
}

void SqliteStore::GetSave(const std::string& account,
                          std::function<void(std::optional<std::optional<SavedGameRow>>)> done) {
    Submit([account, done = std::move(done)](sqlite3* db) -> std::function<void()> {
        // Stays empty unless the step gives a clear result. A row fills both levels, SQLITE_DONE
        // sets the outer one around an empty inner one (no save yet), and an error leaves the
        // outer one empty.
        std::optional<std::optional<SavedGameRow>> result;
        Statement read(db, "SELECT saved_at, description, data FROM saves WHERE account = ?1");
        read.Text(1, account);
        const int step = read.Step();
        if (step == SQLITE_ROW)
            result = SavedGameRow{read.ColumnInt(0), read.ColumnText(1), read.ColumnBlob(2)};
        else if (step == SQLITE_DONE)
            result = std::optional<SavedGameRow>{};
        return [done, result = std::move(result)] { done(result); };
    });
}

void SqliteStore::RecordMatch(const MatchRecord& record, std::function<void(bool)> done) {
    Submit([record, done = std::move(done)](sqlite3* db) -> std::function<void()> {
        // The room is the primary key, so recording the same room id again replaces the earlier
        // row. A duel that must be kept beside another needs its own id.
        Statement insert(db,
                         "INSERT OR REPLACE INTO matches (room, variant, account_a, account_b, seed, start_ms, "
                         "finish_time_a, finish_time_b, finish_ms_a, finish_ms_b, left_ms_a, left_ms_b, refusals_a, "
                         "refusals_b, kicked_a, kicked_b, winner, ended_at) VALUES "
                         "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18)");
        insert.Text(1, record.room).Int(2, record.variant).Text(3, record.accounts[0]).Text(4, record.accounts[1]);
        Optional(insert, 5, record.seed);
        Optional(insert, 6, record.startMs);
        Optional(insert, 7, record.finishTime[0]);
        Optional(insert, 8, record.finishTime[1]);
        Optional(insert, 9, record.finishMs[0]);
        Optional(insert, 10, record.finishMs[1]);
        Optional(insert, 11, record.leftMs[0]);
        Optional(insert, 12, record.leftMs[1]);
        insert.Int(13, record.refusals[0]).Int(14, record.refusals[1]).Int(15, record.kicked[0]).Int(16, record.kicked[1]);
        // Turns the winning seat into an account id, which is what the multiplayer board groups
        // by: seat 1 stores accounts[1]. Without a winner the column is NULL and the board query
        // passes the row over.
        if (record.winner) insert.Text(17, record.accounts[static_cast<std::size_t>(*record.winner)]);
        else insert.Null(17);
        insert.Int(18, record.endedAtUnix);
        const bool ok = insert.Step() == SQLITE_DONE;
        return [done, ok] {
            if (done) done(ok);
        };
    });
}

}  // namespace vdserver
