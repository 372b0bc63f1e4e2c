/*
 * Reads the achievement file into ZorvAchievement entries and hands them to AchievementSO only if
 * the whole file is free of faults. RegisterAll calls LoadFile, which reads the text and passes it
 * to Parse. Parse collects faults in one FieldReader and carries on past them, so a single run
 * reports as many as it can. The order of the entries matters, because an eSPECIAL entry ends the
 * walk that checks them.
 */
#include "content/achievements/AchievementList.h"

#include <array>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/ContentFolder.h"
#include "content/fields/FieldReader.h"
#include "engine/core/Log.h"
#include "localization/SceneTextTable.h"

namespace vd {

namespace {

// The ID "ACHIEVEMENT_PIECE_OF_CAKE" has a prefix of 12 characters, so its key is "PIECE_OF_CAKE".
// The characters of the prefix are not compared with anything here.
constexpr std::size_t kKeyPrefix = 12;  // the progress key is the ID less this many characters

constexpr std::array<std::pair<std::string_view, EACHIEVEMENTTYPE>, 4> kTypes{{
    {"eSPEED", EACHIEVEMENTTYPE::eSPEED},
    {"eOVERTAKE", EACHIEVEMENTTYPE::eOVERTAKE},
    {"eMETERS", EACHIEVEMENTTYPE::eMETERS},
    {"eSPECIAL", EACHIEVEMENTTYPE::eSPECIAL},
}};

// The position in this array is cast straight to EACHIEVEMENTINDEX, so the order must match the
// enum's. An entry inserted or moved on one side alone would give later names the wrong index. The
// spellings are those the data file has to use.
constexpr std::array<std::string_view, 17> kIndices{
    "ePEICE_OF_CAKE",        "eFAST_ENOUGH",      "eSPEEDY",
    "ePROFESSOR_OF_SPEED",   "eBENCHMARKER",      "eTRAFFIC_MONSTER",
    "eWHAT_ARE_YOU_TRYING_TO_PROVE", "eWELL_THAT_WAS_EASY", "eFAST_LEARNER",
    "eQUALIFIER",            "eELITE_MILLAGE",    "eIMPOSSIBLE_VETERAN",
    "eRED_OF_EXTRAVAGANZA",  "eWARM_CHOCOLATE",   "eNEED_SOME_LUBRICATION",
    "eCANNOT_DRIVE_WITHOUT_LICKING", "eECSTASY_OF_ADRENALINE"};

}  // namespace

AchievementList::Result AchievementList::Parse(std::string_view text, std::string_view fileName) {
    Result result;
    FieldReader r{std::string(fileName)};
    const Field root = r.Parse(text);
    r.OnlyKnown(root, {"achievements"});
    const Field list = r.Array(root, "achievements");
    // A list that could not be read is not also reported as empty.
    if (list && r.Size(list) == 0) r.Fault(list.path, "must hold at least one achievement");
    std::map<std::string, std::string> keyAt;  // progress key -> the entry that gave it
    bool specialSeen = false;
    for (std::size_t i = 0; i < r.Size(list); ++i) {
        const Field e = r.Element(list, i);
        if (!e.value->is_object()) {
            r.Fault(e.path, "must be an object");
            continue;
        }
        r.OnlyKnown(e, {"id", "index", "type", "threshold", "reward", "nameRow", "descriptionRow"});
        ZorvAchievement a;
        std::string type, index;
        if (r.String(e, "id", a.ID)) {
            // An ID of 12 characters or fewer would leave an empty key; 13 is the shortest
            // accepted and leaves a key of one character.
            if (a.ID.size() <= kKeyPrefix) {
                r.Fault(FaultList::Join(e.path, "id"),
                        "must be longer than " + std::to_string(kKeyPrefix) +
                            " characters (the progress key is what follows them)");
            } else {
                // emplace keeps the entry already stored, so on a clash it->second is the path of
                // the first entry that had this key. Two IDs that differ only in their first 12
                // characters clash as well.
                auto [it, fresh] = keyAt.emplace(a.ID.substr(kKeyPrefix), e.path);
                if (!fresh)
                    r.Fault(FaultList::Join(e.path, "id"),
                            "\"" + it->first + "\" after the first 12 characters is also " + it->second + "'s");
            }
        }
        if (r.String(e, "type", type)) {
            bool known = false;
            for (const auto& [name, value] : kTypes)
                if (name == type) {
                    a.AchievementType = value;
                    known = true;
                }
            if (!known) r.Fault(FaultList::Join(e.path, "type"), "must be eSPEED, eOVERTAKE, eMETERS or eSPECIAL");
        }
        // The name's place in kIndices is the enum value: "eSPEEDY" is third and becomes 2.
        if (r.String(e, "index", index)) {
            bool known = false;
            for (std::size_t k = 0; k < kIndices.size(); ++k)
                if (kIndices[k] == index) {
                    a.AchievementIndex = static_cast<EACHIEVEMENTINDEX>(k);
                    known = true;
                }
            if (!known) r.Fault(FaultList::Join(e.path, "index"), "is not an achievement index (ePEICE_OF_CAKE, ...)");
        }
        // The range is checked only when the value could be read, so a missing or mistyped field
        // isn't faulted a second time for its range.
        if (r.Float(e, "threshold", a.AchieveThreshold))
            r.NonNegative(FaultList::Join(e.path, "threshold"), a.AchieveThreshold);
        if (r.Int(e, "reward", a.Reward)) r.IntBetween(FaultList::Join(e.path, "reward"), a.Reward, 1, 1000000);
        // Rows count from 0, so the last valid one is kMenuRowCount - 1.
        if (r.Int(e, "nameRow", a.NameRow))
            r.IntBetween(FaultList::Join(e.path, "nameRow"), a.NameRow, 0, SceneTextTable::kMenuRowCount - 1);
        if (r.Int(e, "descriptionRow", a.DescriptionRow))
            r.IntBetween(FaultList::Join(e.path, "descriptionRow"), a.DescriptionRow, 0,
                         SceneTextTable::kMenuRowCount - 1);
        // The check walk stops at an unreached special entry, so nothing after one could be reached.
        if (specialSeen) r.Fault(e.path, "follows an eSPECIAL entry, which stops the check of every later entry");
        // Set after the test above, so the first eSPECIAL entry passes and anything behind it, a
        // second eSPECIAL included, is faulted.
        if (a.AchievementType == EACHIEVEMENTTYPE::eSPECIAL) specialSeen = true;
        // Entries with faults are added too; the list is cleared below if any fault was found.
        result.list.push_back(std::move(a));
    }
    result.errors = r.TakeFaults();
    // Keeps the rule that a Result holds either errors or a list, so a caller can't pick up
    // half-checked entries.
    if (!result.errors.empty()) result.list.clear();
    return result;
}

AchievementList::Result AchievementList::LoadFile(const std::filesystem::path& file) {
    Result result;
    std::string text;
    if (!ReadDataFile(file, text, result.errors)) return result;
    // Faults are prefixed with the bare file name, not the whole path.
    return Parse(text, file.filename().string());
}

bool AchievementList::RegisterAll(const std::filesystem::path& folder) {
    Result result = LoadFile(folder / std::string(kFile));
    // All faults are logged before the early return, and the list already registered is left
    // untouched when there are any.
    for (const auto& fault : result.errors) engine::Log::Error(fault);
    if (!result.ok()) return false;
    AchievementSO::SetList(std::move(result.list));
    return true;
}

bool AchievementList::RegisterAll() { return RegisterAll(ContentFolder::Path() / "achievements"); }

}  // namespace vd
