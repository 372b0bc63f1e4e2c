#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Typed key-value preferences. A key holds one value of one type; reading it as another type
// gives the default. Every Set is durable on its own: the game never flushes.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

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
};

// The process-wide store the game reads through. Until the application installs the SQLite
// store it is an in-memory one, which is what tests use.
class PlayerPrefs {
public:
    static PreferenceStore& Store();
    static void SetStore(std::unique_ptr<PreferenceStore> store);
};

}  // namespace engine
