#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine {

// Leaderboards kept locally: the best value of each player on each board, in a table of its own
// ("leaderboards") of a SQLite file, beside whatever else the file holds. Values only travel as
// bound parameters; each post is durable when it returns.
class ScoreTable {
public:
    struct Row {
        int rank = 0;  // 1 for the best; equal values share a rank
        std::string playerId;
        std::string playerName;
        std::int64_t value = 0;
    };

    // Opens the table in the file (created when missing), or in memory for an empty path. None
    // when the file cannot be opened or written.
    static std::unique_ptr<ScoreTable> Open(const std::filesystem::path& file);
    ~ScoreTable();
    ScoreTable(const ScoreTable&) = delete;
    ScoreTable& operator=(const ScoreTable&) = delete;

    // Keeps the value when it beats the player's best on the board (and the name as given).
    bool Post(std::string_view board, std::string_view playerId, std::string_view playerName, std::int64_t value);
    // The board's best rows, best first (ties by player id), at most `count`.
    std::vector<Row> Top(std::string_view board, int count) const;
    // The player's row on the board, or none before a first post.
    std::optional<Row> Find(std::string_view board, std::string_view playerId) const;

private:
    explicit ScoreTable(sqlite3* db) : mDb(db) {}
    sqlite3* mDb;
};

}  // namespace engine
