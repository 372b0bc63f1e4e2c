#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The folder that holds the player's files: the preference store, records and the like.
class DataFolder {
public:
    // Reads one environment variable; nothing when it is unset.
    using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

    static constexpr std::size_t kMaxFileNameLength = 128;

    // First that is set and not empty: the --data-dir flag, $VANTOR_DASH_DATA_DIR,
    // $XDG_DATA_HOME/vantor-dash (only when absolute), $HOME/.local/share/vantor-dash.
    // Relative flag and variable values are made absolute against the working directory.
    static std::filesystem::path Resolve(std::optional<std::string> flagValue);
    static std::filesystem::path Resolve(std::optional<std::string> flagValue,
                                         const EnvLookup& env);

    // The process-wide folder; empty until SetPath succeeds.
    static std::filesystem::path Path();
    // Creates the folder when needed. False (and the current folder kept) when it cannot be
    // created or is not a folder.
    static bool SetPath(const std::filesystem::path& folder);

    // A path inside the data folder for a file name made from game data, or nothing when the
    // name could reach outside it or is not a plain name: empty, longer than
    // kMaxFileNameLength bytes, "/", "\", NUL or control characters, or a leading ".".
    // Also nothing while no folder is set.
    static std::optional<std::filesystem::path> FileIn(std::string_view fileName);
    static bool IsValidFileName(std::string_view fileName);
};

}  // namespace engine
