/*
 * Implements the preference store on top of PreferenceValues, whose undo log serves as the
 * transaction. Reads go through Find and sets through Put, and the Batch scopes of the base class
 * call the three transaction methods.
 */
#include "engine/storage/MemoryPreferenceStore.h"

#include <cmath>

namespace engine {

// A missing key, a value of another type and a monostate entry all read as nothing. No conversion
// takes place: an int 3 read as a float gives nothing.
template <typename T>
std::optional<T> MemoryPreferenceStore::Find(std::string_view key) const {
    const PreferenceValues::Value* value = mValues.Find(key);
    if (!value) return std::nullopt;
    if (const T* typed = std::get_if<T>(value)) return *typed;
    return std::nullopt;
}

bool MemoryPreferenceStore::Put(std::string_view key, PreferenceValues::Value value) {
    // The batch will be rolled back anyway, so later writes are refused and not just undone.
    if (BatchFailed()) return false;
    mValues.Put(key, std::move(value));
    return true;
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return mValues.Contains(key);
}

std::optional<std::string> MemoryPreferenceStore::FindString(std::string_view key) const {
    return Find<std::string>(key);
}

std::optional<int> MemoryPreferenceStore::FindInt(std::string_view key) const {
    return Find<int>(key);
}

std::optional<float> MemoryPreferenceStore::FindFloat(std::string_view key) const {
    return Find<float>(key);
}

bool MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Put(key, std::string(value));
}

bool MemoryPreferenceStore::SetInt(std::string_view key, int value) {
    return Put(key, value);
}

bool MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        // Inside a batch this dooms the whole group; outside one it has no effect and only this
        // write is lost.
        NoteFailedWrite();
        return false;
    }
    return Put(key, value);
}

// Deleting an absent key still counts as success.
bool MemoryPreferenceStore::DeleteKey(std::string_view key) {
    if (BatchFailed()) return false;
    mValues.Erase(key);
    return true;
}

bool MemoryPreferenceStore::DeleteAll() {
    if (BatchFailed()) return false;
    mValues.Clear();
    return true;
}

bool MemoryPreferenceStore::BeginTransaction() {
    mValues.StartUndo();
    return true;
}

bool MemoryPreferenceStore::CommitTransaction() {
    mValues.Keep();
    return true;
}

void MemoryPreferenceStore::RollbackTransaction() {
    mValues.Undo();
}

}  // namespace engine
