/*
 * Holds typed values in a map and, between StartUndo and Keep or Undo, logs what each change
 * replaced. Every mutator must log before it touches the map.
 */
#include "engine/storage/PreferenceValues.h"

namespace engine {

const PreferenceValues::Value* PreferenceValues::Find(std::string_view key) const {
    auto it = mValues.find(key);
    return it == mValues.end() ? nullptr : &it->second;
}

// An empty optional records that the key did not exist, so Undo erases it.
void PreferenceValues::Remember(std::string_view key) {
    if (!mRecording) return;
    auto it = mValues.find(key);
    if (it == mValues.end())
        mUndo.emplace_back(std::string(key), std::nullopt);
    else
        mUndo.emplace_back(it->first, it->second);
}

void PreferenceValues::Put(std::string_view key, Value value) {
    Remember(key);
    auto it = mValues.find(key);
    if (it != mValues.end())
        it->second = std::move(value);
    else
        mValues.emplace(std::string(key), std::move(value));
}

void PreferenceValues::Erase(std::string_view key) {
    auto it = mValues.find(key);
    if (it == mValues.end()) return;
    Remember(key);
    mValues.erase(it);
}

void PreferenceValues::Clear() {
    // Values can be moved into the log because the map is emptied right after.
    if (mRecording)
        for (auto& [key, value] : mValues) mUndo.emplace_back(key, std::move(value));
    mValues.clear();
}

void PreferenceValues::StartUndo() {
    mUndo.clear();
    mRecording = true;
}

void PreferenceValues::Keep() {
    mUndo.clear();
    mRecording = false;
}

// Newest first, so a key changed twice ends at its value from before the first change.
void PreferenceValues::Undo() {
    mRecording = false;
    // With a at 1, then set to 2 and to 3, the log holds 1 and 2; walking it backwards writes 2
    // and then 1.
    for (auto it = mUndo.rbegin(); it != mUndo.rend(); ++it) {
        if (it->second)
            mValues.insert_or_assign(it->first, std::move(*it->second));
        else
            mValues.erase(it->first);
    }
    mUndo.clear();
}

}  // namespace engine
