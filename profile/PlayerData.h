#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/ZorvSingletone.h"
#include "core/sound/SoundLevelStore.h"
#include "engine/storage/PreferenceStore.h"
#include "profile/CarrierInfo.h"
#include "profile/GameStats.h"
#include "profile/SerializableDictionary.h"
#include "profile/VehicleInfo.h"

namespace vd {

// The player's persistent profile. It keeps nothing in memory: every property reads and writes
// its own enciphered preference at the moment it is used, so each change is saved at once.
// Reads never fail: a missing, unreadable or out-of-range value gives the property's default,
// and a stored name that the game does not know (car, map, career level) reads as the default
// name. Setters return false, change nothing and log when a value cannot be stored or lies
// outside the property's range.
class PlayerData : public ZorvSingletone<PlayerData>, public SoundLevelStore {
public:
    using VehicleInfo = vd::VehicleInfo;
    using CarrierInfo = vd::CarrierInfo;
    using GameStats = vd::GameStats;
    using SerializableDictionary = vd::SerializableDictionary;

    // The cipher key of every profile value (CipherSettings, built-in by default).
    static const std::string& Password();

    // Preference keys.
    static constexpr std::string_view SW_VERSION = "wdxyrT";
    static constexpr std::string_view FIRST_VS_BUILD = "48s77qdop";
    static constexpr std::string_view FIRST_VS = "98x78";
    static constexpr std::string_view FIRST_DATE = "5s4v1";
    static constexpr std::string_view MIRRORSENABLED = "75hn1262";
    static constexpr std::string_view FLOATINGDASHBOARDEN = "123xj6fcbr";
    static constexpr std::string_view SOUNDENABLED = "cbf15x";
    static constexpr std::string_view MUSICENABLED = "ux76xhs";
    static constexpr std::string_view SOUNDLEVEL = "ccfx10";
    static constexpr std::string_view MUSICLEVEL = "ux84wxhs";
    static constexpr std::string_view LANGUAGE = "shb91hxv";
    static constexpr std::string_view SHOW_FPS = "122awthbd";
    static constexpr std::string_view SHOW_BLOOD = "13491asdqwe";
    static constexpr std::string_view UNITS = "72bze27";
    static constexpr std::string_view LAST_QUALITY_LEVEL = "23423hcvzx3";
    static constexpr std::string_view PRICAVY_POLICY_ACCEPTED = "25sa3cgs45";
    static constexpr std::string_view CONTROLLER_MODE = "hst6xcs";
    static constexpr std::string_view CONTROLLER_SENSITVITY = "hsgag6gxx";
    static constexpr std::string_view AUTOMATIC_THROTTLE = "83h1g6z";
    static constexpr std::string_view AUTOMATIC_TRANSMISSION = "123hty3zmv";
    static constexpr std::string_view INPUT_CALIBRATION = "52ftg9x";
    static constexpr std::string_view DRIVE_ON_LEFT = "192awxhgd";
    static constexpr std::string_view CAMERA_MODE = "yqf024";
    static constexpr std::string_view CASH = "cyrsfr32";
    static constexpr std::string_view GOLD = "4tffr2a";
    static constexpr std::string_view SELECTED_VEHICLE_NAME = "9hx57Ds";
    static constexpr std::string_view LAST_LEVEL = "1xy172gd";
    static constexpr std::string_view LAST_WAY_TYPE = "2fy374ed";
    static constexpr std::string_view LAST_MULTI_RACE_TYPE = "17xgtqalf";
    static constexpr std::string_view LAST_TIME_OF_DAY = "3z43f4ee";
    static constexpr std::string_view LAST_MODE_TYPE = "4z43a4eg";
    static constexpr std::string_view TRAFFIC_DENSITY = "1903ucyt";
    static constexpr std::string_view DESERT_TRACK_ENABLED = "42d91xc";
    static constexpr std::string_view CITY_TRACK_ENABLED = "2182scx";
    static constexpr std::string_view HIGHWAY_EVENING_ENABLED = "48xtg1g";
    static constexpr std::string_view HIGHWAY_NIGHT_ENABLED = "28x6ssg";
    static constexpr std::string_view DESERT_EVENING_ENABLED = "48xag1d";
    static constexpr std::string_view DESERT_NIGHT_ENABLED = "23x6lju";
    static constexpr std::string_view CITY_EVENING_ENABLED = "42xhh1o";
    static constexpr std::string_view CITY_NIGHT_ENABLED = "21x6gsp";
    static constexpr std::string_view CURRENT_CARRIER_STAGE = "34f6tjv";
    static constexpr std::string_view SELECTED_CARRIER_STAGE = "11tvgsv";
    static constexpr std::string_view MAX_INFINITE_SCORE_ONEWAY = "123qwegc";
    static constexpr std::string_view MAX_INFINITE_SCORE_TWOWAY = "1q345ezf";
    static constexpr std::string_view MAX_TIME_SCORE_ONEWAY = "16fqzpgx";
    static constexpr std::string_view MAX_TIME_SCORE_TWOWAY = "1f34zezj";
    static constexpr std::string_view MULTIPLAYER_RACE_WINS = "sxwe243";
    static constexpr std::string_view FRIEND_MULTIPLAYER_RACE_WINS = "sfvxe29";
    static constexpr std::string_view FREE_CASH_TWITTER = "sdf3x34";
    static constexpr std::string_view FREE_CASH_FACEBOOK = "g53hxy9";
    static constexpr std::string_view FREE_CASH_YOUTUBE = "x4v69xh";
    static constexpr std::string_view DAILY_BNS_CURRENT_TIME = "8hv2xbc";
    static constexpr std::string_view DAILY_BNS_CURRENT_DAY = "65abuvbx";
    static constexpr std::string_view DAILY_BNS_BONUS_DAY = "73z42fsga1";
    static constexpr std::string_view RATE_US_STATUS = "3axxc5fcks";
    static constexpr std::string_view LAST_RATE_US_WARN_NUM_GAME_PLAYED = "1953ctog2";
    static constexpr std::string_view SAVED_TO_CLOUD_DATE = "24fvc3s1";
    static constexpr std::string_view TOTAL_RACE_INSTANCE = "h76xyoc";
    static constexpr std::string_view SHOW_TUTORIAL = "76jxh5f";

