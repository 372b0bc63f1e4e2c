#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "server/store/Store.h"

struct sqlite3;

namespace vdserver {

// The store in one SQLite file, worked by a thread of its own so a slow disk never holds up
// the rooms. Statements take bound parameters only.
class SqliteStore : public Store {
public:
    // None, with the reason in `error`, when the file cannot be opened or set up.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file, std::string* error = nullptr);
    ~SqliteStore() override;

    void SignIn(const PublicKey& key, const std::string& name,
                std::function<void(std::optional<Account>)> done) override;
    void PostScore(const std::string& account, std::uint8_t board, std::int64_t value,
                   std::function<void(bool)> done) override;
    void ReadBoard(std::uint8_t board, std::uint16_t first, std::uint8_t count, const std::string& account,
                   std::function<void(std::optional<netproto::Board>)> done) override;
    void PutSave(const std::string& account, SavedGameRow save, std::function<void(bool)> done) override;
    void GetSave(const std::string& account,
                 std::function<void(std::optional<std::optional<SavedGameRow>>)> done) override;
    void RecordMatch(const MatchRecord& record, std::function<void(bool)> done) override;
    void Drain() override;
    void Finish() override;

private:
    explicit SqliteStore(sqlite3* db);
    // Runs `work` on the store's thread; its answer is handed to Drain.
    void Submit(std::function<std::function<void()>(sqlite3*)> work);
    void Work();

    sqlite3* mDb;
    std::mutex mMutex;
    std::condition_variable mWake, mIdle;
    std::deque<std::function<std::function<void()>(sqlite3*)>> mJobs;
    std::deque<std::function<void()>> mAnswers;
    std::size_t mBusy = 0;
    bool mStopping = false;
    std::thread mThread;
};

}  // namespace vdserver
