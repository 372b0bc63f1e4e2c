/*
 * Folds nested Batch scopes into one transaction, using a depth counter and a failure flag kept in
 * the store.
 */
#include "engine/storage/PreferenceStore.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

PreferenceStore::Batch::Batch(PreferenceStore& store)
    : mStore(store), mExceptions(std::uncaught_exceptions()) {
    // Only the step from depth 0 to 1 starts a transaction and clears the old failure.
    if (mStore.mBatchDepth++ > 0) return;
    mStore.mBatchFailed = false;
    if (!mStore.BeginTransaction()) {
        Log::Error("Preference store: cannot start a batch; its writes are refused");
        mStore.mBatchFailed = true;
    }
}

// Compares counts instead of testing for zero, so a batch opened during unwinding can still be
// kept.
PreferenceStore::Batch::~Batch() {
    // Leaving by an exception means the group is incomplete.
    End(std::uncaught_exceptions() <= mExceptions);
}

bool PreferenceStore::Batch::Commit() {
    return End(true);
}

void PreferenceStore::Batch::Rollback() {
    End(false);
}

bool PreferenceStore::Batch::End(bool keep) {
    if (mEnded) return false;
    mEnded = true;
    if (!keep) mStore.mBatchFailed = true;
    // An inner scope stores nothing; a failure it leaves behind makes the outermost one roll back.
    if (--mStore.mBatchDepth > 0) return !mStore.mBatchFailed;
    if (!mStore.mBatchFailed && mStore.CommitTransaction()) return true;
    mStore.RollbackTransaction();
    mStore.mBatchFailed = false;
    return false;
}

}  // namespace engine
