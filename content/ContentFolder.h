#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vd {

// Where the game's data files (cars, roads, texts, layouts, art) are read from. The first that
// applies: --content-dir, $VANTOR_DASH_CONTENT_DIR, share/vantor-dash/content of the prefix the
// program is installed in (../share/vantor-dash/content beside its bin folder), and last the
// source tree's content folder, only for a program run from the build tree it was built in.
class ContentFolder {
public:
    using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

    struct Places {
        std::optional<std::string> flag;     // --content-dir
        std::filesystem::path executable;    // the running program
        std::filesystem::path buildTree;     // the build tree the program was built in
        std::filesystem::path sourceContent; // that build's source content folder
    };

    struct Choice {
        std::filesystem::path folder;  // empty when there is none
        std::string error;             // one line when there is none, saying where it looked
        bool ok() const { return !folder.empty(); }
    };

    // The places of this program: its own path, and the build and source trees it was built from.
    static Places ThisProgram(std::optional<std::string> flag);
    static Choice Find(const Places& places);
    static Choice Find(const Places& places, const EnvLookup& env);

    // The files a complete content folder holds (paths relative to it, '/'-separated): every
    // data file of the source tree the program was built from.
    static const std::vector<std::string>& NeededFiles();
    // The first needed file the folder lacks, as one line naming the folder and the file; empty
    // when it has them all.
    static std::string FirstMissing(const std::filesystem::path& folder, const std::vector<std::string>& needed);

    // Finds, checks and uses the folder; false with the one-line reason when there is none or it
    // is incomplete.
    static bool Use(std::optional<std::string> flag, std::string& error);

    // The process-wide folder: the one set, else the source tree's (tests and benchmarks).
    static std::filesystem::path Path();
    static void SetPath(const std::filesystem::path& folder);
    // Whether the folder in use is the source tree's, whose generated files (such as the
    // rasterised art) stay in the build tree; an installed folder holds them beside their sources.
    static bool IsSourceTree();
};

}  // namespace vd
