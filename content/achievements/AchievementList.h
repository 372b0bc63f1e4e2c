#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "menus/achievements/ZorvAchievementManager.h"

namespace vd {

// The game's achievements, authored in content/achievements/Achievement.json:
//
//   {"achievements": [{"id": "ACHIEVEMENT_PIECE_OF_CAKE", "index": "ePEICE_OF_CAKE",
//                      "type": "eMETERS", "threshold": 500, "reward": 500,
//                      "nameRow": 137, "descriptionRow": 154}, ...]}
//
// The list is shown and checked in file order; names and descriptions are rows of the menu
// text table.
class AchievementList {
public:
    static constexpr std::string_view kFile = "Achievement.json";

    struct Result {
        std::vector<ZorvAchievement> list;
        std::vector<std::string> errors;  // "<file>: <field>: <what>"; the list is empty then
        bool ok() const { return errors.empty(); }
    };
    static Result Parse(std::string_view text, std::string_view fileName);
    static Result LoadFile(const std::filesystem::path& file);

    // Loads and checks the file and hands the list to AchievementSO. On any fault nothing is
    // handed over, every fault is logged, and false is returned (start-up stops on it).
    static bool RegisterAll(const std::filesystem::path& folder);
    static bool RegisterAll();  // <content folder>/achievements
};

}  // namespace vd