    // Version stamps.
    int SoftwareVersion() const;  // version of the latest run
    bool SetSoftwareVersion(int value);
    std::int64_t FirstPlayedVersionBuild() const;  // build of the first run; 9999999 = not stamped
    bool SetFirstPlayedVersionBuild(std::int64_t value);
    int FirstPlayedVersion() const;  // version of the first run; 99999 = not stamped
    bool SetFirstPlayedVersion(int value);
    int FirstPlayedDate() const;  // yyyyMMddHH of the first run; 2015010100 = not stamped
    bool SetFirstPlayedDate(int value);

    // Sound, display and language.
    bool MirrorsEnabled() const;
    bool SetMirrorsEnabled(bool value);
    bool FloatingDashboardEnabled() const;
    bool SetFloatingDashboardEnabled(bool value);
    bool SoundEnabled() const;
    bool SetSoundEnabled(bool value) override;
    bool MusicEnabled() const;
    bool SetMusicEnabled(bool value) override;
    float SoundLevel() const override;  // 0 to 1
    bool SetSoundLevel(float value) override;
    float MusicLevel() const override;  // 0 to 1
    bool SetMusicLevel(float value) override;
    // 0 English, 1 Turkish, 2 German, 3 French, 4 Spanish, 5 and 6 Portuguese, 7 Russian.
    int Language() const;
    bool SetLanguage(int value);
    bool ShowFPS() const;
    bool SetShowFPS(bool value);
    bool ShowBlood() const;
    bool SetShowBlood(bool value);
    int Units() const;  // 0 kilometres, 1 miles
    bool SetUnits(int value);
    int LastQualityLevel() const;
    bool SetLastQualityLevel(int value);
    bool PrivacyPolicyAccepted() const;
    bool SetPrivacyPolicyAccepted(bool value);

    // Driving.
    int ControllerMode() const;  // control kind x 2, + 1 with automatic throttle
    bool SetControllerMode(int value);
    float ControllerSensitivity() const;
    bool SetControllerSensitivity(float value);
    bool AutomaticThrottle() const;
    bool SetAutomaticThrottle(bool value);
    bool AutomaticTransmission() const;
    bool SetAutomaticTransmission(bool value);
    float InputCalibration() const;  // added to the sideways tilt
    bool SetInputCalibration(float value);
    bool DriveOnLeft() const;
    bool SetDriveOnLeft(bool value);
    int CameraMode() const;  // race camera 1 to 4
    bool SetCameraMode(int value);

    // Currencies.
    int Cash() const;  // may go below 0 after a quit penalty
    bool SetCash(int value);
    int Gold() const;  // never below 0
    bool SetGold(int value);

    // Selection and last race.
    std::string SelectedVehicleName() const;  // a catalogue car; the empty text is ignored
    bool SetSelectedVehicleName(std::string_view value);
    std::string LastLevel() const;  // "Highway", "Desert" or "City"
    bool SetLastLevel(std::string_view value);
    int LastWayType() const;  // 1 one-way, 2 two-way
    bool SetLastWayType(int value);
    int LastMultiRaceType() const;  // 1 random opponent, 2 friend
    bool SetLastMultiRaceType(int value);
    int LastTimeOfDay() const;  // 1 morning, 2 evening, 3 midnight
    bool SetLastTimeOfDay(int value);
    int LastModeType() const;  // 1 career, 2 endless, 3 time, 4 free, 5 multiplayer
    bool SetLastModeType(int value);
    float TrafficDensity() const;
    bool SetTrafficDensity(float value);

