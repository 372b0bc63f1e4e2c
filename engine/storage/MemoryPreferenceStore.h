#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/storage/PreferenceStore.h"

namespace engine {

// Keeps preferences in memory for the life of the process. Tests use it, and the game falls
// back to it when no store file can be opened. Same rules as the file store: one typed value per
// key, and non-finite floats are refused.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    bool HasKey(std::string_view key) const override;
    std::optional<std::string> FindString(std::string_view key) const override;
    std::optional<int> FindInt(std::string_view key) const override;
    std::optional<float> FindFloat(std::string_view key) const override;

    bool SetString(std::string_view key, std::string_view value) override;
    bool SetInt(std::string_view key, int value) override;
    bool SetFloat(std::string_view key, float value) override;

    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;

    std::size_t Size() const { return mValues.size(); }

private:
    using Value = std::variant<std::string, int, float>;

    template <typename T>
    std::optional<T> Find(std::string_view key) const;
    void Put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> mValues;
};

}  // namespace engine
