// The goal, reward and bonus lines of a career level, for the level list and the race.

#include <cmath>

#include "core/helpers/DisplayCulture.h"
#include "localization/LocalizedTexts.h"
#include "profile/CarrierInfo.h"
#include "profile/Config.h"
#include "profile/NumberText.h"
#include "profile/PlayerData.h"

namespace vd {

// Gives at most one decimal in the player's number format and drops the zeros that carry no
// information. The result is empty for zero, for anything that rounds to zero, and for infinity or
// NaN.
std::string Config::GameUtils::FormatGoalDistance(float value) {
    if (!std::isfinite(value)) return {};
    const NumberFormat& format = DisplayCulture::Current();
    std::string text = DisplayCulture::FormatFixed(value, 1, format);
    const std::string& point = format.decimalSeparator;
    const std::string zeroTenths = point + "0";
    // Optional digits only: "4,0" shows as "4", "0,5" as ",5" and nothing at all for zero.
    if (text.ends_with(zeroTenths)) text.resize(text.size() - zeroTenths.size());
    // Skips a leading minus sign, so the two tests below look at the first digit of negative
    // values too.
    const std::size_t digits =
        text.starts_with(format.negativeSign) ? format.negativeSign.size() : 0;
    // Has to follow the trimming above: 0.04 is formatted as "0,0", becomes "0" there and is
    // recognised here.
    if (text.compare(digits, std::string::npos, "0") == 0) return {};
    // Matches only a zero directly before the separator, so "0,5" loses its zero while "10,5"
    // stays whole.
    if (text.compare(digits, 1 + point.size(), "0" + point) == 0) text.erase(digits, 1);
    return text;
}

void Config::GameUtils::GetCarrierModeStrings(const CarrierInfo& level, std::string& raceInfo,
                                              std::string& priceText, std::string& price,
                                              std::string& bonusText, std::string& bonus) {
    const PlayerData& profile = PlayerData::Instance();
    GetCarrierModeStrings(level, profile.Language(), profile.Units(), raceInfo, priceText, price,
                          bonusText, bonus);
}

void Config::GameUtils::GetCarrierModeStrings(const CarrierInfo& level, int language, int units,
                                              std::string& raceInfo, std::string& priceText,
                                              std::string& price, std::string& bonusText,
                                              std::string& bonus) {
    // The switch below has no default, so this clearing ensures that a type outside the
    // enumeration leaves an empty line, not the caller's old text.
    raceInfo.clear();
    priceText = LocalizedTexts::FinishLevel(language);
    price = NumberText::FormatInt(level.Price());
    bonus = NumberText::FormatInt(level.Bonus());

    // Distances are stored in metres: 4000 becomes 4 kilometres, or 2.5 after the division by 1.6
    // when the units setting is 1.
    float distance = static_cast<float>(level.Distance()) / 1000.0f;
    std::string_view unit = " KM";
    if (units == 1) {
        distance /= 1.6f;
        unit = " MIL";
    }
    // Only the eTime goal shows this text. Some overtake levels carry a distance of 1, which would
    // come out empty here.
    const std::string distanceText = FormatGoalDistance(distance);
    const std::string time = NumberText::FormatInt(level.Time());
    bonusText = LocalizedTexts::FinishLevelBonus(language, level.BonusTime());

    const std::string count = NumberText::FormatInt(level.Count());
    switch (level.Type()) {
        case CarrierInfo::ECarrierInfoType::eCheckPoint:
            raceInfo = LocalizedTexts::ReachCheckpointsInTime(language);
            break;
        case CarrierInfo::ECarrierInfoType::eTime:
            raceInfo = LocalizedTexts::DriveDistanceInTime(language, distanceText, unit, time);
            break;
        case CarrierInfo::ECarrierInfoType::eOvertake:
            raceInfo = LocalizedTexts::OvertakeVehiclesInTime(language, count, time);
            break;
        case CarrierInfo::ECarrierInfoType::ePointBased:
            raceInfo = LocalizedTexts::MakePointsInTime(language, count, time);
            break;
    }
}

}  // namespace vd
