/*
 * Ties each row of the profile to the PlayerData getter and setter that serve it, in one
 * compile-time table handed out as read-only spans. Position carries meaning: the saved rows stand
 * first in save order, and a tail of rows kept out of the save follows. The save-game code visits
 * the first stretch and turns each entry into a field, which both export and import use. A row
 * missing from that stretch is therefore neither written nor read back.
 */
#include "profile/PlayerDataFields.h"

#include <array>

namespace vd {
namespace {

using F = PlayerDataFields;
using P = PlayerData;

// T is deduced from the row and from the setter's parameter, and the getter must then match, since
// a nested type such as Got takes no part in deduction. Cash gives T = int, so its getter has to
// return int and its setter has to take int; a mismatch fails to compile. Returning AnyBound gives
// all entries one type, which lets std::array deduce its element type.
template <typename T>
constexpr F::AnyBound B(const ProfileField<T>& field, typename F::Bound<T>::Got (P::*get)() const,
                        bool (P::*set)(T)) {
    // Keeps the row's address, not a copy. That works in a constant expression because the rows
    // are static members, which also keeps the pointer valid for the whole run.
    return F::Bound<T>{&field, get, set};
}

// The save text's order is what every save already written has; never reorder.
constexpr std::array kAll = {
    B(F::MirrorsEnabled, &P::MirrorsEnabled, &P::SetMirrorsEnabled),
    B(F::FloatingDashboardEnabled, &P::FloatingDashboardEnabled, &P::SetFloatingDashboardEnabled),
    B(F::SoundEnabled, &P::SoundEnabled, &P::SetSoundEnabled),
    B(F::MusicEnabled, &P::MusicEnabled, &P::SetMusicEnabled),
    B(F::SoundLevel, &P::SoundLevel, &P::SetSoundLevel),
    B(F::MusicLevel, &P::MusicLevel, &P::SetMusicLevel),
    B(F::Language, &P::Language, &P::SetLanguage),
    B(F::FirstPlayedVersionBuild, &P::FirstPlayedVersionBuild, &P::SetFirstPlayedVersionBuild),
    B(F::FirstPlayedVersion, &P::FirstPlayedVersion, &P::SetFirstPlayedVersion),
    B(F::FirstPlayedDate, &P::FirstPlayedDate, &P::SetFirstPlayedDate),
    B(F::SelectedVehicleName, &P::SelectedVehicleName, &P::SetSelectedVehicleName),
    B(F::ControllerMode, &P::ControllerMode, &P::SetControllerMode),
    B(F::ControllerSensitivity, &P::ControllerSensitivity, &P::SetControllerSensitivity),
    B(F::AutomaticThrottle, &P::AutomaticThrottle, &P::SetAutomaticThrottle),
    B(F::Cash, &P::Cash, &P::SetCash),
    B(F::Gold, &P::Gold, &P::SetGold),
    B(F::DesertTrackEnabled, &P::DesertTrackEnabled, &P::SetDesertTrackEnabled),
    B(F::CityTrackEnabled, &P::CityTrackEnabled, &P::SetCityTrackEnabled),
    B(F::HighwayEveningEnabled, &P::HighwayEveningEnabled, &P::SetHighwayEveningEnabled),
    B(F::HighwayNightEnabled, &P::HighwayNightEnabled, &P::SetHighwayNightEnabled),
    B(F::DesertEveningEnabled, &P::DesertEveningEnabled, &P::SetDesertEveningEnabled),
    B(F::DesertNightEnabled, &P::DesertNightEnabled, &P::SetDesertNightEnabled),
    B(F::CityEveningEnabled, &P::CityEveningEnabled, &P::SetCityEveningEnabled),
    B(F::CityNightEnabled, &P::CityNightEnabled, &P::SetCityNightEnabled),
    B(F::CurrentCarrierStage, &P::CurrentCarrierStage, &P::SetCurrentCarrierStage),
    B(F::SelectedCarrierStage, &P::SelectedCarrierStage, &P::SetSelectedCarrierStage),
    B(F::CameraMode, &P::CameraMode, &P::SetCameraMode),
    B(F::FreeCashTwitter, &P::FreeCashTwitter, &P::SetFreeCashTwitter),
    B(F::FreeCashFacebook, &P::FreeCashFacebook, &P::SetFreeCashFacebook),
    B(F::FreeCashYoutube, &P::FreeCashYoutube, &P::SetFreeCashYoutube),
    B(F::TotalRaceInstance, &P::TotalRaceInstance, &P::SetTotalRaceInstance),
    B(F::ShowTutorial, &P::ShowTutorial, &P::SetShowTutorial),
    B(F::MultiplayerRaceWins, &P::MultiplayerRaceWins, &P::SetMultiplayerRaceWins),
    B(F::FriendMultiplayerRaceWins, &P::FriendMultiplayerRaceWins,
      &P::SetFriendMultiplayerRaceWins),
    B(F::SavedToCloudDate, &P::SavedToCloudDate, &P::SetSavedToCloudDate),
    B(F::LastLevel, &P::LastLevel, &P::SetLastLevel),
    B(F::LastWayType, &P::LastWayType, &P::SetLastWayType),
    B(F::LastMultiRaceType, &P::LastMultiRaceType, &P::SetLastMultiRaceType),
    B(F::LastTimeOfDay, &P::LastTimeOfDay, &P::SetLastTimeOfDay),
    B(F::LastModeType, &P::LastModeType, &P::SetLastModeType),
    B(F::AutomaticTransmission, &P::AutomaticTransmission, &P::SetAutomaticTransmission),
    B(F::DriveOnLeft, &P::DriveOnLeft, &P::SetDriveOnLeft),
    B(F::ShowFPS, &P::ShowFPS, &P::SetShowFPS),
    B(F::ShowBlood, &P::ShowBlood, &P::SetShowBlood),
    B(F::Units, &P::Units, &P::SetUnits),
    B(F::DailyBonusCurrentDay, &P::DailyBonusCurrentDay, &P::SetDailyBonusCurrentDay),
    B(F::DailyBonusCurrentTime, &P::DailyBonusCurrentTime, &P::SetDailyBonusCurrentTime),
    B(F::DailyBonusBonusDay, &P::DailyBonusBonusDay, &P::SetDailyBonusBonusDay),
    B(F::MaxInfiniteScoreOneWay, &P::MaxInfiniteScoreOneWay, &P::SetMaxInfiniteScoreOneWay),
    B(F::MaxInfiniteScoreTwoWay, &P::MaxInfiniteScoreTwoWay, &P::SetMaxInfiniteScoreTwoWay),
    B(F::MaxTimeScoreOneWay, &P::MaxTimeScoreOneWay, &P::SetMaxTimeScoreOneWay),
    B(F::MaxTimeScoreTwoWay, &P::MaxTimeScoreTwoWay, &P::SetMaxTimeScoreTwoWay),
    B(F::RateUsStatus, &P::RateUsStatus, &P::SetRateUsStatus),
    B(F::LastRateUsWarnNumGamePlayed, &P::LastRateUsWarnNumGamePlayed,
      &P::SetLastRateUsWarnNumGamePlayed),
    // Never in a save.
    B(F::SoftwareVersion, &P::SoftwareVersion, &P::SetSoftwareVersion),
    B(F::LastQualityLevel, &P::LastQualityLevel, &P::SetLastQualityLevel),
    B(F::PrivacyPolicyAccepted, &P::PrivacyPolicyAccepted, &P::SetPrivacyPolicyAccepted),
    B(F::InputCalibration, &P::InputCalibration, &P::SetInputCalibration),
    B(F::TrafficDensity, &P::TrafficDensity, &P::SetTrafficDensity),
};
// Must equal the number of rows below the "Never in a save" line. With a sixth row there and the
// count still 5, SoftwareVersion would slip into the save; with a count of 6 and five rows,
// LastRateUsWarnNumGamePlayed would drop out of it. Rows added above that line leave the count
// alone.
constexpr std::size_t kNeverSaved = 5;

}  // namespace

// Cuts the tail off by count: 59 rows less 5 gives the first 54. The span views the static table,
// so it stays valid after the call and costs no copy.
std::span<const PlayerDataFields::AnyBound> PlayerDataFields::SaveGameOrder() {
    return std::span(kAll).first(kAll.size() - kNeverSaved);
}

// Starts at the same element as SaveGameOrder, so an index below that span's size names the same
// property in both.
std::span<const PlayerDataFields::AnyBound> PlayerDataFields::All() {
    return kAll;
}

}  // namespace vd
