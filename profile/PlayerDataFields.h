/*
 * Describes the player profile as compile-time rows and defines the variant that pairs a row with
 * its accessors. Save-game code visits that variant to recover the value type, reads through the
 * getter to export, and on import tests the value against the row before it calls the setter. Row,
 * getter, setter and table entry must therefore agree on one type. A new property needs all four,
 * and a new value type also needs another alternative in the variant.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "profile/KnownNames.h"
#include "profile/PlayerData.h"
#include "profile/ProfileField.h"

namespace vd {

// The daily bonus waiting to be claimed: a day of the ladder, 1 to 7, or -1 for none.
constexpr bool IsBonusDay(int value) {
    // The -1 is tested apart because the accepted set has a gap: 0 fails both halves and is
    // refused, 7 passes the second, and 8 fails again.
    return value == -1 || (value >= 1 && value <= 7);
}

// Every property of PlayerData as one row: key, default and accepted values. The getters and
// setters of PlayerData read and write through these rows, and the save-game text walks them.
class PlayerDataFields {
public:
    using P = PlayerData;
    // For rows that need only a lower bound, since no int lies above it.
    static constexpr int kIntMax = std::numeric_limits<int>::max();

    // Version stamps.
    static constexpr auto SoftwareVersion = Plain<int>("SoftwareVersion", P::SW_VERSION, 100);
    // The row's type is also the type the import demands. A save that holds this key as an int
    // instead of a std::int64_t is reported as having the wrong type, and nothing of that save is
    // loaded, so changing a row's type shuts out saves written before.
    static constexpr auto FirstPlayedVersionBuild =
        Plain<std::int64_t>("FirstPlayedVersionBuild", P::FIRST_VS_BUILD, 9999999);
    static constexpr auto FirstPlayedVersion = Plain<int>("FirstPlayedVersion", P::FIRST_VS, 99999);
    static constexpr auto FirstPlayedDate =
        Plain<int>("FirstPlayedDate", P::FIRST_DATE, 2015010100);

    // Sound, display and language.
    static constexpr auto MirrorsEnabled = Plain<bool>("MirrorsEnabled", P::MIRRORSENABLED, true);
    static constexpr auto FloatingDashboardEnabled =
        Plain<bool>("FloatingDashboardEnabled", P::FLOATINGDASHBOARDEN, true);
    static constexpr auto SoundEnabled = Plain<bool>("SoundEnabled", P::SOUNDENABLED, true);
    static constexpr auto MusicEnabled = Plain<bool>("MusicEnabled", P::MUSICENABLED, true);
    // Arguments after the key are the default, the minimum and the maximum, here 1.0 within 0.0 to
    // 1.0. A save holding 1.5 is refused whole, because one bad value stops the entire import.
    static constexpr auto SoundLevel = Ranged<float>("SoundLevel", P::SOUNDLEVEL, 1.0f, 0.0f, 1.0f);
    static constexpr auto MusicLevel = Ranged<float>("MusicLevel", P::MUSICLEVEL, 1.0f, 0.0f, 1.0f);
    // Eight values, 0 to 7. Raising the maximum lets a save hold 8, which a build with the lower
    // bound refuses together with everything else in that save.
    static constexpr auto Language = Ranged<int>("Language", P::LANGUAGE, 0, 0, 7);
    static constexpr auto ShowFPS = Plain<bool>("ShowFPS", P::SHOW_FPS, false);
    static constexpr auto ShowBlood = Plain<bool>("ShowBlood", P::SHOW_BLOOD, false);
    // An int although it has just two values, so a save must hold 0 or 1 here and not a bool.
    static constexpr auto Units = Ranged<int>("Units", P::UNITS, 0, 0, 1);
    // Belongs to the table's unsaved tail, so loading a save leaves the stored value alone. If a
    // save does hold this key, the import treats it as unknown and skips it with a warning.
    static constexpr auto LastQualityLevel =
        Ranged<int>("LastQualityLevel", P::LAST_QUALITY_LEVEL, 1, 0, 1);
    static constexpr auto PrivacyPolicyAccepted =
        Plain<bool>("PrivacyPolicyAccepted", P::PRICAVY_POLICY_ACCEPTED, false);

    // Driving.
    static constexpr auto ControllerMode =
        Ranged<int>("ControllerMode", P::CONTROLLER_MODE, 0, 0, 5);
    static constexpr auto ControllerSensitivity =
        Ranged<float>("ControllerSensitivity", P::CONTROLLER_SENSITVITY, 0.5f, 0.0f, 1.0f);
    static constexpr auto AutomaticThrottle =
        Plain<bool>("AutomaticThrottle", P::AUTOMATIC_THROTTLE, false);
    static constexpr auto AutomaticTransmission =
        Plain<bool>("AutomaticTransmission", P::AUTOMATIC_TRANSMISSION, true);
    static constexpr auto InputCalibration =
        Plain<float>("InputCalibration", P::INPUT_CALIBRATION, 0.0f);
    static constexpr auto DriveOnLeft = Plain<bool>("DriveOnLeft", P::DRIVE_ON_LEFT, false);
    // Counts from 1, unlike ControllerMode, which counts from 0, so a 0 is out of range here.
    static constexpr auto CameraMode = Ranged<int>("CameraMode", P::CAMERA_MODE, 1, 1, 4);

    // Currencies: cash may go below 0 after a quit penalty, gold never does.
    static constexpr auto Cash = Plain<int>("Cash", P::CASH, 5000);
    // Only the floor restricts anything. A save with -1 gold is refused, while -1 cash can be
    // loaded.
    static constexpr auto Gold = Ranged<int>("Gold", P::GOLD, 0, 0, kIntMax);

    // Selection and last race.
    static constexpr auto SelectedVehicleName = KnownName(
        "SelectedVehicleName", P::SELECTED_VEHICLE_NAME, "MiniCooper", IsKnownCarName, true);
    // For a text row the import writes what the row's Imported returns for the saved text, not the
    // raw text, so both the test and any conversion belong to the row.
    static constexpr auto LastLevel =
        KnownName("LastLevel", P::LAST_LEVEL, "Highway", IsKnownLevelName);
    static constexpr auto LastWayType = Ranged<int>("LastWayType", P::LAST_WAY_TYPE, 1, 1, 2);
    static constexpr auto LastMultiRaceType =
        Ranged<int>("LastMultiRaceType", P::LAST_MULTI_RACE_TYPE, 1, 1, 2);
    static constexpr auto LastTimeOfDay =
        Ranged<int>("LastTimeOfDay", P::LAST_TIME_OF_DAY, 1, 1, 3);
    static constexpr auto LastModeType = Ranged<int>("LastModeType", P::LAST_MODE_TYPE, 1, 1, 5);
    static constexpr auto TrafficDensity =
        Ranged<float>("TrafficDensity", P::TRAFFIC_DENSITY, 15.0f, 0.0f, 30.0f);

    // Unlocked maps and times of day.
    static constexpr auto DesertTrackEnabled =
        Plain<bool>("DesertTrackEnabled", P::DESERT_TRACK_ENABLED, false);
    static constexpr auto CityTrackEnabled =
        Plain<bool>("CityTrackEnabled", P::CITY_TRACK_ENABLED, false);
    static constexpr auto HighwayEveningEnabled =
        Plain<bool>("HighwayEveningEnabled", P::HIGHWAY_EVENING_ENABLED, false);
    static constexpr auto HighwayNightEnabled =
        Plain<bool>("HighwayNightEnabled", P::HIGHWAY_NIGHT_ENABLED, false);
    static constexpr auto DesertEveningEnabled =
        Plain<bool>("DesertEveningEnabled", P::DESERT_EVENING_ENABLED, false);
    static constexpr auto DesertNightEnabled =
        Plain<bool>("DesertNightEnabled", P::DESERT_NIGHT_ENABLED, false);
    static constexpr auto CityEveningEnabled =
        Plain<bool>("CityEveningEnabled", P::CITY_EVENING_ENABLED, false);
    static constexpr auto CityNightEnabled =
        Plain<bool>("CityNightEnabled", P::CITY_NIGHT_ENABLED, false);

    // Career.
    static constexpr auto CurrentCarrierStage =
        KnownName("CurrentCarrierStage", P::CURRENT_CARRIER_STAGE, "LEVEL 1", IsKnownCareerStage);
    // Each row judges its own value alone. A rule that relates the selected stage to the current
    // one cannot be expressed here and has to live with the callers.
    static constexpr auto SelectedCarrierStage =
        KnownName("SelectedCarrierStage", P::SELECTED_CARRIER_STAGE, "LEVEL 1", IsKnownCareerStage);

    // Best scores (-1 = none yet) and multiplayer.
    static constexpr auto MaxInfiniteScoreOneWay =
        Plain<int>("MaxInfiniteScoreOneWay", P::MAX_INFINITE_SCORE_ONEWAY, -1);
    // A default of -1 keeps a run that scored 0 apart from no run at all, and a first score of 0
    // still compares as greater.
    static constexpr auto MaxInfiniteScoreTwoWay =
        Plain<int>("MaxInfiniteScoreTwoWay", P::MAX_INFINITE_SCORE_TWOWAY, -1);
    static constexpr auto MaxTimeScoreOneWay =
        Plain<int>("MaxTimeScoreOneWay", P::MAX_TIME_SCORE_ONEWAY, -1);
    static constexpr auto MaxTimeScoreTwoWay =
        Plain<int>("MaxTimeScoreTwoWay", P::MAX_TIME_SCORE_TWOWAY, -1);
    static constexpr auto MultiplayerRaceWins =
        Plain<int>("MultiplayerRaceWins", P::MULTIPLAYER_RACE_WINS, 0);
    static constexpr auto FriendMultiplayerRaceWins =
        Plain<int>("FriendMultiplayerRaceWins", P::FRIEND_MULTIPLAYER_RACE_WINS, 0);

    // Rewards and prompts.
    static constexpr auto FreeCashTwitter =
        Plain<bool>("FreeCashTwitter", P::FREE_CASH_TWITTER, false);
    static constexpr auto FreeCashFacebook =
        Plain<bool>("FreeCashFacebook", P::FREE_CASH_FACEBOOK, false);
    static constexpr auto FreeCashYoutube =
        Plain<bool>("FreeCashYoutube", P::FREE_CASH_YOUTUBE, false);
    static constexpr auto DailyBonusCurrentTime =
        Plain<std::int64_t>("DailyBonusCurrentTime", P::DAILY_BNS_CURRENT_TIME, 0);
    // Has no "none" value, unlike DailyBonusBonusDay: this day is in the range 1 to 7 from the
    // start.
    static constexpr auto DailyBonusCurrentDay =
        Ranged<int>("DailyBonusCurrentDay", P::DAILY_BNS_CURRENT_DAY, 1, 1, 7);
    // Takes a predicate because one minimum and one maximum cannot leave out 0 while admitting -1.
    // The default has to pass the predicate too, and -1 does.
    static constexpr auto DailyBonusBonusDay =
        Ruled<int>("DailyBonusBonusDay", P::DAILY_BNS_BONUS_DAY, -1, IsBonusDay);
    static constexpr auto RateUsStatus = Ranged<int>("RateUsStatus", P::RATE_US_STATUS, 0, -1, 1);
    static constexpr auto LastRateUsWarnNumGamePlayed =
        Plain<int>("LastRateUsWarnNumGamePlayed", P::LAST_RATE_US_WARN_NUM_GAME_PLAYED, 0);

    // Cloud save and values nothing else uses.
    static constexpr auto SavedToCloudDate =
        Text("SavedToCloudDate", P::SAVED_TO_CLOUD_DATE, "-", true);
    static constexpr auto TotalRaceInstance =
        Plain<int>("TotalRaceInstance", P::TOTAL_RACE_INSTANCE, 0);
    static constexpr auto ShowTutorial = Plain<bool>("ShowTutorial", P::SHOW_TUTORIAL, true);

    // A row with the PlayerData getter and setter that go through it.
    template <typename T>
    struct Bound {
        using Got = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;
        // Not owned, and must not be null: the save-game code dereferences it without a test.
        const ProfileField<T>* field;
        // Text rows return std::string instead of a view, so the caller owns the characters and
        // they outlive the call.
        Got (PlayerData::*get)() const;
        // False means the value was not stored. During an import the first false ends the writing
        // and rolls the whole batch back.
        bool (PlayerData::*set)(T);
    };
    using AnyBound = std::variant<Bound<bool>, Bound<int>, Bound<std::int64_t>, Bound<float>,
                                  Bound<std::string_view>>;

    // The properties the save-game text carries, in the order it writes them.
    static std::span<const AnyBound> SaveGameOrder();
    // Every property, the save's first, then the ones a save never carries.
    static std::span<const AnyBound> All();
};

}  // namespace vd
