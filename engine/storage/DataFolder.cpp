/*
 * Chooses, creates and remembers the folder for the player's files, and turns plain file names
 * into paths inside it. Resolve only computes a candidate; SetPath must accept a folder before
 * FileIn returns anything.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "vantor-dash";

fs::path& CurrentFolder() {
    static fs::path folder;
    return folder;
}

std::optional<std::string> ReadEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

// Treats a variable set to the empty string like an unset one, so the search in Resolve moves on.
std::optional<std::string> NonEmpty(std::optional<std::string> value) {
    if (value && value->empty()) return std::nullopt;
    return value;
}

// The path need not exist. If the working directory cannot be found, the path comes back
// unchanged.
fs::path MakeAbsolute(const fs::path& path) {
    std::error_code ec;
    fs::path result = fs::absolute(path, ec);
    return ec ? path : result;
}

}  // namespace

fs::path DataFolder::Resolve(std::optional<std::string> flagValue) {
    return Resolve(std::move(flagValue), ReadEnv);
}

// The flag and VANTOR_DASH_DATA_DIR name the folder itself, while the later choices get
// kFolderName appended. With an empty flag, the variable set to "saves" and /tmp as working
// directory, the result is /tmp/saves.
fs::path DataFolder::Resolve(std::optional<std::string> flagValue, const EnvLookup& env) {
    if (auto flag = NonEmpty(std::move(flagValue))) return MakeAbsolute(*flag);
    if (auto dir = NonEmpty(env("VANTOR_DASH_DATA_DIR"))) return MakeAbsolute(*dir);
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
    if (auto xdg = NonEmpty(env("XDG_DATA_HOME")); xdg && fs::path(*xdg).is_absolute())
        return fs::path(*xdg) / kFolderName;
    if (auto home = NonEmpty(env("HOME")))
        return fs::path(*home) / ".local" / "share" / kFolderName;
    Log::Warning("Data folder: HOME is not set; using ./vantor-dash");
    return MakeAbsolute(kFolderName);
}

fs::path DataFolder::Path() {
    return CurrentFolder();
}

bool DataFolder::SetPath(const fs::path& folder) {
    if (folder.empty()) return false;
    fs::path target = MakeAbsolute(folder);
    std::error_code ec;
    fs::create_directories(target, ec);
    // The second test catches a path that exists but is not a folder.
    if (ec || !fs::is_directory(target, ec)) {
        Log::Error("Data folder " + target.string() + " cannot be used" +
                   (ec ? ": " + ec.message() : std::string(": not a folder")));
        return false;
    }
    // Assigned last, so a failed call keeps the earlier folder.
    CurrentFolder() = target;
    return true;
}

bool DataFolder::IsValidFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxFileNameLength) return false;
    // Also covers "." and "..", and keeps hidden files (ours or the player's) out of reach.
    if (name.front() == '.') return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and
        // count as control characters, refusing UTF-8 names.
        auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
        // C1 controls, U+0080..U+009F, in their UTF-8 form.
        if (c == 0xc2 && i + 1 < name.size()) {
            // For example C2 85 is refused, while C2 A0 passes.
            auto next = static_cast<unsigned char>(name[i + 1]);
            if (next >= 0x80 && next <= 0x9f) return false;
        }
    }
    return true;
}

std::optional<fs::path> DataFolder::FileIn(std::string_view fileName) {
    const fs::path& folder = CurrentFolder();
    if (folder.empty() || !IsValidFileName(fileName)) return std::nullopt;
    return folder / fs::path(std::string(fileName));
}

}  // namespace engine
