/*
 * Loads a save through SerializableDictionary's static calls and formats four of its values as
 * text; the reads depend on Deserialize having succeeded first.
 */
#include "services/gameservice/SavedGameSummary.h"

#include "profile/NumberText.h"
#include "profile/PlayerData.h"
#include "profile/SerializableDictionary.h"

namespace vd {
namespace {

// A missing value, or one that is neither an int nor a string, shows as "-" and does not fail the
// summary.
std::string SummaryText(std::string_view key) {
    const auto value = SerializableDictionary::GetValue(key);
    if (!value) return "-";
    if (const int* i = std::get_if<int>(&*value)) return NumberText::FormatInt(*i);
    if (const std::string* t = std::get_if<std::string>(&*value)) return *t;
    return "-";
}

}  // namespace

std::optional<std::vector<std::string>> SummarizeSavedGame(std::span<const std::uint8_t> bytes) {
    if (!SerializableDictionary::Deserialize(bytes)) return std::nullopt;
    return std::vector<std::string>{SummaryText(PlayerData::CASH), SummaryText(PlayerData::GOLD),
                                    NumberText::FormatInt(SerializableDictionary::GetOwnedVehicleCount()),
                                    SummaryText(PlayerData::SAVED_TO_CLOUD_DATE)};
}

}  // namespace vd
