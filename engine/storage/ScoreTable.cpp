/*
 * Keeps scores through one SQLite connection, which Open creates together with the table and the
 * destructor closes. Post writes a single row per board and player, while Top and Find share a
 * SELECT head and ReadRow, so ranks are computed at read time and never stored. Each call prepares
 * its own local Statement, which is finalized before the connection can close.
 */
#include "engine/storage/ScoreTable.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 2000;

// Owns one prepared statement; a failed prepare leaves it null, so callers check Ok before
// binding. Finalizing null does nothing.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &mStatement, nullptr); }
    ~Statement() { sqlite3_finalize(mStatement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return mStatement != nullptr; }
    void Text(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need only live through this
        // call.
        sqlite3_bind_text(mStatement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void Int(int index, std::int64_t value) { sqlite3_bind_int64(mStatement, index, value); }
    int Step() { return sqlite3_step(mStatement); }
    std::string ColumnText(int index) const {
        const unsigned char* text = sqlite3_column_text(mStatement, index);
        return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    }
    std::int64_t ColumnInt(int index) const { return sqlite3_column_int64(mStatement, index); }

private:
    sqlite3_stmt* mStatement = nullptr;
};

// Rank is one more than the number of strictly greater values on the board: 90, 80, 80, 50 rank 1,
// 2, 2, 4. ReadRow takes the columns by position, so both must change together.
constexpr const char* kRowColumns =
    "SELECT (SELECT count(*) FROM leaderboards b WHERE b.board = a.board AND b.value > a.value) + 1, "
    "player, name, value FROM leaderboards a ";

ScoreTable::Row ReadRow(const Statement& s) {
    return {static_cast<int>(s.ColumnInt(0)), s.ColumnText(1), s.ColumnText(2), s.ColumnInt(3)};
}

}  // namespace

std::unique_ptr<ScoreTable> ScoreTable::Open(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    const std::string name = file.empty() ? std::string(":memory:") : file.string();
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        Log::Warning("Leaderboards: cannot open " + name + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
        // A failed open can still leave a handle to release; closing null is harmless.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    const char* schema =
        "CREATE TABLE IF NOT EXISTS leaderboards (board TEXT NOT NULL, player TEXT NOT NULL, name TEXT NOT NULL, "
        "value INTEGER NOT NULL, PRIMARY KEY (board, player))";
    if (sqlite3_exec(db, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Warning("Leaderboards: cannot create the table in " + name + ": " + sqlite3_errmsg(db));
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<ScoreTable>(new ScoreTable(db));
}

ScoreTable::~ScoreTable() { sqlite3_close(mDb); }

bool ScoreTable::Post(std::string_view board, std::string_view playerId, std::string_view playerName,
                      std::int64_t value) {
    // With 70 stored, posting 50 keeps 70 but still replaces the name and returns true.
    Statement s(mDb,
                "INSERT INTO leaderboards (board, player, name, value) VALUES (?1, ?2, ?3, ?4) "
                "ON CONFLICT (board, player) DO UPDATE SET value = max(value, excluded.value), name = excluded.name");
    if (!s.Ok()) return false;
    s.Text(1, board);
    s.Text(2, playerId);
    s.Text(3, playerName);
    s.Int(4, value);
    if (s.Step() == SQLITE_DONE) return true;
    Log::Warning(std::string("Leaderboards: a score was not kept: ") + sqlite3_errmsg(mDb));
    return false;
}

std::vector<ScoreTable::Row> ScoreTable::Top(std::string_view board, int count) const {
    std::vector<Row> rows;
    Statement s(mDb, (std::string(kRowColumns) + "WHERE board = ?1 ORDER BY value DESC, player LIMIT ?2").c_str());
    // SQLite takes a negative LIMIT as no limit, so -1 would otherwise return the whole board.
    if (!s.Ok() || count <= 0) return rows;
    s.Text(1, board);
    s.Int(2, count);
    while (s.Step() == SQLITE_ROW) rows.push_back(ReadRow(s));
    return rows;
}

std::optional<ScoreTable::Row> ScoreTable::Find(std::string_view board, std::string_view playerId) const {
    Statement s(mDb, (std::string(kRowColumns) + "WHERE board = ?1 AND player = ?2").c_str());
    if (!s.Ok()) return std::nullopt;
    s.Text(1, board);
    s.Text(2, playerId);
    // The primary key allows at most one match, so one step is enough.
    if (s.Step() == SQLITE_ROW) return ReadRow(s);
    return std::nullopt;
}

}  // namespace engine
