/*
 * Chooses the folder the game's data is read from and keeps that choice for the whole process. Use
 * ties the steps together: ThisProgram gathers the candidate places, Find picks one, FirstMissing
 * checks it against the built-in file list, and SetPath stores it. Find takes its environment
 * lookup as an argument, so the choice can be run with made-up places and variables. Until SetPath
 * is called, Path answers with the source tree's folder compiled in as VD_CONTENT_DIR.
 */
#include "content/ContentFolder.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace vd {
namespace {

namespace fs = std::filesystem;

// A function-local static is built on first use, so the folder can be asked for during the
// start-up of other static objects. An empty path means that none has been set.
fs::path& CurrentFolder() {
    static fs::path folder;
    return folder;
}

// A variable that is set but empty counts as unset, so clearing it in the shell is enough to
// return to the default search.
std::optional<std::string> ReadEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The error_code overload turns a missing or unreadable path into false instead of an exception.
bool IsFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// The path need not exist: lexically_normal works on the text alone, so "/opt/a/../b" becomes
// "/opt/b" without following links. If the working directory can't be read, the path comes back as
// given.
fs::path Absolute(const fs::path& path) {
    std::error_code ec;
    fs::path result = fs::absolute(path, ec);
    return ec ? path : result.lexically_normal();
}

// Whether `path` lies inside `folder`, both resolved through their links.
bool IsInside(const fs::path& path, const fs::path& folder) {
    if (path.empty() || folder.empty()) return false;
    std::error_code ec;
    // weakly_canonical resolves the part that exists and keeps the rest as text, so a missing tail
    // is no error.
    const fs::path p = fs::weakly_canonical(path, ec);
    if (ec) return false;
    fs::path f = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    // A trailing separator would leave an empty last element.
    if (!f.has_filename()) f = f.parent_path();
    // The comparison goes element by element, so "/src/build2/game" is not inside "/src/build"
    // although the text begins alike. A path equal to the folder counts as inside.
    return std::mismatch(f.begin(), f.end(), p.begin(), p.end()).first == f.end();
}

// Compares the identity of the folders on disk, so two spellings or a link to the same folder
// match. When either can't be examined the answer is false.
bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

std::vector<std::string> SplitList(std::string_view list) {
    std::vector<std::string> items;
    while (!list.empty()) {
        const auto cut = list.find('|');
        // Empty items are dropped: "a||b|" gives "a" and "b". Without a further separator, cut is
        // npos and substr takes all that is left.
        if (std::string_view item = list.substr(0, cut); !item.empty()) items.emplace_back(item);
        // This must come before remove_prefix, because npos + 1 wraps to 0 and the loop would
        // never get shorter.
        if (cut == std::string_view::npos) break;
        list.remove_prefix(cut + 1);
    }
    return items;
}

}  // namespace

ContentFolder::Places ContentFolder::ThisProgram(std::optional<std::string> flag) {
    Places places;
    places.flag = std::move(flag);
    std::error_code ec;
    // On failure the path stays empty, and Find then skips both the installed place and the build
    // tree.
    places.executable = fs::read_symlink("/proc/self/exe", ec);
    places.buildTree = VD_BUILD_TREE;
    places.sourceContent = VD_CONTENT_DIR;
    return places;
}

ContentFolder::Choice ContentFolder::Find(const Places& places) { return Find(places, ReadEnv); }

ContentFolder::Choice ContentFolder::Find(const Places& places, const EnvLookup& env) {
    Choice choice;
    // A folder asked for by name is the only one tried: falling back would hide the typo.
    auto named = [&](const std::string& value, const std::string& from) {
        // Made absolute first, so that the error shows the full path a relative name led to.
        const fs::path folder = Absolute(value);
        if (IsFolder(folder))
            choice.folder = folder;
        else
            choice.error = "the content folder " + Quoted(folder) + " (" + from + ") does not exist";
        return choice;
    };
    if (places.flag && !places.flag->empty()) return named(*places.flag, "--content-dir");
    if (auto value = env("VANTOR_DASH_CONTENT_DIR"); value && !value->empty())
        return named(*value, "VANTOR_DASH_CONTENT_DIR");

    std::vector<fs::path> looked;
    if (!places.executable.empty()) {
        // Two steps up from the program file give the prefix: "/opt/vd/bin/game" leads to
        // "/opt/vd/share/vantor-dash/content".
        const fs::path installed =
            (Absolute(places.executable).parent_path().parent_path() / "share" / "vantor-dash" / "content");
        if (IsFolder(installed)) {
            choice.folder = installed;
            return choice;
        }
        looked.push_back(installed);
    }
    // Only a program that was never installed reads the tree it was built from; an installed
    // copy whose content went missing must say so rather than read a checkout.
    if (IsInside(places.executable, places.buildTree)) {
        if (IsFolder(places.sourceContent)) {
            choice.folder = places.sourceContent;
            return choice;
        }
        looked.push_back(places.sourceContent);
    }
    choice.error = "no content folder found: looked in ";
    // Joins the places as "A", "A and B" or "A, B and C".
    for (std::size_t i = 0; i < looked.size(); ++i)
        choice.error += (i == 0 ? "" : i + 1 == looked.size() ? " and " : ", ") + Quoted(looked[i]);
    if (looked.empty()) choice.error += "no place (the program's own path is unknown)";
    choice.error += "; name one with --content-dir DIR or VANTOR_DASH_CONTENT_DIR";
    return choice;
}

const std::vector<std::string>& ContentFolder::NeededFiles() {
    static const std::vector<std::string> files = SplitList(VD_CONTENT_FILES);
    return files;
}

std::string ContentFolder::FirstMissing(const fs::path& folder, const std::vector<std::string>& needed) {
    // is_regular_file also turns down a folder that bears the file's name. The search ends at the
    // first miss, so the message stays one line.
    for (const std::string& file : needed) {
        std::error_code ec;
        if (!fs::is_regular_file(folder / file, ec))
            return "the content folder " + Quoted(folder) + " lacks " + file;
    }
    return {};
}

bool ContentFolder::Use(std::optional<std::string> flag, std::string& error) {
    const Choice choice = Find(ThisProgram(std::move(flag)));
    if (!choice.ok()) {
        error = choice.error;
        return false;
    }
    // Completeness is checked before SetPath, so a failed call leaves the folder already in use as
    // it was.
    if (std::string missing = FirstMissing(choice.folder, NeededFiles()); !missing.empty()) {
        error = missing;
        return false;
    }
    SetPath(choice.folder);
    return true;
}

fs::path ContentFolder::Path() {
    const fs::path& folder = CurrentFolder();
    return folder.empty() ? fs::path(VD_CONTENT_DIR) : folder;
}

// Setting an empty path brings back the source tree's folder, since Path takes empty as unset.
void ContentFolder::SetPath(const fs::path& folder) { CurrentFolder() = folder; }

bool ContentFolder::IsSourceTree() { return SameFolder(Path(), VD_CONTENT_DIR); }

}  // namespace vd
