#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/PreferenceStore.h"

namespace vd::testing {

// An in-memory preference store whose whole content can be dumped and compared, and which can
// be told to refuse one particular write (a full disk, say).
class DumpStore final : public engine::PreferenceStore {
public:
    using Value = std::variant<std::string, int, float>;
    using Dump = std::map<std::string, Value, std::less<>>;

    const Dump& Contents() const { return mValues; }

    // The n-th write from now (1 = the next) fails and changes nothing; 0 = none fails.
    void RefuseWrite(int n) {
        mRefuse = n;
        mWrites = 0;
    }

    bool HasKey(std::string_view key) const override { return mValues.contains(key); }
    std::optional<std::string> FindString(std::string_view key) const override {
        return Find<std::string>(key);
    }
    std::optional<int> FindInt(std::string_view key) const override { return Find<int>(key); }
    std::optional<float> FindFloat(std::string_view key) const override {
        return Find<float>(key);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        return Put(key, std::string(value));
    }
    bool SetInt(std::string_view key, int value) override { return Put(key, value); }
    bool SetFloat(std::string_view key, float value) override { return Put(key, value); }
    bool DeleteKey(std::string_view key) override {
        if (auto it = mValues.find(key); it != mValues.end()) mValues.erase(it);
        return true;
    }
    bool DeleteAll() override {
        mValues.clear();
        return true;
    }

private:
    template <typename T>
    std::optional<T> Find(std::string_view key) const {
        auto it = mValues.find(key);
        if (it == mValues.end()) return std::nullopt;
        if (const T* value = std::get_if<T>(&it->second)) return *value;
        return std::nullopt;
    }
    bool Put(std::string_view key, Value value) {
        if (mRefuse > 0 && ++mWrites == mRefuse) return false;
        mValues.insert_or_assign(std::string(key), std::move(value));
        return true;
    }

    Dump mValues;
    int mRefuse = 0;
    int mWrites = 0;
};

// Keys whose values differ between two dumps (present in one only, or unequal).
inline std::vector<std::string> Differences(const DumpStore::Dump& a, const DumpStore::Dump& b) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : a) {
        auto other = b.find(key);
        if (other == b.end() || other->second != value) keys.push_back(key);
    }
    for (const auto& [key, value] : b)
        if (!a.contains(key)) keys.push_back(key);
    return keys;
}

}  // namespace vd::testing
