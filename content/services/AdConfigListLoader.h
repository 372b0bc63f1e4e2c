#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "services/ads/AdConfigList.h"

namespace vd {

// The ad-unit list, authored in content/services/AdConfigList.json:
//
//   {"adUnits": [{"adName": "Banner", "priority": 1, "adType": "Banner",
//                 "adUnitId": "desktop/banner", "position": "Bottom"}, ...]}
//
// One entry per unit in list order; "autoLoad", "position" (Top, Bottom, TopLeft, TopRight,
// BottomLeft, BottomRight, Center), "useCustomPosition" and "mrecCoordinates" ([x, y]) are
// optional. A name given twice is one unit (the later entry).
class AdConfigListLoader {
public:
    static constexpr std::string_view kFile = "AdConfigList.json";

    struct Result {
        AdConfigList list;
        std::vector<std::string> errors;  // "<file>: <field>: <what>"; the list is empty then
        bool ok() const { return errors.empty(); }
    };
    static Result Parse(std::string_view text, std::string_view fileName);
    static Result LoadFile(const std::filesystem::path& file);

    // Loads and checks the file and registers the list. On any fault nothing is registered,
    // every fault is logged and false is returned (start-up stops on it).
    static bool RegisterAll(const std::filesystem::path& folder);
    static bool RegisterAll();  // <content folder>/services
};

}  // namespace vd
