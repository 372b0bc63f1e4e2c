#include "engine/storage/MemoryPreferenceStore.h"

#include <cmath>

namespace engine {

template <typename T>
std::optional<T> MemoryPreferenceStore::Find(std::string_view key) const {
    auto it = mValues.find(key);
    if (it == mValues.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return std::nullopt;
}

void MemoryPreferenceStore::Put(std::string_view key, Value value) {
    auto it = mValues.find(key);
    if (it != mValues.end())
        it->second = std::move(value);
    else
        mValues.emplace(std::string(key), std::move(value));
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return mValues.contains(key);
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
    Put(key, std::string(value));
    return true;
}

bool MemoryPreferenceStore::SetInt(std::string_view key, int value) {
    Put(key, value);
    return true;
}

bool MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) return false;
    Put(key, value);
    return true;
}

bool MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = mValues.find(key);
    if (it != mValues.end()) mValues.erase(it);
    return true;
}

bool MemoryPreferenceStore::DeleteAll() {
    mValues.clear();
    return true;
}

}  // namespace engine
