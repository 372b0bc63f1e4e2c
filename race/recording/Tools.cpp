/*
 * Builds record names from known levels and cars, and turns a name into a path only if it could
 * have been built that way.
 */
#include "race/recording/Tools.h"

#include "engine/storage/DataFolder.h"
#include "profile/KnownNames.h"

namespace vd::Recording {

std::optional<std::string> Tools::RecordFileName(std::string_view level, std::string_view car, int raceMode) {
    if (!IsKnownLevelName(level) || !IsKnownCarName(car)) return std::nullopt;
    std::string name(level);
    name += '_';
    name += car;
    name += raceMode == 1 ? "_chge" : "_srvl";
    return name;
}

std::optional<std::filesystem::path> Tools::RecordPath(std::string_view fileName) {
    // Only names of the record form: a map, a catalogue car and the race kind.
    const auto first = fileName.find('_');
    // Searching from both ends lets a car name contain underscores: "A_b_c_srvl" splits into "A",
    // "b_c" and "srvl".
    const auto last = fileName.rfind('_');
    if (first == std::string_view::npos || last == first) return std::nullopt;
    const std::string_view kind = fileName.substr(last + 1);
    if (kind != "chge" && kind != "srvl") return std::nullopt;
    const auto rebuilt = RecordFileName(fileName.substr(0, first), fileName.substr(first + 1, last - first - 1),
                                        kind == "chge" ? 1 : 0);
    // Rebuilding sends both parts through the known-name checks before the text is used as a file
    // name.
    if (!rebuilt || *rebuilt != fileName) return std::nullopt;
    return engine::DataFolder::FileIn(fileName);
}

}  // namespace vd::Recording
