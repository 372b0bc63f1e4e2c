/*
 * Fills the statistics page in one pass: Initialize() reads the profile, formats each lifetime
 * figure for its label, then builds the driver points section from the same figures. Writes go
 * through Set(), which looks the label up by name. The order inside Initialize() matters, because
 * the points section copies finished texts back out of the statistics labels through Text().
 * Nothing here watches the profile, so later changes show only after another Initialize().
 */
#include "menus/StatsMenuManager.h"

#include <set>

#include "core/text/DisplayCulture.h"
#include "core/helpers/ZorvUtils.h"
#include "profile/CarrierInfo.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"

namespace vd {

namespace {
// Built on the first call and then kept. Names match exactly, case included. Initialize() does not
// consult this set, so a new label needs both its name here and its own Set() line.
const std::set<std::string>& Names() {
    static const std::set<std::string> names{
        "StatsTotalDistanceValueLabel", "StatsTotalOvertakesValueLabel", "StatsTotalComboValueLabel",
        "StatsReverseDirTimeValueLabel", "StatsHighSpeedTimeValueLabel", "StatsMultiplayerRaceWinValueLabel",
        "StatsMoneyEarnedValueLabel", "StatsMoneySpendValueLabel", "StatsCoinEarnedValueLabel",
        "StatsNumberOfGamesPlayedValueLabel", "StatsTotalRaceTimeValueLabel", "StatsMaxSpeedValueLabel",
        "StatsAverageSpeedValueLabel", "StatsNumberOfCrashesValueLabel", "StatsNumberOfNitroUsedValueLabel",
        "PointTotalDistanceValueLabel", "PointTotalOvertakesValueLabel", "PointTotalComboValueLabel",
        "PointReverseDirTimeValueLabel", "PointMultiplayerRaceWinValueLabel", "PointMoneyEarnedValueLabel",
        "PointCoinEarnedValueLabel", "PointCarrierLevelValueLabel", "PointTotalDistanceLabel",
        "PointTotalOvertakesLabel", "PointTotalComboLabel", "PointReverseDirTimeLabel",
        "PointMultiplayerRaceWinLabel", "PointMoneyEarnedLabel", "CoinEarnedSpendLabel", "PointCarrierLevelLabel",
        "PointTotalPointLabel", "PlayerNameLabel"};
    return names;
}

std::string Integer(long long v) { return DisplayCulture::FormatInteger(v); }
std::string Fixed2(double v) { return DisplayCulture::FormatFixed(v, 2); }
// The cast drops the fraction instead of rounding, so 59.9 s is passed on as 59.
std::string Time(float seconds) {
    return ZorvUtils::Instance().LongSecondsToTime_Hour(static_cast<std::int64_t>(seconds));
}
}  // namespace

bool StatsMenuManager::IsKnownLabel(const std::string& name) { return Names().count(name) > 0; }

// Null both for a name that is not in the map and for an entry whose reference is empty. find() is
// used so that asking for a name adds no entry.
engine::ui::UILabel* StatsMenuManager::Label(const std::string& name) const {
    auto it = Labels.find(name);
    return it == Labels.end() ? nullptr : it->second.get();
}

void StatsMenuManager::Set(const std::string& name, const std::string& text) {
    if (auto* label = Label(name)) label->SetText(text);
}

std::string StatsMenuManager::Text(const std::string& name) const {
    auto* label = Label(name);
    return label ? label->text() : std::string();
}

void StatsMenuManager::Initialize() {
    PlayerData& profile = PlayerData::Instance();
    GameStats& s = profile.GameStat();
    // The profile's distances and speeds are metric. Units setting 1 divides them by 1.6 to show
    // miles, so 160 reads as 100; other settings show 160 unchanged.
    const double unit = profile.Units() == 1 ? 1.6 : 1.0;
    Set("StatsTotalDistanceValueLabel", Fixed2(s.TotalDistanceTravelled() / unit));
    Set("StatsTotalOvertakesValueLabel", Integer(s.TotalOvertakesTaken()));
    Set("StatsTotalComboValueLabel", Integer(s.MaxOvertakeCombo()));
    Set("StatsReverseDirTimeValueLabel", Time(s.ReverseDirTime()));
    Set("StatsHighSpeedTimeValueLabel", Time(s.HighSpeedTime()));
    Set("StatsMultiplayerRaceWinValueLabel", Integer(profile.MultiplayerRaceWins()));
    Set("StatsMoneyEarnedValueLabel", Integer(s.MoneyEarned()));
    Set("StatsMoneySpendValueLabel", Integer(s.MoneySpend()));
    Set("StatsCoinEarnedValueLabel", Integer(s.GoldEarned()));
    Set("StatsNumberOfGamesPlayedValueLabel", Integer(s.NumberOfGamesPlayed()));
    Set("StatsTotalRaceTimeValueLabel", Time(s.TotalRaceTime()));
    Set("StatsMaxSpeedValueLabel", Fixed2(s.MaxSpeed() / unit));
    Set("StatsAverageSpeedValueLabel", Fixed2(s.AverageSpeed() / unit));
    Set("StatsNumberOfCrashesValueLabel", Integer(s.NumberOfCrashes()));
    Set("StatsNumberOfNitroUsedValueLabel", Integer(s.NumberOfNitroUsed()));

    // Stays 0 when the stage has no carrier entry. The level's label then keeps its old text,
    // while the points below are still worked out with level 0.
    int carrierLevel = 0;
    if (const CarrierInfo* level = CarrierInfo::FindCarrierInfo(profile.CurrentCarrierStage())) {
        carrierLevel = level->Index();
        Set("PointCarrierLevelValueLabel", Integer(carrierLevel));
    }
    // Repeats each statistic's text, already in the player's units, beside its points. Testing for
    // the source label first keeps a missing one from blanking the points label with the empty
    // string from Text().
    for (auto [point, stat] : {std::pair{"PointTotalDistanceValueLabel", "StatsTotalDistanceValueLabel"},
                               {"PointTotalOvertakesValueLabel", "StatsTotalOvertakesValueLabel"},
                               {"PointTotalComboValueLabel", "StatsTotalComboValueLabel"},
                               {"PointReverseDirTimeValueLabel", "StatsReverseDirTimeValueLabel"},
                               {"PointMultiplayerRaceWinValueLabel", "StatsMultiplayerRaceWinValueLabel"},
                               {"PointMoneyEarnedValueLabel", "StatsMoneyEarnedValueLabel"},
                               {"PointCoinEarnedValueLabel", "StatsCoinEarnedValueLabel"}})
        if (Label(stat)) Set(point, Text(stat));

    // Takes the raw profile figures, not the converted ones, so switching between kilometres and
    // miles does not alter the points.
    const auto p = Config::GameUtils::DrivePoint::CalculateDriverPoint(
        s.TotalDistanceTravelled(), s.TotalOvertakesTaken(), s.MaxOvertakeCombo(), s.ReverseDirTime(),
        profile.MultiplayerRaceWins(), s.MoneyEarned(), s.GoldEarned(), carrierLevel);
    Set("PointTotalDistanceLabel", Integer(p.TotalDistance));
    Set("PointTotalOvertakesLabel", Integer(p.TotalOvertake));
    Set("PointTotalComboLabel", Integer(p.MaxCombo));
    Set("PointReverseDirTimeLabel", Integer(p.ReverseDirTime));
    Set("PointMultiplayerRaceWinLabel", Integer(p.MultiplayerRaceWins));
    Set("PointMoneyEarnedLabel", Integer(p.MoneyEarned));
    // Despite its name, this label shows the points for coins earned, not a coin amount.
    Set("CoinEarnedSpendLabel", Integer(p.GoldEarned));
    Set("PointCarrierLevelLabel", Integer(p.CarrierLevel));
    Set("PointTotalPointLabel", Integer(p.Total));
}

}  // namespace vd
