/*
 * Implements the profile properties on top of the rows in PlayerDataFields, which supply key,
 * default, accepted values and name. A getter hands its row to a Read overload, which fetches the
 * stored value and, for numbers and names, swaps one the row does not hold for the default. A
 * setter hands row and value to Write, which stores only what the row accepts. The row's type
 * picks the overload, so getters and setters carry no logic of their own. Achievement and event
 * values have no row and use the typed helpers directly.
 */
#include "profile/PlayerData.h"

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "profile/CipherSettings.h"
#include "profile/NumberText.h"
#include "profile/PlayerDataFields.h"
#include "profile/PlayerPrefsCryp.h"

namespace vd {
namespace {

using Fields = PlayerDataFields;

// Asked on every access instead of being kept, so the settings in force at that moment apply. A
// value has to be read with the password it was written under, which is why all the helpers below
// take it from here.
const std::string& Pw() {
    return CipherSettings::Current().Password;
}

// Bools are stored as the ints 1 and 0. The default is turned into the same form, so it passes
// through the same comparison as a stored value.
bool ReadBool(std::string_view key, bool def) {
    return PlayerPrefsCryp::GetInt(key, def ? 1 : 0, Pw()) == 1;
}
bool WriteBool(std::string_view key, bool value) {
    return PlayerPrefsCryp::SetInt(key, value ? 1 : 0, Pw());
}

// The long and float helpers check no range. Read and Write add that check for properties with a
// row; achievement and event values come here without it.
std::int64_t ReadLong(std::string_view key, std::int64_t def) {
    return PlayerPrefsCryp::GetLong(key, def, Pw());
}
bool WriteLong(std::string_view key, std::int64_t value) {
    return PlayerPrefsCryp::SetLong(key, value, Pw());
}

float ReadFloat(std::string_view key, float def) {
    return PlayerPrefsCryp::GetFloat(key, def, Pw());
}
bool WriteFloat(std::string_view key, float value) {
    return PlayerPrefsCryp::SetFloat(key, value, Pw());
}

// Always returns false, so Write can log and report the refusal in one statement.
bool RefuseOutOfRange(std::string_view property, const std::string& value) {
    std::string line = "PlayerData: ";
    line += property;
    line += " value ";
    line += value;
    line += " is out of range; not stored";
    engine::Log::Warning(line);
    return false;
}

// One overload for each numeric row type, so the Write template can describe any value it refuses.
std::string Describe(int value) {
    return NumberText::FormatInt(value);
}
std::string Describe(std::int64_t value) {
    return std::to_string(value);
}
std::string Describe(float value) {
    // A non-finite float has no text form, so the log line shows "non-finite" in its place.
    return NumberText::FormatFloat(value).value_or("non-finite");
}

// Reads and writes through a property's row: a stored value the row does not hold reads as its
// default, a value it does not hold is not written.
bool Read(const ProfileField<bool>& f) {
    return ReadBool(f.key, f.def);
}
// Both bool values are valid, so this overload has nothing to check. It is preferred to the
// template below because it is not a template itself.
bool Write(const ProfileField<bool>& f, bool value) {
    return WriteBool(f.key, value);
}

// The default is used twice: the store gets it for a missing value, and the row falls back on it
// for a stored value it does not hold. The stored value is not corrected by a read; it stays until
// the next write.
int Read(const ProfileField<int>& f) {
    return f.Read(PlayerPrefsCryp::GetInt(f.key, f.def, Pw()));
}
std::int64_t Read(const ProfileField<std::int64_t>& f) {
    return f.Read(ReadLong(f.key, f.def));
}
float Read(const ProfileField<float>& f) {
    return f.Read(ReadFloat(f.key, f.def));
}

// Serves the int, 64-bit and float rows. T is deduced from both the row and the value, so the two
// types must agree exactly. The last branch takes whatever is neither int nor 64-bit, so a further
// numeric type would need its own branch here and its own Describe overload.
template <typename T>
bool Write(const ProfileField<T>& f, T value) {
    // Tested before the store is touched, so a refused value leaves the earlier one in place.
    if (!f.Stores(value)) return RefuseOutOfRange(f.name, Describe(value));
    if constexpr (std::is_same_v<T, int>)
        return PlayerPrefsCryp::SetInt(f.key, value, Pw());
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return WriteLong(f.key, value);
    else
        return WriteFloat(f.key, value);
}

// A stored name the game does not know must not reach a template, scene or file name.
std::string Read(const ProfileField<std::string_view>& f) {
    std::string text = PlayerPrefsCryp::GetString(f.key, f.def, Pw());
    return f.Holds(text) ? text : std::string(f.def);
}
// An empty text where the property refuses one is ignored (false, nothing logged).
bool Write(const ProfileField<std::string_view>& f, std::string_view value) {
    if (!f.Stores(value)) return false;
    return PlayerPrefsCryp::SetString(f.key, value, Pw());
}

}  // namespace

const std::string& PlayerData::Password() {
    return Pw();
}

int PlayerData::SoftwareVersion() const {
    return Read(Fields::SoftwareVersion);
}
bool PlayerData::SetSoftwareVersion(int value) {
    return Write(Fields::SoftwareVersion, value);
}

std::int64_t PlayerData::FirstPlayedVersionBuild() const {
    return Read(Fields::FirstPlayedVersionBuild);
}
bool PlayerData::SetFirstPlayedVersionBuild(std::int64_t value) {
    return Write(Fields::FirstPlayedVersionBuild, value);
}

int PlayerData::FirstPlayedVersion() const {
    return Read(Fields::FirstPlayedVersion);
}
bool PlayerData::SetFirstPlayedVersion(int value) {
    return Write(Fields::FirstPlayedVersion, value);
}

// Packs year, month, day and hour into one int: 2015010100 is hour 00 on 1 January 2015. The last
// hour of 2147, 2147123123, still fits below the int limit of 2147483647; 2148010100 would not.
int PlayerData::FirstPlayedDate() const {
    return Read(Fields::FirstPlayedDate);
}
bool PlayerData::SetFirstPlayedDate(int value) {
    return Write(Fields::FirstPlayedDate, value);
}

bool PlayerData::MirrorsEnabled() const {
    return Read(Fields::MirrorsEnabled);
}
bool PlayerData::SetMirrorsEnabled(bool value) {
    return Write(Fields::MirrorsEnabled, value);
}

bool PlayerData::FloatingDashboardEnabled() const {
    return Read(Fields::FloatingDashboardEnabled);
}
bool PlayerData::SetFloatingDashboardEnabled(bool value) {
    return Write(Fields::FloatingDashboardEnabled, value);
}

bool PlayerData::SoundEnabled() const {
    return Read(Fields::SoundEnabled);
}
bool PlayerData::SetSoundEnabled(bool value) {
    return Write(Fields::SoundEnabled, value);
}

bool PlayerData::MusicEnabled() const {
    return Read(Fields::MusicEnabled);
}
bool PlayerData::SetMusicEnabled(bool value) {
    return Write(Fields::MusicEnabled, value);
}

// The level is refused, not clamped, when it lies outside 0 to 1: setting 1.5 returns false and
// the former level stays, while a stored 1.5 reads as the default.
float PlayerData::SoundLevel() const {
    return Read(Fields::SoundLevel);
}
bool PlayerData::SetSoundLevel(float value) {
    return Write(Fields::SoundLevel, value);
}

float PlayerData::MusicLevel() const {
    return Read(Fields::MusicLevel);
}
bool PlayerData::SetMusicLevel(float value) {
    return Write(Fields::MusicLevel, value);
}

// The language number itself is stored, so renumbering the languages would change what existing
// profiles mean.
int PlayerData::Language() const {
    return Read(Fields::Language);
}
bool PlayerData::SetLanguage(int value) {
    return Write(Fields::Language, value);
}

bool PlayerData::ShowFPS() const {
    return Read(Fields::ShowFPS);
}
bool PlayerData::SetShowFPS(bool value) {
    return Write(Fields::ShowFPS, value);
}

bool PlayerData::ShowBlood() const {
    return Read(Fields::ShowBlood);
}
bool PlayerData::SetShowBlood(bool value) {
    return Write(Fields::ShowBlood, value);
}

int PlayerData::Units() const {
    return Read(Fields::Units);
}
bool PlayerData::SetUnits(int value) {
    return Write(Fields::Units, value);
}

int PlayerData::LastQualityLevel() const {
    return Read(Fields::LastQualityLevel);
}
bool PlayerData::SetLastQualityLevel(int value) {
    return Write(Fields::LastQualityLevel, value);
}

bool PlayerData::PrivacyPolicyAccepted() const {
    return Read(Fields::PrivacyPolicyAccepted);
}
bool PlayerData::SetPrivacyPolicyAccepted(bool value) {
    return Write(Fields::PrivacyPolicyAccepted, value);
}

// Combines two choices: mode 3 is control kind 1 x 2, + 1 for automatic throttle.
// AutomaticThrottle is also stored as a property of its own and neither setter updates the other,
// so a caller that changes one has to keep both in step.
int PlayerData::ControllerMode() const {
    return Read(Fields::ControllerMode);
}
bool PlayerData::SetControllerMode(int value) {
    return Write(Fields::ControllerMode, value);
}

float PlayerData::ControllerSensitivity() const {
    return Read(Fields::ControllerSensitivity);
}
bool PlayerData::SetControllerSensitivity(float value) {
    return Write(Fields::ControllerSensitivity, value);
}

bool PlayerData::AutomaticThrottle() const {
    return Read(Fields::AutomaticThrottle);
}
bool PlayerData::SetAutomaticThrottle(bool value) {
    return Write(Fields::AutomaticThrottle, value);
}

bool PlayerData::AutomaticTransmission() const {
    return Read(Fields::AutomaticTransmission);
}
bool PlayerData::SetAutomaticTransmission(bool value) {
    return Write(Fields::AutomaticTransmission, value);
}

float PlayerData::InputCalibration() const {
    return Read(Fields::InputCalibration);
}
bool PlayerData::SetInputCalibration(float value) {
    return Write(Fields::InputCalibration, value);
}

bool PlayerData::DriveOnLeft() const {
    return Read(Fields::DriveOnLeft);
}
bool PlayerData::SetDriveOnLeft(bool value) {
    return Write(Fields::DriveOnLeft, value);
}

int PlayerData::CameraMode() const {
    return Read(Fields::CameraMode);
}
bool PlayerData::SetCameraMode(int value) {
    return Write(Fields::CameraMode, value);
}

// The setter takes the new balance, not a change: paying 300 out of 1000 means SetCash(Cash() -
// 300), which stores 700.
int PlayerData::Cash() const {
    return Read(Fields::Cash);
}
bool PlayerData::SetCash(int value) {
    return Write(Fields::Cash, value);
}

int PlayerData::Gold() const {
    return Read(Fields::Gold);
}
// Taking 60 from a balance of 50 would ask for -10, which is refused: the result is false and the
// 50 stay. A purchase should therefore look at the result before handing anything over.
bool PlayerData::SetGold(int value) {
    return Write(Fields::Gold, value);
}

// Returned by value because the text is fetched and checked anew on each call; keep it in a local
// when it is needed repeatedly.
std::string PlayerData::SelectedVehicleName() const {
    return Read(Fields::SelectedVehicleName);
}
bool PlayerData::SetSelectedVehicleName(std::string_view value) {
    return Write(Fields::SelectedVehicleName, value);
}

std::string PlayerData::LastLevel() const {
    return Read(Fields::LastLevel);
}
bool PlayerData::SetLastLevel(std::string_view value) {
    return Write(Fields::LastLevel, value);
}

int PlayerData::LastWayType() const {
    return Read(Fields::LastWayType);
}
bool PlayerData::SetLastWayType(int value) {
    return Write(Fields::LastWayType, value);
}

int PlayerData::LastMultiRaceType() const {
    return Read(Fields::LastMultiRaceType);
}
bool PlayerData::SetLastMultiRaceType(int value) {
    return Write(Fields::LastMultiRaceType, value);
}

int PlayerData::LastTimeOfDay() const {
    return Read(Fields::LastTimeOfDay);
}
bool PlayerData::SetLastTimeOfDay(int value) {
    return Write(Fields::LastTimeOfDay, value);
}

int PlayerData::LastModeType() const {
    return Read(Fields::LastModeType);
}
bool PlayerData::SetLastModeType(int value) {
    return Write(Fields::LastModeType, value);
}

float PlayerData::TrafficDensity() const {
    return Read(Fields::TrafficDensity);
}
bool PlayerData::SetTrafficDensity(float value) {
    return Write(Fields::TrafficDensity, value);
}

// The map flag and the evening and night flags of the same map are stored separately. Unlocking
// the map does not unlock its times of day, nor the reverse.
bool PlayerData::DesertTrackEnabled() const {
    return Read(Fields::DesertTrackEnabled);
}
bool PlayerData::SetDesertTrackEnabled(bool value) {
    return Write(Fields::DesertTrackEnabled, value);
}

bool PlayerData::CityTrackEnabled() const {
    return Read(Fields::CityTrackEnabled);
}
bool PlayerData::SetCityTrackEnabled(bool value) {
    return Write(Fields::CityTrackEnabled, value);
}

bool PlayerData::HighwayEveningEnabled() const {
    return Read(Fields::HighwayEveningEnabled);
}
bool PlayerData::SetHighwayEveningEnabled(bool value) {
    return Write(Fields::HighwayEveningEnabled, value);
}

bool PlayerData::HighwayNightEnabled() const {
    return Read(Fields::HighwayNightEnabled);
}
bool PlayerData::SetHighwayNightEnabled(bool value) {
    return Write(Fields::HighwayNightEnabled, value);
}

bool PlayerData::DesertEveningEnabled() const {
    return Read(Fields::DesertEveningEnabled);
}
bool PlayerData::SetDesertEveningEnabled(bool value) {
    return Write(Fields::DesertEveningEnabled, value);
}

bool PlayerData::DesertNightEnabled() const {
    return Read(Fields::DesertNightEnabled);
}
bool PlayerData::SetDesertNightEnabled(bool value) {
    return Write(Fields::DesertNightEnabled, value);
}

bool PlayerData::CityEveningEnabled() const {
    return Read(Fields::CityEveningEnabled);
}
bool PlayerData::SetCityEveningEnabled(bool value) {
    return Write(Fields::CityEveningEnabled, value);
}

bool PlayerData::CityNightEnabled() const {
    return Read(Fields::CityNightEnabled);
}
bool PlayerData::SetCityNightEnabled(bool value) {
    return Write(Fields::CityNightEnabled, value);
}

std::string PlayerData::CurrentCarrierStage() const {
    return Read(Fields::CurrentCarrierStage);
}
// Moves only the furthest level. The level chosen for the next race is a separate value and stays
// where it was until SetSelectedCarrierStage is called.
bool PlayerData::SetCurrentCarrierStage(std::string_view value) {
    return Write(Fields::CurrentCarrierStage, value);
}

std::string PlayerData::SelectedCarrierStage() const {
    return Read(Fields::SelectedCarrierStage);
}
bool PlayerData::SetSelectedCarrierStage(std::string_view value) {
    return Write(Fields::SelectedCarrierStage, value);
}

int PlayerData::MaxInfiniteScoreOneWay() const {
    return Read(Fields::MaxInfiniteScoreOneWay);
}
// Stores the score without comparing it with the earlier one, so a lower score would replace a
// higher. The caller compares first; this holds for the four best-score setters alike.
bool PlayerData::SetMaxInfiniteScoreOneWay(int value) {
    return Write(Fields::MaxInfiniteScoreOneWay, value);
}

int PlayerData::MaxInfiniteScoreTwoWay() const {
    return Read(Fields::MaxInfiniteScoreTwoWay);
}
bool PlayerData::SetMaxInfiniteScoreTwoWay(int value) {
    return Write(Fields::MaxInfiniteScoreTwoWay, value);
}

int PlayerData::MaxTimeScoreOneWay() const {
    return Read(Fields::MaxTimeScoreOneWay);
}
bool PlayerData::SetMaxTimeScoreOneWay(int value) {
    return Write(Fields::MaxTimeScoreOneWay, value);
}

int PlayerData::MaxTimeScoreTwoWay() const {
    return Read(Fields::MaxTimeScoreTwoWay);
}
bool PlayerData::SetMaxTimeScoreTwoWay(int value) {
    return Write(Fields::MaxTimeScoreTwoWay, value);
}

int PlayerData::MultiplayerRaceWins() const {
    return Read(Fields::MultiplayerRaceWins);
}
bool PlayerData::SetMultiplayerRaceWins(int value) {
    return Write(Fields::MultiplayerRaceWins, value);
}

int PlayerData::FriendMultiplayerRaceWins() const {
    return Read(Fields::FriendMultiplayerRaceWins);
}
bool PlayerData::SetFriendMultiplayerRaceWins(int value) {
    return Write(Fields::FriendMultiplayerRaceWins, value);
}

bool PlayerData::FreeCashTwitter() const {
    return Read(Fields::FreeCashTwitter);
}
bool PlayerData::SetFreeCashTwitter(bool value) {
    return Write(Fields::FreeCashTwitter, value);
}

bool PlayerData::FreeCashFacebook() const {
    return Read(Fields::FreeCashFacebook);
}
bool PlayerData::SetFreeCashFacebook(bool value) {
    return Write(Fields::FreeCashFacebook, value);
}

bool PlayerData::FreeCashYoutube() const {
    return Read(Fields::FreeCashYoutube);
}
bool PlayerData::SetFreeCashYoutube(bool value) {
    return Write(Fields::FreeCashYoutube, value);
}

// The period start, the next day and the day waiting to be claimed are three separate entries. An
// update that touches more than one belongs in a batch, so that they cannot disagree after a
// crash.
std::int64_t PlayerData::DailyBonusCurrentTime() const {
    return Read(Fields::DailyBonusCurrentTime);
}
bool PlayerData::SetDailyBonusCurrentTime(std::int64_t value) {
    return Write(Fields::DailyBonusCurrentTime, value);
}

int PlayerData::DailyBonusCurrentDay() const {
    return Read(Fields::DailyBonusCurrentDay);
}
bool PlayerData::SetDailyBonusCurrentDay(int value) {
    return Write(Fields::DailyBonusCurrentDay, value);
}

int PlayerData::DailyBonusBonusDay() const {
    return Read(Fields::DailyBonusBonusDay);
}
bool PlayerData::SetDailyBonusBonusDay(int value) {
    return Write(Fields::DailyBonusBonusDay, value);
}

int PlayerData::RateUsStatus() const {
    return Read(Fields::RateUsStatus);
}
bool PlayerData::SetRateUsStatus(int value) {
    return Write(Fields::RateUsStatus, value);
}

int PlayerData::LastRateUsWarnNumGamePlayed() const {
    return Read(Fields::LastRateUsWarnNumGamePlayed);
}
bool PlayerData::SetLastRateUsWarnNumGamePlayed(int value) {
    return Write(Fields::LastRateUsWarnNumGamePlayed, value);
}

std::string PlayerData::SavedToCloudDate() const {
    return Read(Fields::SavedToCloudDate);
}
// Since an empty text is ignored, this setter cannot clear a date once it is stored; it can only
// replace it.
bool PlayerData::SetSavedToCloudDate(std::string_view value) {
    return Write(Fields::SavedToCloudDate, value);
}

int PlayerData::TotalRaceInstance() const {
    return Read(Fields::TotalRaceInstance);
}
bool PlayerData::SetTotalRaceInstance(int value) {
    return Write(Fields::TotalRaceInstance, value);
}

bool PlayerData::ShowTutorial() const {
    return Read(Fields::ShowTutorial);
}
bool PlayerData::SetShowTutorial(bool value) {
    return Write(Fields::ShowTutorial, value);
}

// The id is the preference key itself, with no prefix. Achievement ids, event ids and property
// keys thus share one set of names, and an id must not equal any other of them.
float PlayerData::GetAchievementPercentage(std::string_view achievementID) const {
    return ReadFloat(achievementID, 0.0f);
}
bool PlayerData::SetAchievementPercentage(std::string_view achievementID, float percentage) {
    return WriteFloat(achievementID, percentage);
}

std::int64_t PlayerData::GetEventIncrement(std::string_view eventID) const {
    return ReadLong(eventID, 0);
}
// Replaces the stored number and adds nothing to it. With 5 stored, a call with 2 leaves 2, so a
// running total has to be read, raised and written back.
bool PlayerData::SetEventIncrement(std::string_view eventID, std::int64_t increment) {
    return WriteLong(eventID, increment);
}

// Keep the returned batch in a named variable for as long as the writes last; an unused result
// would be destroyed at the end of the same statement.
engine::PreferenceStore::Batch PlayerData::BeginBatch() {
    return engine::PlayerPrefs::Store().BeginBatch();
}

// Goes through the public setters, so the row checks and the cipher apply here as well. It opens
// no batch of its own: a caller that wants the reset to be all or none holds one from BeginBatch
// around the call. The starting values are written out below, so changing a default in
// PlayerDataFields does not change what a reset gives, and a new property is reset only once it is
// added here.
void PlayerData::ResetPlayerData() {
    VehicleInfo::Reset();
    CarrierInfo::Reset();
    GameStat().Reset();

    SetMirrorsEnabled(true);
    SetFloatingDashboardEnabled(true);
    SetSoundEnabled(true);
    SetMusicEnabled(true);
    SetSoundLevel(0.5f);
    SetMusicLevel(0.5f);
    SetLanguage(0);
    SetSelectedVehicleName("MiniCooper");
    // Mode 0 is control kind 0 without automatic throttle, so it has to agree with the false given
    // to SetAutomaticThrottle below.
    SetControllerMode(0);
    SetControllerSensitivity(0.5f);
    SetAutomaticThrottle(false);
    SetCash(1000);
    SetGold(50);
    // Locks the eight map and time-of-day flags. Highway in the morning has no flag, which leaves
    // it open to a new player.
    SetDesertTrackEnabled(false);
    SetCityTrackEnabled(false);
    SetCityEveningEnabled(false);
    SetCityNightEnabled(false);
    SetHighwayEveningEnabled(false);
    SetHighwayNightEnabled(false);
    SetDesertEveningEnabled(false);
    SetDesertNightEnabled(false);
    // Furthest and chosen level go back together; otherwise the chosen one could lie beyond the
    // furthest one reached.
    SetCurrentCarrierStage("LEVEL 1");
    SetSelectedCarrierStage("LEVEL 1");
    SetCameraMode(3);
    SetFreeCashTwitter(false);
    SetFreeCashFacebook(false);
    SetFreeCashYoutube(false);
    SetTotalRaceInstance(0);
    SetShowTutorial(true);
    // The last race becomes Highway, one-way, morning, career: a choice that needs none of the
    // flags locked above.
    SetLastLevel("Highway");
    SetLastWayType(1);
    SetLastMultiRaceType(1);
    SetLastTimeOfDay(1);
    SetLastModeType(1);
    SetTrafficDensity(15.0f);
    SetAutomaticTransmission(true);
    SetInputCalibration(0.0f);
    SetDriveOnLeft(false);
    SetShowFPS(false);
    SetShowBlood(false);
    SetUnits(0);
    // These three describe one state: no period has started, day 1 comes next and no day is
    // waiting to be claimed.
    SetDailyBonusCurrentTime(0);
    SetDailyBonusCurrentDay(1);
    SetDailyBonusBonusDay(-1);
    // -1 and not 0, so that "no score yet" stays distinct from a race that scored 0.
    SetMaxInfiniteScoreOneWay(-1);
    SetMaxInfiniteScoreTwoWay(-1);
    SetMaxTimeScoreOneWay(-1);
    SetMaxTimeScoreTwoWay(-1);
    SetRateUsStatus(0);
    SetLastRateUsWarnNumGamePlayed(0);
}

}  // namespace vd
