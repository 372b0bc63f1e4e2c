/*
 * Checks that the shipped achievement list loads and that faulty input is refused with a message
 * naming the spot. The shipped file goes through LoadFile, while small JSON texts go through
 * Parse, each wrong in one way. Both return a list together with errors, and the tests rely on the
 * list being empty when there are errors. The last test covers a folder that doesn't exist.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/achievements/AchievementList.h"
#include "localization/SceneTextTable.h"

namespace vd {
namespace {

// Builds a list of one valid entry and puts the given text after its last field, inside the same
// object. The text must therefore start with a comma, as in the "extra" case, and is then the only
// thing wrong.
std::string One(const std::string& fields) {
    return R"({"achievements": [{"id": "ACHIEVEMENT_FIRST", "index": "eSPEEDY", "type": "eSPEED",
               "threshold": 100, "reward": 500, "nameRow": 137, "descriptionRow": 154)" +
           fields + "}]}";
}

TEST(AchievementList, TheShippedListLoadsWithOneKeyPerAchievementAndRowsOfTheMenuTable) {
    const auto result = AchievementList::LoadFile(std::filesystem::path(VD_CONTENT_DIR) / "achievements" /
                                                  std::string(AchievementList::kFile));
    // The message is evaluated only when the check fails, so errors.front() isn't called on the
    // empty list of a good load.
    ASSERT_TRUE(result.ok()) << result.errors.front();
    // An exact count: adding or removing a shipped achievement means changing it here.
    ASSERT_EQ(result.list.size(), 17u);
    std::set<std::string> keys;
    for (const auto& a : result.list) {
        // Cuts the 12 characters of "ACHIEVEMENT_", so ACHIEVEMENT_FIRST leaves FIRST. A set keeps
        // equal keys once, so two alike would make it smaller than the list, which the size check
        // below catches.
        keys.insert(a.ID.substr(12));
        EXPECT_NE(a.AchievementType, EACHIEVEMENTTYPE::eSPECIAL) << a.ID;  // it would stop every check
        EXPECT_GT(a.Reward, 0);
    }
    EXPECT_EQ(keys.size(), result.list.size());
    // Pins the file's order as well, since this entry has to stay first.
    EXPECT_EQ(result.list.front().AchievementIndex, EACHIEVEMENTINDEX::ePEICE_OF_CAKE);
}

TEST(AchievementList, AFaultNamesTheFileAndTheFieldAndNothingIsHandedOver) {
    // The fault is the beginning of the expected message, not all of it. It can stop before a part
    // that may change, such as the upper limit after "must lie in [0, ".
    struct Case {
        std::string text;
        std::string fault;
    };
    const std::string f = "Achievement.json: achievements[0].";
    // Limits are tried at the first value outside them: a reward of 0, a threshold of -1, and a
    // row equal to kMenuRowCount, one past the last. In the shared key case "TROPHY______" is also
    // 12 characters long, so both IDs leave SAME, and the fault is laid on the second entry, index
    // 1.
    for (const Case& c : {
             Case{R"({"achievements": []})", "Achievement.json: achievements: must hold at least one"},
             Case{One(R"(, "extra": 1)"), f + "extra: unknown field"},
             Case{R"({"achievements": [{"id": "ACHIEVEMENT_", "index": "eSPEEDY", "type": "eSPEED",
                  "threshold": 1, "reward": 1, "nameRow": 1, "descriptionRow": 1}]})",
                  f + "id: must be longer than 12 characters"},
             Case{R"({"achievements": [{"id": "ACHIEVEMENT_X", "index": "eSPEEDY", "type": "eFAST",
                  "threshold": 1, "reward": 1, "nameRow": 1, "descriptionRow": 1}]})",
                  f + "type: must be eSPEED"},
             Case{R"({"achievements": [{"id": "ACHIEVEMENT_X", "index": "eSLOW", "type": "eSPEED",
                  "threshold": 1, "reward": 1, "nameRow": 1, "descriptionRow": 1}]})",
                  f + "index: is not an achievement index"},
             Case{R"({"achievements": [{"id": "ACHIEVEMENT_X", "index": "eSPEEDY", "type": "eSPEED",
                  "threshold": -1, "reward": 1, "nameRow": 1, "descriptionRow": 1}]})",
                  f + "threshold: must not be negative"},
             Case{R"({"achievements": [{"id": "ACHIEVEMENT_X", "index": "eSPEEDY", "type": "eSPEED",
                  "threshold": 1, "reward": 0, "nameRow": 1, "descriptionRow": 1}]})",
                  f + "reward: must lie in [1, 1000000]"},
             Case{R"({"achievements": [{"id": "ACHIEVEMENT_X", "index": "eSPEEDY", "type": "eSPEED",
                  "threshold": 1, "reward": 1, "nameRow": 1, "descriptionRow": )" +
                      std::to_string(SceneTextTable::kMenuRowCount) + "}]}",
                  f + "descriptionRow: must lie in [0, "},
             Case{R"({"achievements": [{"id": "ACHIEVEMENT_X", "index": "eSPEEDY", "type": "eSPEED",
                  "threshold": 1, "reward": 1, "nameRow": 1}]})",
                  f + "descriptionRow"},
             // Two IDs alike after their first 12 characters would share one progress key.
             Case{R"({"achievements": [
                  {"id": "ACHIEVEMENT_SAME", "index": "eSPEEDY", "type": "eSPEED", "threshold": 1, "reward": 1,
                   "nameRow": 1, "descriptionRow": 1},
                  {"id": "TROPHY______SAME", "index": "eSPEEDY", "type": "eSPEED", "threshold": 2, "reward": 1,
                   "nameRow": 1, "descriptionRow": 1}]})",
                  "Achievement.json: achievements[1].id: \"SAME\" after the first 12 characters"},
             Case{R"({"achievements": [
                  {"id": "ACHIEVEMENT_SPECIAL", "index": "eSPEEDY", "type": "eSPECIAL", "threshold": 0, "reward": 1,
                   "nameRow": 1, "descriptionRow": 1},
                  {"id": "ACHIEVEMENT_LATER", "index": "eSPEEDY", "type": "eSPEED", "threshold": 2, "reward": 1,
                   "nameRow": 1, "descriptionRow": 1}]})",
                  "Achievement.json: achievements[1]: follows an eSPECIAL entry"},
         }) {
        const auto result = AchievementList::Parse(c.text, "Achievement.json");
        ASSERT_FALSE(result.ok()) << c.fault;
        // One fault empties the whole list. The last two cases show it best, as their fault is
        // reported at the second entry, after one was already read.
        EXPECT_TRUE(result.list.empty());
        bool found = false;
        // rfind with position 0 matches only at the start of the message. One matching error is
        // enough, so a text may raise others too.
        for (const auto& e : result.errors) found = found || e.rfind(c.fault, 0) == 0;
        EXPECT_TRUE(found) << c.fault << "\n  got: " << result.errors.front();
    }
}

// Goes through RegisterAll, which reports the failure by returning false instead of handing back a
// list of errors.
TEST(AchievementList, AMissingFileIsAFault) {
    EXPECT_FALSE(AchievementList::RegisterAll(std::filesystem::path(VD_CONTENT_DIR) / "no-such-folder"));
}

}  // namespace
}  // namespace vd
