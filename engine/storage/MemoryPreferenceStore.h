#pragma once

#include <utility>

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/PreferenceValues.h"

namespace engine {

// Keeps preferences in memory for the life of the process. Tests use it, and the game falls
// back to it when no store file can be opened. Same rules as the file store: one typed value per
// key, non-finite floats are refused, and a batch is stored whole or not at all.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    MemoryPreferenceStore() = default;
    // Starts from these values (a copy of a store file that cannot be written).
    explicit MemoryPreferenceStore(PreferenceValues values) : mValues(std::move(values)) {}

    bool HasKey(std::string_view key) const override;
    std::optional<std::string> FindString(std::string_view key) const override;
    std::optional<int> FindInt(std::string_view key) const override;
    std::optional<float> FindFloat(std::string_view key) const override;

    bool SetString(std::string_view key, std::string_view value) override;
    bool SetInt(std::string_view key, int value) override;
    bool SetFloat(std::string_view key, float value) override;

    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;

    std::size_t Size() const { return mValues.Size(); }

protected:
    bool BeginTransaction() override;
    bool CommitTransaction() override;
    void RollbackTransaction() override;

private:
    template <typename T>
    std::optional<T> Find(std::string_view key) const;
    bool Put(std::string_view key, PreferenceValues::Value value);

    PreferenceValues mValues;
};

}  // namespace engine
