/*
 * Pins what PlayerData promises for a stored profile: key names, defaults, accepted values and the
 * effect of a reset. Tables of member pointers drive the default and round-trip tests, so a
 * property gains both by gaining one row. Later tests write raw values through PlayerPrefsCryp
 * with the same password, which passes by the setters' checks, and then read them through the
 * getters. State lives in the installed preference store, which the last test replaces to show
 * that the profile follows it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "profile/PlayerData.h"

namespace vd::testing {
namespace {

using PlayerDataTest = ProfileTest;

PlayerData& Profile() {
    return PlayerData::Instance();
}

// Arg differs from T for text, where the getter returns a std::string and the setter takes a
// std::string_view.
template <typename T, typename Arg = T>
struct Property {
    // Printed when a check fails, since the loops over a table would otherwise not tell which
    // property was wrong.
    const char* name;
    const char* key;  // the stored key, as every existing profile has it
    T byDefault;
    T (PlayerData::*get)() const;
    bool (PlayerData::*set)(Arg);
    T sample;  // in range and unlike the default
};

// One name yields the label, the getter and the setter: Cash becomes "Cash", &PlayerData::Cash and
// &PlayerData::SetCash. A property without such a pair does not compile.
#define PROP(name, key, def, sample) \
    { #name, key, def, &PlayerData::name, &PlayerData::Set##name, sample }

// Several samples sit on the edge of the accepted range, such as 7 for Language and -1 for
// RateUsStatus, so the round trip covers those edges too. The four best-score rows use different
// samples, 1001 to 1004, so a mix-up among them shows.
const std::vector<Property<int>> kInts = {
    PROP(SoftwareVersion, "wdxyrT", 100, 115),
    PROP(FirstPlayedVersion, "98x78", 99999, 104),
    PROP(FirstPlayedDate, "5s4v1", 2015010100, 2024061709),
    PROP(Language, "shb91hxv", 0, 7),
    PROP(Units, "72bze27", 0, 1),
    PROP(LastQualityLevel, "23423hcvzx3", 1, 0),
    PROP(ControllerMode, "hst6xcs", 0, 5),
    PROP(CameraMode, "yqf024", 1, 4),
    PROP(Cash, "cyrsfr32", 5000, -500),
    PROP(Gold, "4tffr2a", 0, 75),
    PROP(LastWayType, "2fy374ed", 1, 2),
    PROP(LastMultiRaceType, "17xgtqalf", 1, 2),
    PROP(LastTimeOfDay, "3z43f4ee", 1, 3),
    PROP(LastModeType, "4z43a4eg", 1, 5),
    PROP(MaxInfiniteScoreOneWay, "123qwegc", -1, 1001),
    PROP(MaxInfiniteScoreTwoWay, "1q345ezf", -1, 1002),
    PROP(MaxTimeScoreOneWay, "16fqzpgx", -1, 1003),
    PROP(MaxTimeScoreTwoWay, "1f34zezj", -1, 1004),
    PROP(MultiplayerRaceWins, "sxwe243", 0, 6),
    PROP(FriendMultiplayerRaceWins, "sfvxe29", 0, 2),
    PROP(DailyBonusCurrentDay, "65abuvbx", 1, 7),
    PROP(DailyBonusBonusDay, "73z42fsga1", -1, 3),
    PROP(RateUsStatus, "3axxc5fcks", 0, -1),
    PROP(LastRateUsWarnNumGamePlayed, "1953ctog2", 0, 12),
    PROP(TotalRaceInstance, "h76xyoc", 0, 9),
};

// Each sample is the opposite of the default, so a write that is lost reads back as the wrong
// value.
const std::vector<Property<bool>> kBools = {
    PROP(MirrorsEnabled, "75hn1262", true, false),
    PROP(FloatingDashboardEnabled, "123xj6fcbr", true, false),
    PROP(SoundEnabled, "cbf15x", true, false),
    PROP(MusicEnabled, "ux76xhs", true, false),
    PROP(ShowFPS, "122awthbd", false, true),
    PROP(ShowBlood, "13491asdqwe", false, true),
    PROP(PrivacyPolicyAccepted, "25sa3cgs45", false, true),
    PROP(AutomaticThrottle, "83h1g6z", false, true),
    PROP(AutomaticTransmission, "123hty3zmv", true, false),
    PROP(DriveOnLeft, "192awxhgd", false, true),
    PROP(DesertTrackEnabled, "42d91xc", false, true),
    PROP(CityTrackEnabled, "2182scx", false, true),
    PROP(HighwayEveningEnabled, "48xtg1g", false, true),
    PROP(HighwayNightEnabled, "28x6ssg", false, true),
    PROP(DesertEveningEnabled, "48xag1d", false, true),
    PROP(DesertNightEnabled, "23x6lju", false, true),
    PROP(CityEveningEnabled, "42xhh1o", false, true),
    PROP(CityNightEnabled, "21x6gsp", false, true),
    PROP(FreeCashTwitter, "sdf3x34", false, true),
    PROP(FreeCashFacebook, "g53hxy9", false, true),
    PROP(FreeCashYoutube, "x4v69xh", false, true),
    PROP(ShowTutorial, "76jxh5f", true, false),
};

// The samples are compared for exact equality after storage. 0.8 has no exact binary form, so it
// shows whether the stored form brings back the very same float.
const std::vector<Property<float>> kFloats = {
    PROP(SoundLevel, "ccfx10", 1.0f, 0.25f),
    PROP(MusicLevel, "ux84wxhs", 1.0f, 0.75f),
    PROP(ControllerSensitivity, "hsgag6gxx", 0.5f, 0.8f),
    PROP(InputCalibration, "52ftg9x", 0.0f, -0.125f),
    PROP(TrafficDensity, "1903ucyt", 15.0f, 22.5f),
};

// 300000000000 does not fit in 32 bits, so a path that narrows the value to int fails the round
// trip.
const std::vector<Property<std::int64_t>> kLongs = {
    PROP(FirstPlayedVersionBuild, "48s77qdop", 9999999, 935),
    PROP(DailyBonusCurrentTime, "8hv2xbc", 0, 300000000000),
};

// Vehicle, level and stage samples must be names the profile accepts. An unknown one would read as
// the default and break the round trip.
const std::vector<Property<std::string, std::string_view>> kStrings = {
    PROP(SelectedVehicleName, "9hx57Ds", "MiniCooper", "bmw_1"),
    PROP(LastLevel, "1xy172gd", "Highway", "City"),
    PROP(CurrentCarrierStage, "34f6tjv", "LEVEL 1", "LEVEL 3"),
    PROP(SelectedCarrierStage, "11tvgsv", "LEVEL 1", "LEVEL 2"),
    PROP(SavedToCloudDate, "24fvc3s1", "-", "17.06.2024 09:30"),
};

#undef PROP

TEST_F(PlayerDataTest, AFreshProfileReadsTheDefaults) {
    for (const auto& p : kInts) EXPECT_EQ((Profile().*p.get)(), p.byDefault) << p.name;
    for (const auto& p : kBools) EXPECT_EQ((Profile().*p.get)(), p.byDefault) << p.name;
    for (const auto& p : kFloats) EXPECT_EQ((Profile().*p.get)(), p.byDefault) << p.name;
    for (const auto& p : kLongs) EXPECT_EQ((Profile().*p.get)(), p.byDefault) << p.name;
    for (const auto& p : kStrings) EXPECT_EQ((Profile().*p.get)(), p.byDefault) << p.name;
    // Cash was read above, so a getter that saved its default would have left this key behind.
    EXPECT_FALSE(Store().HasKey("cyrsfr32"));  // reading writes nothing
}

TEST_F(PlayerDataTest, EveryPropertyWrittenReadsBackFromItsOwnKey) {
    // Everything is written before anything is read, so two properties sharing a key show up.
    for (const auto& p : kInts) ASSERT_TRUE((Profile().*p.set)(p.sample)) << p.name;
    for (const auto& p : kBools) ASSERT_TRUE((Profile().*p.set)(p.sample)) << p.name;
    for (const auto& p : kFloats) ASSERT_TRUE((Profile().*p.set)(p.sample)) << p.name;
    for (const auto& p : kLongs) ASSERT_TRUE((Profile().*p.set)(p.sample)) << p.name;
    for (const auto& p : kStrings) ASSERT_TRUE((Profile().*p.set)(p.sample)) << p.name;
    // Makes the reads below come from the store instead of from values remembered during the
    // writes.
    PlayerPrefsCryp::ClearCache();

    const std::string& pw = Password();
    for (const auto& p : kInts) {
        EXPECT_EQ((Profile().*p.get)(), p.sample) << p.name;
        // Reading by the literal key ties the property to that key. If the property were stored
        // elsewhere, this read would give the default, which differs from the sample.
        EXPECT_EQ(PlayerPrefsCryp::GetInt(p.key, p.byDefault, pw), p.sample) << p.name;
    }
    for (const auto& p : kBools) {
        EXPECT_EQ((Profile().*p.get)(), p.sample) << p.name;
        // Bools are stored as the ints 1 and 0. The fallback of -1 matches neither, so a missing
        // key cannot pass for false.
        EXPECT_EQ(PlayerPrefsCryp::GetInt(p.key, -1, pw), p.sample ? 1 : 0) << p.name;
    }
    for (const auto& p : kFloats) {
        EXPECT_EQ((Profile().*p.get)(), p.sample) << p.name;
        EXPECT_EQ(PlayerPrefsCryp::GetFloat(p.key, p.byDefault, pw), p.sample) << p.name;
    }
    for (const auto& p : kLongs) {
        EXPECT_EQ((Profile().*p.get)(), p.sample) << p.name;
        EXPECT_EQ(PlayerPrefsCryp::GetLong(p.key, p.byDefault, pw), p.sample) << p.name;
    }
    for (const auto& p : kStrings) {
        EXPECT_EQ((Profile().*p.get)(), p.sample) << p.name;
        EXPECT_EQ(PlayerPrefsCryp::GetString(p.key, "", pw), p.sample) << p.name;
    }
}

// A stored value outside the accepted range is not clamped to the nearest bound: it is replaced by
// the property's default. For LastTimeOfDay a stored 4 reads as 1, although 3 would be the closest
// valid value.
TEST_F(PlayerDataTest, StoredValuesOutOfRangeReadAsTheDefault) {
    struct Case {
        const char* key;
        int stored;
        int (PlayerData::*get)() const;
        int expected;
    };
    // Several properties are tried on both sides of an edge. Language keeps 7 but turns 8 and -1
    // into 0, and DailyBonusBonusDay keeps 7 but turns 0 and 8 into -1.
    const Case cases[] = {
        {"shb91hxv", 8, &PlayerData::Language, 0},
        {"shb91hxv", -1, &PlayerData::Language, 0},
        {"shb91hxv", 7, &PlayerData::Language, 7},
        {"yqf024", 0, &PlayerData::CameraMode, 1},
        {"yqf024", 5, &PlayerData::CameraMode, 1},
        {"yqf024", 4, &PlayerData::CameraMode, 4},
        {"hst6xcs", 6, &PlayerData::ControllerMode, 0},
        {"hst6xcs", -1, &PlayerData::ControllerMode, 0},
        {"72bze27", 2, &PlayerData::Units, 0},
        {"23423hcvzx3", 2, &PlayerData::LastQualityLevel, 1},
        {"2fy374ed", 3, &PlayerData::LastWayType, 1},
        {"17xgtqalf", 0, &PlayerData::LastMultiRaceType, 1},
        {"3z43f4ee", 4, &PlayerData::LastTimeOfDay, 1},
        {"3z43f4ee", 0, &PlayerData::LastTimeOfDay, 1},
        {"4z43a4eg", 6, &PlayerData::LastModeType, 1},
        {"4z43a4eg", 0, &PlayerData::LastModeType, 1},
        {"3axxc5fcks", 2, &PlayerData::RateUsStatus, 0},
        {"65abuvbx", 8, &PlayerData::DailyBonusCurrentDay, 1},
        {"65abuvbx", 0, &PlayerData::DailyBonusCurrentDay, 1},
        {"73z42fsga1", 0, &PlayerData::DailyBonusBonusDay, -1},
        {"73z42fsga1", 8, &PlayerData::DailyBonusBonusDay, -1},
        {"73z42fsga1", 7, &PlayerData::DailyBonusBonusDay, 7},
        {"4tffr2a", -5, &PlayerData::Gold, 0},
        {"cyrsfr32", -5, &PlayerData::Cash, -5},  // cash may be negative after a quit penalty
    };
    for (const auto& c : cases) {
        // Each case overwrites its key before reading it, so cases that share a key do not depend
        // on one another. The setter cannot be used here, as it would refuse most of these values.
        ASSERT_TRUE(PlayerPrefsCryp::SetInt(c.key, c.stored, Password()));
        EXPECT_EQ((Profile().*c.get)(), c.expected) << c.key << " = " << c.stored;
    }

    // The float cases need a struct of their own because the return type is part of a member
    // pointer's type.
    struct FloatCase {
        const char* key;
        float stored;
        float (PlayerData::*get)() const;
        float expected;
    };
    // The upper bound belongs to the range: TrafficDensity keeps 30, while 31 falls back to 15.
    const FloatCase floatCases[] = {
        {"ccfx10", 1.5f, &PlayerData::SoundLevel, 1.0f},
        {"ccfx10", -0.1f, &PlayerData::SoundLevel, 1.0f},
        {"ux84wxhs", 2.0f, &PlayerData::MusicLevel, 1.0f},
        {"hsgag6gxx", 1.01f, &PlayerData::ControllerSensitivity, 0.5f},
        {"1903ucyt", 31.0f, &PlayerData::TrafficDensity, 15.0f},
        {"1903ucyt", 30.0f, &PlayerData::TrafficDensity, 30.0f},
        {"1903ucyt", -1.0f, &PlayerData::TrafficDensity, 15.0f},
    };
    for (const auto& c : floatCases) {
        ASSERT_TRUE(PlayerPrefsCryp::SetFloat(c.key, c.stored, Password()));
        EXPECT_EQ((Profile().*c.get)(), c.expected) << c.key << " = " << c.stored;
    }
}

TEST_F(PlayerDataTest, OutOfRangeWritesAreRefusedAndLogged) {
    // 2 is valid but is not the default of 1, so the check after the refused write can tell a kept
    // value from a fallback.
    ASSERT_TRUE(Profile().SetCameraMode(2));
    engine::LogCapture log;
    EXPECT_FALSE(Profile().SetCameraMode(5));
    EXPECT_FALSE(Profile().SetLanguage(8));
    EXPECT_FALSE(Profile().SetGold(-1));
    EXPECT_FALSE(Profile().SetDailyBonusBonusDay(0));
    // Every ordered comparison with NaN is false, so a check that looks for v < lo or v > hi would
    // let it through. The range test has to demand that the value lies inside.
    EXPECT_FALSE(Profile().SetSoundLevel(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(Profile().SetTrafficDensity(30.5f));
    EXPECT_EQ(Profile().CameraMode(), 2);
    // Language had no stored value before its refused write, and the refusal must not create one.
    EXPECT_FALSE(Store().HasKey("shb91hxv"));
    EXPECT_TRUE(log.Contains("CameraMode"));
}

TEST_F(PlayerDataTest, UnknownStoredNamesReadAsTheDefaultName) {
    struct Case {
        const char* key;
        const char* stored;
        std::string (PlayerData::*get)() const;
        const char* expected;
    };
    // Names must match exactly. A trailing space, a different letter case or a longer name that
    // begins with a known one each lead to the default, as "HighwayNight" reads as "Highway".
    const Case cases[] = {
        {"9hx57Ds", "ToyotaGT86", &PlayerData::SelectedVehicleName, "ToyotaGT86"},
        {"9hx57Ds", "../../evil", &PlayerData::SelectedVehicleName, "MiniCooper"},
        {"9hx57Ds", "bmw_1 ", &PlayerData::SelectedVehicleName, "MiniCooper"},
        {"1xy172gd", "Desert", &PlayerData::LastLevel, "Desert"},
        {"1xy172gd", "HighwayNight", &PlayerData::LastLevel, "Highway"},
        {"1xy172gd", "Menu", &PlayerData::LastLevel, "Highway"},
        {"34f6tjv", "LEVEL 2", &PlayerData::CurrentCarrierStage, "LEVEL 2"},
        {"34f6tjv", "LEVEL 999", &PlayerData::CurrentCarrierStage, "LEVEL 1"},
        {"11tvgsv", "level 2", &PlayerData::SelectedCarrierStage, "LEVEL 1"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(PlayerPrefsCryp::SetString(c.key, c.stored, Password()));
        EXPECT_EQ((Profile().*c.get)(), c.expected) << c.stored;
    }
}

TEST_F(PlayerDataTest, EmptyTextWrites) {
    // Values other than the defaults are stored first, so that an ignored write and a write of the
    // empty text end in different results.
    ASSERT_TRUE(Profile().SetSelectedVehicleName("bmw_1"));
    ASSERT_TRUE(Profile().SetSavedToCloudDate("yesterday"));
    ASSERT_TRUE(Profile().SetLastLevel("Desert"));
    // These two ignore the empty text.
    EXPECT_FALSE(Profile().SetSelectedVehicleName(""));
    EXPECT_FALSE(Profile().SetSavedToCloudDate(""));
    EXPECT_EQ(Profile().SelectedVehicleName(), "bmw_1");
    EXPECT_EQ(Profile().SavedToCloudDate(), "yesterday");
    // The others store it, and it reads as the default.
    EXPECT_TRUE(Profile().SetLastLevel(""));
    // The raw store is asked because the getter cannot show the difference. A missing key would
    // give an empty optional, which is not equal to the stored empty text.
    EXPECT_EQ(Store().FindString("1xy172gd"), "");
    EXPECT_EQ(Profile().LastLevel(), "Highway");
}

// Ordinary int to bool conversion would make 2 and -1 true, so the getter has to compare with 1.
TEST_F(PlayerDataTest, ABoolReadsTrueOnlyForOne) {
    for (int stored : {2, -1, 0}) {
        ASSERT_TRUE(PlayerPrefsCryp::SetInt("123xj6fcbr", stored, Password()));
        // This property defaults to true, so false here comes from the stored number and not from
        // a fallback.
        EXPECT_FALSE(Profile().FloatingDashboardEnabled()) << stored;
    }
    ASSERT_TRUE(PlayerPrefsCryp::SetInt("123xj6fcbr", 1, Password()));
    EXPECT_TRUE(Profile().FloatingDashboardEnabled());
}

TEST_F(PlayerDataTest, AnUnstorableNameIsAFailedWriteThatKeepsTheOldOne) {
    ASSERT_TRUE(Profile().SetSelectedVehicleName("ToyotaGT86"));
    ASSERT_TRUE(Profile().SetSavedToCloudDate("17.06.2024"));
    engine::LogCapture log;
    // The escapes stand for characters outside ASCII. The setter has to report the failure, and
    // the name stored before has to survive it.
    EXPECT_FALSE(Profile().SetSelectedVehicleName("\u041c\u0430\u0448\u0438\u043d\u0430"));
    EXPECT_FALSE(Profile().SetSavedToCloudDate("\U0001F4C5"));
    EXPECT_EQ(Profile().SelectedVehicleName(), "ToyotaGT86");
    EXPECT_EQ(Profile().SavedToCloudDate(), "17.06.2024");
    // This failure is logged under the storage key, whereas the out-of-range refusal tested
    // earlier is logged with the property's name.
    EXPECT_TRUE(log.Contains("9hx57Ds"));
}

TEST_F(PlayerDataTest, ResetWritesTheStartValuesAndKeepsTheRest) {
    // The values set here differ from what the reset should leave, so a property that it skips is
    // noticed. Those meant to survive differ from their defaults as well, for example
    // LastQualityLevel with 0 against a default of 1.
    ASSERT_TRUE(Profile().SetCash(123));
    ASSERT_TRUE(Profile().SetGold(7));
    ASSERT_TRUE(Profile().SetCameraMode(1));
    ASSERT_TRUE(Profile().SetDesertTrackEnabled(true));
    ASSERT_TRUE(Profile().SetMaxTimeScoreOneWay(500));
    ASSERT_TRUE(Profile().SetSelectedVehicleName("bmw_1"));
    ASSERT_TRUE(Profile().SetSavedToCloudDate("then"));
    ASSERT_TRUE(Profile().SetMultiplayerRaceWins(4));
    ASSERT_TRUE(Profile().SetFirstPlayedVersion(110));
    ASSERT_TRUE(Profile().SetLastQualityLevel(0));
    ASSERT_TRUE(Profile().SetPrivacyPolicyAccepted(true));
    ASSERT_TRUE(Profile().SetAchievementPercentage("ACH_SPEED", 40.0f));
    ASSERT_TRUE(Profile().GameStat().SetMoneyEarned(9000));
    // The pointers to this car and to the level below are used again after the reset, so the test
    // also relies on the reset changing the existing records instead of replacing them.
    VehicleInfo* bmw = VehicleInfo::GetVehicleInfoByName("bmw_1");
    ASSERT_TRUE(bmw->SetOwned(true));
    CarrierInfo* level = CarrierInfo::GetCarrierInfoByName("LEVEL 2");
    ASSERT_TRUE(level->SetDone(true));

    Profile().ResetPlayerData();

    // The start values are not the defaults of an empty store: Cash becomes 1000 and not 5000,
    // Gold 50 and not 0, CameraMode 3 and not 1. A reset that merely deleted the keys would fail
    // here.
    EXPECT_EQ(Profile().Cash(), 1000);
    EXPECT_EQ(Profile().Gold(), 50);
    EXPECT_EQ(Profile().CameraMode(), 3);
    EXPECT_EQ(Profile().SoundLevel(), 0.5f);
    EXPECT_EQ(Profile().MusicLevel(), 0.5f);
    EXPECT_FALSE(Profile().DesertTrackEnabled());
    EXPECT_EQ(Profile().MaxTimeScoreOneWay(), -1);
    EXPECT_EQ(Profile().SelectedVehicleName(), "MiniCooper");
    EXPECT_EQ(Profile().CurrentCarrierStage(), "LEVEL 1");
    EXPECT_EQ(Profile().GameStat().MoneyEarned(), 0);
    EXPECT_FALSE(bmw->Owned());
    // The reset selects this car, so it also has to be owned, while the other car loses its owner.
    EXPECT_TRUE(VehicleInfo::GetVehicleInfoByName("MiniCooper")->Owned());
    EXPECT_FALSE(level->Done());
    // Kept.
    EXPECT_EQ(Profile().SavedToCloudDate(), "then");
    EXPECT_EQ(Profile().MultiplayerRaceWins(), 4);
    EXPECT_EQ(Profile().FirstPlayedVersion(), 110);
    EXPECT_EQ(Profile().LastQualityLevel(), 0);
    EXPECT_TRUE(Profile().PrivacyPolicyAccepted());
    EXPECT_EQ(Profile().GetAchievementPercentage("ACH_SPEED"), 40.0f);
}

TEST_F(PlayerDataTest, AchievementAndEventValuesLiveUnderTheirOwnIds) {
    // An id that was never written reads as zero, for percentages and increments alike.
    EXPECT_EQ(Profile().GetAchievementPercentage("never"), 0.0f);
    EXPECT_EQ(Profile().GetEventIncrement("never"), 0);
    ASSERT_TRUE(Profile().SetAchievementPercentage("ACH_1", 62.5f));
    // 5000000000 is beyond the 32-bit range, so increments have to be kept as 64-bit numbers.
    ASSERT_TRUE(Profile().SetEventIncrement("EV_1", 5000000000));
    EXPECT_EQ(Profile().GetAchievementPercentage("ACH_1"), 62.5f);
    EXPECT_EQ(Profile().GetEventIncrement("EV_1"), 5000000000);
    // The id itself is the storage key, with nothing added. An id equal to a property's key would
    // therefore share its entry.
    EXPECT_EQ(PlayerPrefsCryp::GetFloat("ACH_1", 0.0f, Password()), 62.5f);
}

TEST_F(PlayerDataTest, TheProfileFollowsTheInstalledStore) {
    ASSERT_TRUE(Profile().SetCash(42));
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    // The new store is empty, so Cash must read as its default of 5000. Getting 42 would mean that
    // a value remembered from the previous store had outlived the switch.
    EXPECT_EQ(Profile().Cash(), 5000);
}

}  // namespace
}  // namespace vd::testing
