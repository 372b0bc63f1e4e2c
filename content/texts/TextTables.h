#pragma once

#include <filesystem>

namespace vd {

// The menu and GUI text tables of the tagged labels, read from content/texts at start-up.
class TextTables {
public:
    // Loads and checks both files and registers them as the data assets SceneTextTable names.
    // On any fault nothing is registered, every fault is logged, and false is returned (start-up
    // stops on it).
    static bool RegisterAll(const std::filesystem::path& folder);
    static bool RegisterAll();  // the default folder
};

}  // namespace vd
