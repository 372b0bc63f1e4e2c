#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The values of a preference store held in memory, with an undo log for the transaction in
// progress so a rolled-back batch leaves them as they were. Monostate is a key whose stored row
// is not a value we could have written: it exists, but reads as nothing.
class PreferenceValues {
public:
    using Value = std::variant<std::monostate, std::string, int, float>;

    const Value* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    std::size_t Size() const { return mValues.size(); }

    void Put(std::string_view key, Value value);
    void Erase(std::string_view key);
    void Clear();

    // Changes from here on are remembered until Keep (commit) or Undo (rollback).
    void StartUndo();
    void Keep();
    void Undo();

private:
    void Remember(std::string_view key);

    std::map<std::string, Value, std::less<>> mValues;
    bool mRecording = false;
    std::vector<std::pair<std::string, std::optional<Value>>> mUndo;
};

}  // namespace engine
