#include "profile/PlayerData.h"

#include <limits>

#include "engine/core/Log.h"
#include "profile/CipherSettings.h"
#include "profile/KnownNames.h"
#include "profile/NumberText.h"
#include "profile/PlayerPrefsCryp.h"

namespace vd {
namespace {

const std::string& Pw() {
    return CipherSettings::Current().Password;
}

bool ReadBool(std::string_view key, bool def) {
    return PlayerPrefsCryp::GetInt(key, def ? 1 : 0, Pw()) == 1;
}
bool WriteBool(std::string_view key, bool value) {
    return PlayerPrefsCryp::SetInt(key, value ? 1 : 0, Pw());
}

int ReadInt(std::string_view key, int def) {
    return PlayerPrefsCryp::GetInt(key, def, Pw());
}
bool WriteInt(std::string_view key, int value) {
    return PlayerPrefsCryp::SetInt(key, value, Pw());
}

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

std::string ReadString(std::string_view key, std::string_view def) {
    return PlayerPrefsCryp::GetString(key, def, Pw());
}
bool WriteString(std::string_view key, std::string_view value) {
    return PlayerPrefsCryp::SetString(key, value, Pw());
}

// A stored name the game does not know must not reach a template, scene or file name.
std::string ReadName(std::string_view key, std::string_view def, bool (*known)(std::string_view)) {
    std::string name = ReadString(key, def);
    return known(name) ? name : std::string(def);
}

bool RefuseOutOfRange(std::string_view property, const std::string& value) {
    std::string line = "PlayerData: ";
    line += property;
    line += " value ";
    line += value;
    line += " is out of range; not stored";
    engine::Log::Warning(line);
    return false;
}

// Stored values outside the range their readers expect read as the default.
int ReadIntIn(std::string_view key, int def, int lo, int hi) {
    const int value = ReadInt(key, def);
    return value < lo || value > hi ? def : value;
}
bool WriteIntIn(std::string_view property, std::string_view key, int value, int lo, int hi) {
    if (value < lo || value > hi) return RefuseOutOfRange(property, NumberText::FormatInt(value));
    return WriteInt(key, value);
}

float ReadFloatIn(std::string_view key, float def, float lo, float hi) {
    const float value = ReadFloat(key, def);
    return value < lo || value > hi ? def : value;
}
bool WriteFloatIn(std::string_view property, std::string_view key, float value, float lo,
                  float hi) {
    // Written as !(in range) so that NaN is refused too.
    if (!(value >= lo && value <= hi))
        return RefuseOutOfRange(property, NumberText::FormatFloat(value).value_or("non-finite"));
    return WriteFloat(key, value);
}

}  // namespace

const std::string& PlayerData::Password() {
    return Pw();
}

int PlayerData::SoftwareVersion() const {
    return ReadInt(SW_VERSION, 100);
}
bool PlayerData::SetSoftwareVersion(int value) {
    return WriteInt(SW_VERSION, value);
}

std::int64_t PlayerData::FirstPlayedVersionBuild() const {
    return ReadLong(FIRST_VS_BUILD, 9999999);
}
bool PlayerData::SetFirstPlayedVersionBuild(std::int64_t value) {
    return WriteLong(FIRST_VS_BUILD, value);
}

int PlayerData::FirstPlayedVersion() const {
    return ReadInt(FIRST_VS, 99999);
}
bool PlayerData::SetFirstPlayedVersion(int value) {
    return WriteInt(FIRST_VS, value);
}

int PlayerData::FirstPlayedDate() const {
    return ReadInt(FIRST_DATE, 2015010100);
}
bool PlayerData::SetFirstPlayedDate(int value) {
    return WriteInt(FIRST_DATE, value);
}

bool PlayerData::MirrorsEnabled() const {
    return ReadBool(MIRRORSENABLED, true);
}
bool PlayerData::SetMirrorsEnabled(bool value) {
    return WriteBool(MIRRORSENABLED, value);
}

bool PlayerData::FloatingDashboardEnabled() const {
    return ReadBool(FLOATINGDASHBOARDEN, true);
}
bool PlayerData::SetFloatingDashboardEnabled(bool value) {
    return WriteBool(FLOATINGDASHBOARDEN, value);
}

bool PlayerData::SoundEnabled() const {
    return ReadBool(SOUNDENABLED, true);
}
bool PlayerData::SetSoundEnabled(bool value) {
    return WriteBool(SOUNDENABLED, value);
}

bool PlayerData::MusicEnabled() const {
    return ReadBool(MUSICENABLED, true);
}
bool PlayerData::SetMusicEnabled(bool value) {
    return WriteBool(MUSICENABLED, value);
}

float PlayerData::SoundLevel() const {
    return ReadFloatIn(SOUNDLEVEL, 1.0f, 0.0f, 1.0f);
}
bool PlayerData::SetSoundLevel(float value) {
    return WriteFloatIn("SoundLevel", SOUNDLEVEL, value, 0.0f, 1.0f);
}

float PlayerData::MusicLevel() const {
    return ReadFloatIn(MUSICLEVEL, 1.0f, 0.0f, 1.0f);
}
bool PlayerData::SetMusicLevel(float value) {
    return WriteFloatIn("MusicLevel", MUSICLEVEL, value, 0.0f, 1.0f);
}

int PlayerData::Language() const {
    return ReadIntIn(LANGUAGE, 0, 0, 7);
}
bool PlayerData::SetLanguage(int value) {
    return WriteIntIn("Language", LANGUAGE, value, 0, 7);
}

bool PlayerData::ShowFPS() const {
    return ReadBool(SHOW_FPS, false);
}
bool PlayerData::SetShowFPS(bool value) {
    return WriteBool(SHOW_FPS, value);
}

bool PlayerData::ShowBlood() const {
    return ReadBool(SHOW_BLOOD, false);
}
bool PlayerData::SetShowBlood(bool value) {
    return WriteBool(SHOW_BLOOD, value);
}

int PlayerData::Units() const {
    return ReadIntIn(UNITS, 0, 0, 1);
}
bool PlayerData::SetUnits(int value) {
    return WriteIntIn("Units", UNITS, value, 0, 1);
}

int PlayerData::LastQualityLevel() const {
    return ReadIntIn(LAST_QUALITY_LEVEL, 1, 0, 1);
}
bool PlayerData::SetLastQualityLevel(int value) {
    return WriteIntIn("LastQualityLevel", LAST_QUALITY_LEVEL, value, 0, 1);
}

bool PlayerData::PrivacyPolicyAccepted() const {
    return ReadBool(PRICAVY_POLICY_ACCEPTED, false);
}
bool PlayerData::SetPrivacyPolicyAccepted(bool value) {
    return WriteBool(PRICAVY_POLICY_ACCEPTED, value);
}

int PlayerData::ControllerMode() const {
    return ReadIntIn(CONTROLLER_MODE, 0, 0, 5);
}
bool PlayerData::SetControllerMode(int value) {
    return WriteIntIn("ControllerMode", CONTROLLER_MODE, value, 0, 5);
}

float PlayerData::ControllerSensitivity() const {
    return ReadFloatIn(CONTROLLER_SENSITVITY, 0.5f, 0.0f, 1.0f);
}
bool PlayerData::SetControllerSensitivity(float value) {
    return WriteFloatIn("ControllerSensitivity", CONTROLLER_SENSITVITY, value, 0.0f, 1.0f);
}

bool PlayerData::AutomaticThrottle() const {
    return ReadBool(AUTOMATIC_THROTTLE, false);
}
bool PlayerData::SetAutomaticThrottle(bool value) {
    return WriteBool(AUTOMATIC_THROTTLE, value);
}

bool PlayerData::AutomaticTransmission() const {
    return ReadBool(AUTOMATIC_TRANSMISSION, true);
}
bool PlayerData::SetAutomaticTransmission(bool value) {
    return WriteBool(AUTOMATIC_TRANSMISSION, value);
}

float PlayerData::InputCalibration() const {
    return ReadFloat(INPUT_CALIBRATION, 0.0f);
}
bool PlayerData::SetInputCalibration(float value) {
    return WriteFloat(INPUT_CALIBRATION, value);
}

bool PlayerData::DriveOnLeft() const {
    return ReadBool(DRIVE_ON_LEFT, false);
}
bool PlayerData::SetDriveOnLeft(bool value) {
    return WriteBool(DRIVE_ON_LEFT, value);
}

int PlayerData::CameraMode() const {
    return ReadIntIn(CAMERA_MODE, 1, 1, 4);
}
bool PlayerData::SetCameraMode(int value) {
    return WriteIntIn("CameraMode", CAMERA_MODE, value, 1, 4);
}

int PlayerData::Cash() const {
    return ReadInt(CASH, 5000);
}
bool PlayerData::SetCash(int value) {
    return WriteInt(CASH, value);
}

int PlayerData::Gold() const {
    return ReadIntIn(GOLD, 0, 0, std::numeric_limits<int>::max());
}
bool PlayerData::SetGold(int value) {
    return WriteIntIn("Gold", GOLD, value, 0, std::numeric_limits<int>::max());
}

std::string PlayerData::SelectedVehicleName() const {
    return ReadName(SELECTED_VEHICLE_NAME, "MiniCooper", IsKnownCarName);
}
bool PlayerData::SetSelectedVehicleName(std::string_view value) {
    if (value.empty()) return false;
    return WriteString(SELECTED_VEHICLE_NAME, value);
}

std::string PlayerData::LastLevel() const {
    return ReadName(LAST_LEVEL, "Highway", IsKnownLevelName);
}
bool PlayerData::SetLastLevel(std::string_view value) {
    return WriteString(LAST_LEVEL, value);
}

int PlayerData::LastWayType() const {
    return ReadIntIn(LAST_WAY_TYPE, 1, 1, 2);
}
bool PlayerData::SetLastWayType(int value) {
    return WriteIntIn("LastWayType", LAST_WAY_TYPE, value, 1, 2);
}

int PlayerData::LastMultiRaceType() const {
    return ReadIntIn(LAST_MULTI_RACE_TYPE, 1, 1, 2);
}
bool PlayerData::SetLastMultiRaceType(int value) {
    return WriteIntIn("LastMultiRaceType", LAST_MULTI_RACE_TYPE, value, 1, 2);
}

int PlayerData::LastTimeOfDay() const {
    return ReadIntIn(LAST_TIME_OF_DAY, 1, 1, 3);
}
bool PlayerData::SetLastTimeOfDay(int value) {
    return WriteIntIn("LastTimeOfDay", LAST_TIME_OF_DAY, value, 1, 3);
}

int PlayerData::LastModeType() const {
    return ReadIntIn(LAST_MODE_TYPE, 1, 1, 5);
}
bool PlayerData::SetLastModeType(int value) {
    return WriteIntIn("LastModeType", LAST_MODE_TYPE, value, 1, 5);
}

float PlayerData::TrafficDensity() const {
    return ReadFloatIn(TRAFFIC_DENSITY, 15.0f, 0.0f, 30.0f);
}
bool PlayerData::SetTrafficDensity(float value) {
    return WriteFloatIn("TrafficDensity", TRAFFIC_DENSITY, value, 0.0f, 30.0f);
}

bool PlayerData::DesertTrackEnabled() const {
    return ReadBool(DESERT_TRACK_ENABLED, false);
}
bool PlayerData::SetDesertTrackEnabled(bool value) {
    return WriteBool(DESERT_TRACK_ENABLED, value);
}

bool PlayerData::CityTrackEnabled() const {
    return ReadBool(CITY_TRACK_ENABLED, false);
}
bool PlayerData::SetCityTrackEnabled(bool value) {
    return WriteBool(CITY_TRACK_ENABLED, value);
}

bool PlayerData::HighwayEveningEnabled() const {
    return ReadBool(HIGHWAY_EVENING_ENABLED, false);
}
bool PlayerData::SetHighwayEveningEnabled(bool value) {
    return WriteBool(HIGHWAY_EVENING_ENABLED, value);
}

bool PlayerData::HighwayNightEnabled() const {
    return ReadBool(HIGHWAY_NIGHT_ENABLED, false);
}
bool PlayerData::SetHighwayNightEnabled(bool value) {
    return WriteBool(HIGHWAY_NIGHT_ENABLED, value);
}

bool PlayerData::DesertEveningEnabled() const {
    return ReadBool(DESERT_EVENING_ENABLED, false);
}
bool PlayerData::SetDesertEveningEnabled(bool value) {
    return WriteBool(DESERT_EVENING_ENABLED, value);
}

bool PlayerData::DesertNightEnabled() const {
    return ReadBool(DESERT_NIGHT_ENABLED, false);
}
bool PlayerData::SetDesertNightEnabled(bool value) {
    return WriteBool(DESERT_NIGHT_ENABLED, value);
}

bool PlayerData::CityEveningEnabled() const {
    return ReadBool(CITY_EVENING_ENABLED, false);
}
bool PlayerData::SetCityEveningEnabled(bool value) {
    return WriteBool(CITY_EVENING_ENABLED, value);
}

bool PlayerData::CityNightEnabled() const {
    return ReadBool(CITY_NIGHT_ENABLED, false);
}
bool PlayerData::SetCityNightEnabled(bool value) {
    return WriteBool(CITY_NIGHT_ENABLED, value);
}

std::string PlayerData::CurrentCarrierStage() const {
    return ReadName(CURRENT_CARRIER_STAGE, "LEVEL 1", IsKnownCareerStage);
}
bool PlayerData::SetCurrentCarrierStage(std::string_view value) {
    return WriteString(CURRENT_CARRIER_STAGE, value);
}

std::string PlayerData::SelectedCarrierStage() const {
    return ReadName(SELECTED_CARRIER_STAGE, "LEVEL 1", IsKnownCareerStage);
}
bool PlayerData::SetSelectedCarrierStage(std::string_view value) {
    return WriteString(SELECTED_CARRIER_STAGE, value);
}

int PlayerData::MaxInfiniteScoreOneWay() const {
    return ReadInt(MAX_INFINITE_SCORE_ONEWAY, -1);
}
bool PlayerData::SetMaxInfiniteScoreOneWay(int value) {
    return WriteInt(MAX_INFINITE_SCORE_ONEWAY, value);
}

int PlayerData::MaxInfiniteScoreTwoWay() const {
    return ReadInt(MAX_INFINITE_SCORE_TWOWAY, -1);
}
bool PlayerData::SetMaxInfiniteScoreTwoWay(int value) {
    return WriteInt(MAX_INFINITE_SCORE_TWOWAY, value);
}

int PlayerData::MaxTimeScoreOneWay() const {
    return ReadInt(MAX_TIME_SCORE_ONEWAY, -1);
}
bool PlayerData::SetMaxTimeScoreOneWay(int value) {
    return WriteInt(MAX_TIME_SCORE_ONEWAY, value);
}

int PlayerData::MaxTimeScoreTwoWay() const {
    return ReadInt(MAX_TIME_SCORE_TWOWAY, -1);
}
bool PlayerData::SetMaxTimeScoreTwoWay(int value) {
    return WriteInt(MAX_TIME_SCORE_TWOWAY, value);
}

int PlayerData::MultiplayerRaceWins() const {
    return ReadInt(MULTIPLAYER_RACE_WINS, 0);
}
bool PlayerData::SetMultiplayerRaceWins(int value) {
    return WriteInt(MULTIPLAYER_RACE_WINS, value);
}

int PlayerData::FriendMultiplayerRaceWins() const {
    return ReadInt(FRIEND_MULTIPLAYER_RACE_WINS, 0);
}
bool PlayerData::SetFriendMultiplayerRaceWins(int value) {
    return WriteInt(FRIEND_MULTIPLAYER_RACE_WINS, value);
}

bool PlayerData::FreeCashTwitter() const {
    return ReadBool(FREE_CASH_TWITTER, false);
}
bool PlayerData::SetFreeCashTwitter(bool value) {
    return WriteBool(FREE_CASH_TWITTER, value);
}

bool PlayerData::FreeCashFacebook() const {
    return ReadBool(FREE_CASH_FACEBOOK, false);
}
bool PlayerData::SetFreeCashFacebook(bool value) {
    return WriteBool(FREE_CASH_FACEBOOK, value);
}

bool PlayerData::FreeCashYoutube() const {
    return ReadBool(FREE_CASH_YOUTUBE, false);
}
bool PlayerData::SetFreeCashYoutube(bool value) {
    return WriteBool(FREE_CASH_YOUTUBE, value);
}

std::int64_t PlayerData::DailyBonusCurrentTime() const {
    return ReadLong(DAILY_BNS_CURRENT_TIME, 0);
}
bool PlayerData::SetDailyBonusCurrentTime(std::int64_t value) {
    return WriteLong(DAILY_BNS_CURRENT_TIME, value);
}

int PlayerData::DailyBonusCurrentDay() const {
    return ReadIntIn(DAILY_BNS_CURRENT_DAY, 1, 1, 7);
}
bool PlayerData::SetDailyBonusCurrentDay(int value) {
    return WriteIntIn("DailyBonusCurrentDay", DAILY_BNS_CURRENT_DAY, value, 1, 7);
}

bool PlayerData::IsBonusDay(int value) {
    return value == -1 || (value >= 1 && value <= 7);
}
int PlayerData::DailyBonusBonusDay() const {
    const int value = ReadInt(DAILY_BNS_BONUS_DAY, -1);
    return IsBonusDay(value) ? value : -1;
}
bool PlayerData::SetDailyBonusBonusDay(int value) {
    if (!IsBonusDay(value))
        return RefuseOutOfRange("DailyBonusBonusDay", NumberText::FormatInt(value));
    return WriteInt(DAILY_BNS_BONUS_DAY, value);
}

int PlayerData::RateUsStatus() const {
    return ReadIntIn(RATE_US_STATUS, 0, -1, 1);
}
bool PlayerData::SetRateUsStatus(int value) {
    return WriteIntIn("RateUsStatus", RATE_US_STATUS, value, -1, 1);
}

int PlayerData::LastRateUsWarnNumGamePlayed() const {
    return ReadInt(LAST_RATE_US_WARN_NUM_GAME_PLAYED, 0);
}
bool PlayerData::SetLastRateUsWarnNumGamePlayed(int value) {
    return WriteInt(LAST_RATE_US_WARN_NUM_GAME_PLAYED, value);
}

std::string PlayerData::SavedToCloudDate() const {
    return ReadString(SAVED_TO_CLOUD_DATE, "-");
}
bool PlayerData::SetSavedToCloudDate(std::string_view value) {
    if (value.empty()) return false;
    return WriteString(SAVED_TO_CLOUD_DATE, value);
}

int PlayerData::TotalRaceInstance() const {
    return ReadInt(TOTAL_RACE_INSTANCE, 0);
}
bool PlayerData::SetTotalRaceInstance(int value) {
    return WriteInt(TOTAL_RACE_INSTANCE, value);
}

bool PlayerData::ShowTutorial() const {
    return ReadBool(SHOW_TUTORIAL, true);
}
bool PlayerData::SetShowTutorial(bool value) {
    return WriteBool(SHOW_TUTORIAL, value);
}

float PlayerData::GetAchievementPercentage(std::string_view achievementID) const {
    return ReadFloat(achievementID, 0.0f);
}
bool PlayerData::SetAchievementPercentage(std::string_view achievementID, float percentage) {
    return WriteFloat(achievementID, percentage);
}

std::int64_t PlayerData::GetEventIncrement(std::string_view eventID) const {
    return ReadLong(eventID, 0);
}
bool PlayerData::SetEventIncrement(std::string_view eventID, std::int64_t increment) {
    return WriteLong(eventID, increment);
}

engine::PreferenceStore::Batch PlayerData::BeginBatch() {
    return engine::PlayerPrefs::Store().BeginBatch();
}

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
    SetControllerMode(0);
    SetControllerSensitivity(0.5f);
    SetAutomaticThrottle(false);
    SetCash(1000);
    SetGold(50);
    SetDesertTrackEnabled(false);
    SetCityTrackEnabled(false);
    SetCityEveningEnabled(false);
    SetCityNightEnabled(false);
    SetHighwayEveningEnabled(false);
    SetHighwayNightEnabled(false);
    SetDesertEveningEnabled(false);
    SetDesertNightEnabled(false);
    SetCurrentCarrierStage("LEVEL 1");
    SetSelectedCarrierStage("LEVEL 1");
    SetCameraMode(3);
    SetFreeCashTwitter(false);
    SetFreeCashFacebook(false);
    SetFreeCashYoutube(false);
    SetTotalRaceInstance(0);
    SetShowTutorial(true);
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
    SetDailyBonusCurrentTime(0);
    SetDailyBonusCurrentDay(1);
    SetDailyBonusBonusDay(-1);
    SetMaxInfiniteScoreOneWay(-1);
    SetMaxInfiniteScoreTwoWay(-1);
    SetMaxTimeScoreOneWay(-1);
    SetMaxTimeScoreTwoWay(-1);
    SetRateUsStatus(0);
    SetLastRateUsWarnNumGamePlayed(0);
}

}  // namespace vd
