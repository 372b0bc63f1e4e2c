#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/PreferenceValues.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Preferences in one SQLite file: a row per key, autocommit, WAL journal, full sync, so every
// Set is on disk when it returns (one that repeats the stored value writes nothing); a batch is
// one transaction. Keys and values only ever travel
// as bound parameters. The store is the file's only writer, so reads are served from a copy
// loaded at open, which changes only once the disk has taken the write.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Opens or creates the store file. Only a file whose content is not a store (not a
    // database, damaged pages, failed integrity check, another program's tables) is renamed
    // aside and a fresh one started. Returns nullptr when no store can be had there for now
    // (folder or file read-only, a full disk, a failing device, locked by another process), with
    // the trouble in `trouble` when given; the file then stays exactly where and as it is.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file,
                                                       SaveStatus::Trouble* trouble = nullptr);
    // The store the game runs on: the file's, or when it cannot be written a copy of its values
    // in memory (empty when even reading fails) that carries the trouble, so the player can be
    // told that progress is not being saved.
    static std::unique_ptr<PreferenceStore> OpenOrKeepInMemory(const std::filesystem::path& file);
    // The values of a store file read without writing anything beside it; nothing when the file
    // cannot be read as a store.
    static std::optional<PreferenceValues> ReadValues(const std::filesystem::path& file);

    // Where a broken store file goes: "<name>.corrupt-<yyyyMMddTHHmmssZ>" (UTC) beside it.
    static std::filesystem::path SetAsideName(const std::filesystem::path& file,
                                              std::chrono::system_clock::time_point when);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool HasKey(std::string_view key) const override;
    std::optional<std::string> FindString(std::string_view key) const override;
    std::optional<int> FindInt(std::string_view key) const override;
    std::optional<float> FindFloat(std::string_view key) const override;

    // Non-finite floats are refused: false, and the stored value stays.
    bool SetString(std::string_view key, std::string_view value) override;
    bool SetInt(std::string_view key, int value) override;
    bool SetFloat(std::string_view key, float value) override;

    // Deleting a missing key succeeds; false only when the file could not be written.
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;

    const std::filesystem::path& File() const { return mFile; }
    // Transactions committed since open (each single write is one, a batch is one). For tests.
    std::uint64_t CommitCount() const { return mCommits; }

protected:
    bool BeginTransaction() override;
    bool CommitTransaction() override;
    void RollbackTransaction() override;

private:
    SqlitePreferenceStore(sqlite3* db, std::filesystem::path file);
    bool PrepareStatements();
    bool LoadValues();
    template <typename Bind>
    bool Upsert(std::string_view key, PreferenceValues::Value value, Bind bindValue);
    bool RunKeyStatement(sqlite3_stmt* statement, std::string_view key, const char* what);
    // Logs a failed write and tells the save status why it failed.
    void LogFailure(const char* what, std::string_view key);
    void NoteSaved();

    sqlite3* mDb = nullptr;
    std::filesystem::path mFile;
    sqlite3_stmt* mSelect = nullptr;
    sqlite3_stmt* mUpsert = nullptr;
    sqlite3_stmt* mDelete = nullptr;
    sqlite3_stmt* mDeleteAll = nullptr;
    sqlite3_stmt* mBegin = nullptr;
    sqlite3_stmt* mCommit = nullptr;
    sqlite3_stmt* mRollback = nullptr;
    PreferenceValues mValues;
    std::uint64_t mCommits = 0;
};

}  // namespace engine
