#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vd::Recording {

class Tools {
public:
    // Seconds of race clock between two samples.
    static constexpr float RECORD_INTERVAL = 0.16f;

    // "<level>_<car>_chge" for race mode 1, else "<level>_<car>_srvl"; nothing unless the level is
    // one of the three maps and the car one of the catalogue.
    static std::optional<std::string> RecordFileName(std::string_view level, std::string_view car, int raceMode);
    // The file of that name inside the data folder, or nothing when the name is not a record name
    // or no data folder is set.
    static std::optional<std::filesystem::path> RecordPath(std::string_view fileName);
};

}  // namespace vd::Recording