    // Unlocked maps and times of day.
    bool DesertTrackEnabled() const;
    bool SetDesertTrackEnabled(bool value);
    bool CityTrackEnabled() const;
    bool SetCityTrackEnabled(bool value);
    bool HighwayEveningEnabled() const;
    bool SetHighwayEveningEnabled(bool value);
    bool HighwayNightEnabled() const;
    bool SetHighwayNightEnabled(bool value);
    bool DesertEveningEnabled() const;
    bool SetDesertEveningEnabled(bool value);
    bool DesertNightEnabled() const;
    bool SetDesertNightEnabled(bool value);
    bool CityEveningEnabled() const;
    bool SetCityEveningEnabled(bool value);
    bool CityNightEnabled() const;
    bool SetCityNightEnabled(bool value);

    // Career.
    std::string CurrentCarrierStage() const;  // furthest level reached
    bool SetCurrentCarrierStage(std::string_view value);
    std::string SelectedCarrierStage() const;  // level chosen for the next race
    bool SetSelectedCarrierStage(std::string_view value);

    // Best scores (-1 = none yet) and multiplayer.
    int MaxInfiniteScoreOneWay() const;
    bool SetMaxInfiniteScoreOneWay(int value);
    int MaxInfiniteScoreTwoWay() const;
    bool SetMaxInfiniteScoreTwoWay(int value);
    int MaxTimeScoreOneWay() const;
    bool SetMaxTimeScoreOneWay(int value);
    int MaxTimeScoreTwoWay() const;
    bool SetMaxTimeScoreTwoWay(int value);
    int MultiplayerRaceWins() const;
    bool SetMultiplayerRaceWins(int value);
    int FriendMultiplayerRaceWins() const;
    bool SetFriendMultiplayerRaceWins(int value);

    // Rewards and prompts.
    bool FreeCashTwitter() const;
    bool SetFreeCashTwitter(bool value);
    bool FreeCashFacebook() const;
    bool SetFreeCashFacebook(bool value);
    bool FreeCashYoutube() const;
    bool SetFreeCashYoutube(bool value);
    std::int64_t DailyBonusCurrentTime() const;  // start of the current period; 0 = never
    bool SetDailyBonusCurrentTime(std::int64_t value);
    int DailyBonusCurrentDay() const;  // next day of the ladder, 1 to 7
    bool SetDailyBonusCurrentDay(int value);
    int DailyBonusBonusDay() const;  // day waiting to be claimed, 1 to 7; -1 = none
    bool SetDailyBonusBonusDay(int value);
    int RateUsStatus() const;  // 0 not answered, 1 later, -1 never
    bool SetRateUsStatus(int value);
    int LastRateUsWarnNumGamePlayed() const;
    bool SetLastRateUsWarnNumGamePlayed(int value);

    // Cloud save and values nothing else uses.
    std::string SavedToCloudDate() const;  // the empty text is ignored
    bool SetSavedToCloudDate(std::string_view value);
    int TotalRaceInstance() const;
    bool SetTotalRaceInstance(int value);
    bool ShowTutorial() const;
    bool SetShowTutorial(bool value);

    // Lifetime statistics.
    GameStats& GameStat() const { return GameStats::Instance(); }

    // Progress of an achievement, stored under its own id; 0 when never stored.
    float GetAchievementPercentage(std::string_view achievementID) const;
    bool SetAchievementPercentage(std::string_view achievementID, float percentage);
    std::int64_t GetEventIncrement(std::string_view eventID) const;
    bool SetEventIncrement(std::string_view eventID, std::int64_t increment);

    // Back to a new player's start: cars, career and statistics reset, then the settings,
    // balances, unlocks, last race, scores and rewards. Version stamps, the cloud-save date,
    // multiplayer wins, the quality level, the privacy consent and achievement progress stay.
    void ResetPlayerData();

    // Profile writes that belong together (a game over's money, statistics, scores and career
    // progress) go in one of these: they reach the store as one transaction, all or none, and a
    // crash in between leaves the profile as it was before. Commit, or let the scope end.
    static engine::PreferenceStore::Batch BeginBatch();

    // Save-game text (cloud saves).
    // The whole profile: cars, career levels, statistics, then the settings and balances.
    std::vector<std::uint8_t> GetSaveGameData();
    // All or nothing: the whole text is read and checked first (types, finite numbers, ranges,
    // car, map and career names); on any fault nothing is written and the result is false.
    // A key the save lacks keeps its stored value; a key the game does not know is skipped.
    // Every value is written in one batch: if the store refuses one, none of them stays.
    bool SetSaveGameData(std::span<const std::uint8_t> data);
    // True when the cash in the last parsed save-game text is below the current cash; false
    // when that text holds no int cash value.
    bool CheckMoneyForLoadingSavedGameData() const;

private:
    friend class ZorvSingletone<PlayerData>;
    PlayerData() = default;
};

}  // namespace vd
