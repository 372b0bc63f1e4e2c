#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/SaveStatus.h"

namespace engine {

// Typed key-value preferences. A key holds one value of one type; reading it as another type
// gives the default. Every Set is durable on its own: the game never flushes. Writes that belong
// together go in a Batch: they are stored all together or not at all.
class PreferenceStore {
public:
    // One group of writes, from BeginBatch to Commit (or the end of the scope). A scope opened
    // inside another joins it: only the outermost one stores. A write that fails inside, a
    // Rollback, or an exception leaving the scope undoes every write of the group, and the
    // writes after a failure are refused. The store must outlive the scope.
    class Batch {
    public:
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        // Ends the scope. True when the group is stored (an inner scope: nothing failed so far).
        bool Commit();
        // Ends the scope and undoes the whole group, outer scopes included.
        void Rollback();

    private:
        friend class PreferenceStore;
        explicit Batch(PreferenceStore& store);
        bool End(bool keep);

        PreferenceStore& mStore;
        int mExceptions;
        bool mEnded = false;
    };

    virtual ~PreferenceStore() = default;

    Batch BeginBatch() { return Batch(*this); }
    // Whether the writes reach the disk; a store kept in memory in place of an unusable file
    // carries the file's trouble.
    SaveStatus& saveStatus() { return mSaveStatus; }
    const SaveStatus& saveStatus() const { return mSaveStatus; }
    bool InBatch() const { return mBatchDepth > 0; }

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::optional<std::string> FindString(std::string_view key) const = 0;
    virtual std::optional<int> FindInt(std::string_view key) const = 0;
    virtual std::optional<float> FindFloat(std::string_view key) const = 0;

    // False when the value could not be stored; the previous value is then kept.
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual bool SetInt(std::string_view key, int value) = 0;
    virtual bool SetFloat(std::string_view key, float value) = 0;

    virtual bool DeleteKey(std::string_view key) = 0;
    virtual bool DeleteAll() = 0;

    std::string GetString(std::string_view key, std::string_view def = {}) const {
        auto v = FindString(key);
        return v ? *v : std::string(def);
    }
    int GetInt(std::string_view key, int def = 0) const { return FindInt(key).value_or(def); }
    float GetFloat(std::string_view key, float def = 0.0f) const {
        return FindFloat(key).value_or(def);
    }

protected:
    // The outermost batch's transaction. A store without transactions keeps the defaults: its
    // writes stay durable one by one.
    virtual bool BeginTransaction() { return true; }
    virtual bool CommitTransaction() { return true; }
    virtual void RollbackTransaction() {}

    // Backends call this when a write inside a batch failed; the batch then rolls back.
    void NoteFailedWrite() {
        if (InBatch()) mBatchFailed = true;
    }
    // True inside a batch that will roll back: further writes are refused.
    bool BatchFailed() const { return InBatch() && mBatchFailed; }

private:
    int mBatchDepth = 0;
    bool mBatchFailed = false;
    SaveStatus mSaveStatus;
};

// The process-wide store the game reads through. Until the application installs the SQLite
// store it is an in-memory one, which is what tests use.
class PlayerPrefs {
public:
    static PreferenceStore& Store();
    static void SetStore(std::unique_ptr<PreferenceStore> store);
};

}  // namespace engine
