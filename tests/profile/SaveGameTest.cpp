/*
 * Tests the export of a player profile to a byte save and its import on the same or another store.
 * GetSaveGameData writes cars, career levels, statistics and settings as "key@value%letter;"
 * records in two-byte text units, and SetSaveGameData reads them back, all or nothing. The
 * fixtures fill a DumpStore through the profile's own setters, export, put a new store in place
 * and compare the contents. Bad saves and refused writes must leave the store as it was.
 * SerializableDictionary keeps the parsed save in static state, so the fixtures clear it at the
 * end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DumpStore.h"
#include "ProfileFixture.h"
#include "profile/CarCatalogue.h"
#include "profile/CareerTable.h"
#include "profile/PlayerData.h"

namespace vd::testing {
namespace {

using Dict = SerializableDictionary;
using Bytes = Dict::Bytes;
using ::testing::IsEmpty;

// Records of this file's own, on persistent indices nothing else uses: the registries live for
// the whole test program and may hold other tests' records (even two on one index), which a
// store of ours never names, so the save leaves them out.
const std::string kCarA = "SaveCarA", kCarB = "SaveCarB", kCarC = "SaveCarC";
// Built from the strings above, which are initialised first because they stand first in the same
// source file.
const std::vector<std::string> kCars = {kCarA, kCarB, kCarC};
const std::string kLevel1 = "SAVE LEVEL 1", kLevel2 = "SAVE LEVEL 2", kLevel3 = "SAVE LEVEL 3";
const std::vector<std::string> kLevels = {kLevel1, kLevel2, kLevel3};

PlayerData& Profile() {
    return PlayerData::Instance();
}

// The pointer is used unchecked, so the record must have been registered, by SetUp or by a Start,
// before this is called.
VehicleInfo& Car(const std::string& name) {
    return *VehicleInfo::FindVehicleInfo(name);
}

CarrierInfo& Level(const std::string& name) {
    return *CarrierInfo::FindCarrierInfo(name);
}

// value() throws when the bytes are not readable text, which ends the test as a failure instead of
// comparing nonsense.
std::string Text(const Bytes& bytes) {
    return Dict::GetString(bytes).value();
}

// Turns text into the save's form, two bytes for each ASCII character with the low byte first.
Bytes BytesOf(const std::string& text) {
    return Dict::GetBytes(text).value();
}

// Every key of a car record as it appears in the store and the save.
std::vector<std::string> CarKeys(const VehicleInfo& car) {
    // A colour position has one key stem but two stored values, hence the suffixes. The price and
    // upgrade cost keys are left out because the save does not carry them.
    const auto& k = car.GetKeys();
    return {k.sName,        k.sOwned,      k.sEngineUpgrade,
            k.sBrakeUpgrade, k.sHandlingUpgrade, k.sGearRatios,
            k.sRideHeight,  k.sFrontCamber, k.sRearCamber,
            k.sPlate,       k.sBodyColorThumbPos + "_x", k.sBodyColorThumbPos + "_y",
            k.sRimColorThumbPos + "_x", k.sRimColorThumbPos + "_y"};
}

// The record "key@...;" of a save text replaced (or removed, with an empty replacement).
std::string Replace(const std::string& text, const std::string& key, const std::string& record) {
    // A key counts at the very start of the text or right after a ';', so one that is merely the
    // tail of a longer key is not hit. In "a@1%d;b@2%d;" the search for b finds the ';' at 5,
    // steps to 6 and ends at the ';' at 11. That last ';' goes too, so a replacement must bring
    // its own.
    std::size_t at = text.rfind(key + "@", 0) == 0 ? 0 : text.find(";" + key + "@");
    if (at == std::string::npos) ADD_FAILURE() << "no record " << key;
    if (at != 0) ++at;
    const std::size_t end = text.find(';', at);
    return text.substr(0, at) + record + text.substr(end + 1);
}

std::string Remove(const std::string& text, const std::string& key) {
    return Replace(text, key, "");
}

class SaveGameTest : public ProfileTest {
protected:
    // The order matters: the records have to exist before they can be named, and the new store has
    // to be in place before the names are written, or they would land in the store of the base
    // fixture.
    void SetUp() override {
        ProfileTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(VehicleInfo::CreateVehicleInfoInstance(kCars[i], 9001 + i), nullptr);
            ASSERT_NE(CarrierInfo::CreateCarrierInfoInstance(kLevels[i], 9001 + i, 9001 + i),
                      nullptr);
        }
        FreshStore();
        NameRecords();
    }
    void TearDown() override {
        // Deserialize leaves its values in static state, which the next test would otherwise find.
        Dict::Clear();
        ProfileTest::TearDown();
    }

    // PlayerPrefs takes ownership of the store and the fixture keeps a plain pointer for looking
    // inside. Each call makes earlier references to the store useless, so tests copy the contents
    // they want to compare before they call it again.
    DumpStore& FreshStore() {
        auto store = std::make_unique<DumpStore>();
        mStore = store.get();
        engine::PlayerPrefs::SetStore(std::move(store));
        return *mStore;
    }

    // Written into every new store, as the catalogue and the career table do at each start.
    static void NameRecords() {
        // A record whose name is not in the store is left out of an export, so without these lines
        // a save would hold no cars and no levels of this fixture.
        for (const std::string& name : kCars) ASSERT_TRUE(Car(name).SetName(name));
        for (const std::string& name : kLevels) ASSERT_TRUE(Level(name).SetName(name));
    }

    // Every value the save carries, and the ones it does not, away from its default.
    static void ChangeEverything() {
        // The values are picked so that mistakes show: neighbouring scores differ by one, as 1001
        // to 1004 do, so that swapped keys are noticed, and switches are turned away from their
        // defaults.
        PlayerData& p = Profile();
        p.SetSoftwareVersion(120);
        p.SetFirstPlayedVersionBuild(1234567);
        p.SetFirstPlayedVersion(105);
        p.SetFirstPlayedDate(2024031512);
        p.SetMirrorsEnabled(false);
        p.SetFloatingDashboardEnabled(false);
        p.SetSoundEnabled(false);
        p.SetMusicEnabled(false);
        p.SetSoundLevel(0.3f);
        p.SetMusicLevel(0.7f);
        p.SetLanguage(7);
        p.SetShowFPS(true);
        p.SetShowBlood(true);
        p.SetUnits(1);
        p.SetLastQualityLevel(0);
        p.SetPrivacyPolicyAccepted(true);
        p.SetControllerMode(5);
        p.SetControllerSensitivity(0.85f);
        p.SetAutomaticThrottle(true);
        p.SetAutomaticTransmission(false);
        p.SetInputCalibration(0.25f);
        p.SetDriveOnLeft(true);
        p.SetCameraMode(4);
        // Negative cash is a legal value and has to survive the trip, whereas negative gold makes
        // an import fail.
        p.SetCash(-250);
        p.SetGold(75);
        p.SetSelectedVehicleName("bmw_1");  // names the save carries are catalogue names
        p.SetLastLevel("City");
        p.SetLastWayType(2);
        p.SetLastMultiRaceType(2);
        p.SetLastTimeOfDay(3);
        p.SetLastModeType(5);
        p.SetTrafficDensity(20.0f);
        p.SetDesertTrackEnabled(true);
        p.SetCityTrackEnabled(true);
        p.SetHighwayEveningEnabled(true);
        p.SetHighwayNightEnabled(true);
        p.SetDesertEveningEnabled(true);
        p.SetDesertNightEnabled(true);
        p.SetCityEveningEnabled(true);
        p.SetCityNightEnabled(true);
        p.SetCurrentCarrierStage("LEVEL 3");
        p.SetSelectedCarrierStage("LEVEL 2");
        p.SetMaxInfiniteScoreOneWay(1001);
        p.SetMaxInfiniteScoreTwoWay(1002);
        p.SetMaxTimeScoreOneWay(1003);
        p.SetMaxTimeScoreTwoWay(1004);
        p.SetMultiplayerRaceWins(6);
        p.SetFriendMultiplayerRaceWins(2);
        p.SetFreeCashTwitter(true);
        p.SetFreeCashFacebook(true);
        p.SetFreeCashYoutube(true);
        // Too large for 32 bits, so the value arrives intact only when it is carried as a long.
        p.SetDailyBonusCurrentTime(1718000000123);
        p.SetDailyBonusCurrentDay(7);
        p.SetDailyBonusBonusDay(3);
        p.SetRateUsStatus(-1);
        p.SetLastRateUsWarnNumGamePlayed(12);
        p.SetSavedToCloudDate("17.06.2024 09:41");
        p.SetTotalRaceInstance(9);
        p.SetShowTutorial(false);
        p.SetAchievementPercentage("ach_first_race", 50.0f);

        GameStats& s = p.GameStat();
        // Numbers such as 1234.5678f and 0.1f have no exact binary form. The round trip holds only
        // if the text keeps enough digits to give back the same float.
        s.SetTotalDistanceTravelled(1234.5678f);
        s.SetTotalOvertakesTaken(321);
        s.SetMaxOvertakeCombo(14);
        s.SetReverseDirTime(0.1f);
        s.SetMoneyEarned(99000);
        s.SetMoneySpend(45000);
        s.SetHighSpeedTime(77.25f);
        s.SetGoldEarned(130);
        s.SetNumberOfGamesPlayed(58);
        s.SetTotalRaceTime(3600.5f);
        s.SetMaxSpeed(287.3f);
        s.SetAverageSpeed(123.456f);
        s.SetNumberOfCrashes(17);
        s.SetNumberOfNitroUsed(8);
        s.SetDriverScore(4242);

        for (std::size_t i = 0; i < kCars.size(); ++i) {
            VehicleInfo& car = Car(kCars[i]);
            const int n = static_cast<int>(i);
            car.SetPrice(10000 * n);
            car.SetUpgradeCost(500 + n);
            // Cars A and C are owned and B is not, which is where the count of 2 in the cloud save
            // test comes from.
            car.SetOwned(i != 1);
            car.SetEngineUpgrade(3 + n);
            car.SetBrakeUpgrade(2 + n);
            // These are 0.25, 0.5 and 0.75 for the three cars, all exact in binary, so their text
            // is short and predictable.
            car.SetHandlingUpgrade(0.25f * static_cast<float>(n + 1));
            car.SetGearRatios(7 - n);
            car.SetRideHeight(-1 - n);
            car.SetFrontCamber(1.5f + static_cast<float>(n));
            car.SetRearCamber(-0.75f);
            ASSERT_TRUE(car.SetPlate("VD " + std::to_string(n + 1)));
            car.SetBodyColorThumbPos({12.5f + static_cast<float>(n), -3.25f});
            car.SetRimColorThumbPos({0.1f, 99.0f - static_cast<float>(n)});
        }
        for (std::size_t i = 0; i < kLevels.size(); ++i) {
            CarrierInfo& level = Level(kLevels[i]);
            level.SetDone(true);
            level.SetDoneWithBonus(i % 2 == 0);
            level.SetCurrent(i == 2);
            // The scores are 7, 107 and 207, each unlike the default of -1.
            level.SetScore(100 * static_cast<int>(i) + 7);
        }
    }

    // The store's content without the keys a save does not carry.
    static DumpStore::Dump SavedPart(DumpStore::Dump dump) {
        // The dump comes in by value, so the keys are erased from a copy and the caller's contents
        // stay whole. Erasing a key that is not there does nothing. A setting that becomes part of
        // the save must leave this list, or the comparison after an import will report it.
        for (std::string_view key :
             {PlayerData::SW_VERSION, PlayerData::TRAFFIC_DENSITY, PlayerData::INPUT_CALIBRATION,
              PlayerData::LAST_QUALITY_LEVEL, PlayerData::PRICAVY_POLICY_ACCEPTED,
              std::string_view("ach_first_race")})
            dump.erase(std::string(key));
        for (const std::string& name : kCars) {
            dump.erase(Car(name).GetKeys().sPrice);
            dump.erase(Car(name).GetKeys().sUpgradeCost);
        }
        return dump;
    }

    // Not owned here; valid until FreshStore or the base fixture puts another store in place.
    DumpStore* mStore = nullptr;
};

// Statistics and settings of a fresh profile, in the order of the save, written out by hand.
const char* const kFreshTail =
    "34d80394@0%f;123xj6ffzr@0%d;1d25j6gfkr@0%d;74gah21rszpf@0%f;2a5x2191xxx@0%d;"
    "6638cwggx@0%d;7ch3azof@0%f;5v2s3e11xz@0%d;1vr1sg4545@0%d;7c6x53df@0%f;yc7391xxxhhh@0%f;"
    "pzox5b3v@0%f;8v3xjssk12@0%d;95172chx34@0%d;8cb2ahfvxsw@0%d;"
    "75hn1262@True%b;123xj6fcbr@True%b;cbf15x@True%b;ux76xhs@True%b;ccfx10@1%f;ux84wxhs@1%f;"
    "shb91hxv@0%d;48s77qdop@9999999%l;98x78@99999%d;5s4v1@2015010100%d;9hx57Ds@MiniCooper%s;"
    "hst6xcs@0%d;hsgag6gxx@0.5%f;83h1g6z@False%b;cyrsfr32@5000%d;4tffr2a@0%d;"
    "42d91xc@False%b;2182scx@False%b;48xtg1g@False%b;28x6ssg@False%b;48xag1d@False%b;"
    "23x6lju@False%b;42xhh1o@False%b;21x6gsp@False%b;34f6tjv@LEVEL 1%s;11tvgsv@LEVEL 1%s;"
    "yqf024@1%d;sdf3x34@False%b;g53hxy9@False%b;x4v69xh@False%b;h76xyoc@0%d;76jxh5f@True%b;"
    "sxwe243@0%d;sfvxe29@0%d;24fvc3s1@-%s;1xy172gd@Highway%s;2fy374ed@1%d;17xgtqalf@1%d;"
    "3z43f4ee@1%d;4z43a4eg@1%d;123hty3zmv@True%b;192awxhgd@False%b;122awthbd@False%b;"
    "13491asdqwe@False%b;72bze27@0%d;65abuvbx@1%d;8hv2xbc@0%l;73z42fsga1@-1%d;"
    "123qwegc@-1%d;1q345ezf@-1%d;16fqzpgx@-1%d;1f34zezj@-1%d;3axxc5fcks@0%d;1953ctog2@0%d;";

// In this store the record names alone have been written, so every other value in the text has to
// come from a default. The letter after '%' gives the type: d int, f float, b bool, l long and s
// string.
TEST_F(SaveGameTest, AFreshProfileExportsEveryRecordWithItsDefault) {
    const std::string text = Text(Profile().GetSaveGameData());
    const std::string tail = kFreshTail;
    ASSERT_GE(text.size(), tail.size());
    // Compared from the end, because the cars and levels in front vary in length while statistics
    // and settings close the text.
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);

    // Before them, the cars and then the career levels, each record complete.
    const VehicleInfo::Keys& mini = Car(kCarA).GetKeys();
    // An empty plate still makes a record, "@%s;" after its key. The untouched colour positions
    // show as -1000, so an exported position need not be one a player picked.
    const std::string miniRecord = mini.sName + "@" + kCarA + "%s;" + mini.sOwned + "@False%b;" +
                                   mini.sEngineUpgrade + "@0%d;" + mini.sBrakeUpgrade + "@0%d;" +
                                   mini.sHandlingUpgrade + "@0%f;" + mini.sGearRatios + "@5%d;" +
                                   mini.sRideHeight + "@0%d;" + mini.sFrontCamber + "@0.5%f;" +
                                   mini.sRearCamber + "@2.5%f;" + mini.sPlate + "@%s;" +
                                   mini.sBodyColorThumbPos + "_x@-1000%f;" +
                                   mini.sBodyColorThumbPos + "_y@-1000%f;" +
                                   mini.sRimColorThumbPos + "_x@-1000%f;" +
                                   mini.sRimColorThumbPos + "_y@-1000%f;";
    const CarrierInfo::Keys& one = Level(kLevel1).GetKeys();
    const std::string levelRecord = one.sName + "@" + kLevel1 + "%s;" + one.sDone + "@False%b;" +
                                    one.sDoneWithBonus + "@False%b;" + one.sCurrent +
                                    "@False%b;" + one.sScore + "@-1%d;";
    // One search for the whole joined text proves that the values stand next to each other and in
    // this order, which separate searches per key would not.
    const std::size_t carAt = text.find(miniRecord);
    const std::size_t levelAt = text.find(levelRecord);
    EXPECT_NE(carAt, std::string::npos);
    EXPECT_NE(levelAt, std::string::npos);
    EXPECT_LT(carAt, levelAt);
    EXPECT_LT(levelAt, text.size() - tail.size());
}

TEST_F(SaveGameTest, ACarRecordCarriesItsValuesInOrder) {
    ChangeEverything();
    const std::string text = Text(Profile().GetSaveGameData());
    // Car C has index 2 in ChangeEverything, so its engine is 3 + 2 = 5, its gear ratios 7 - 2 =
    // 5, its ride height -1 - 2 = -3, its handling 0.25 * 3 = 0.75 and its second rim coordinate
    // 99 - 2 = 97. The value 0.1f must be written as 0.1, without the extra digits of its binary
    // form.
    const VehicleInfo::Keys& k = Car(kCarC).GetKeys();
    const std::string record = k.sName + "@" + kCarC + "%s;" + k.sOwned + "@True%b;" +
                               k.sEngineUpgrade + "@5%d;" + k.sBrakeUpgrade + "@4%d;" +
                               k.sHandlingUpgrade + "@0.75%f;" + k.sGearRatios + "@5%d;" +
                               k.sRideHeight + "@-3%d;" + k.sFrontCamber + "@3.5%f;" +
                               k.sRearCamber + "@-0.75%f;" + k.sPlate + "@VD 3%s;" +
                               k.sBodyColorThumbPos + "_x@14.5%f;" + k.sBodyColorThumbPos +
                               "_y@-3.25%f;" + k.sRimColorThumbPos + "_x@0.1%f;" +
                               k.sRimColorThumbPos + "_y@97%f;";
    EXPECT_NE(text.find(record), std::string::npos) << text;
    // Prices are the catalogue's business, never the save's.
    EXPECT_EQ(text.find(k.sPrice + "@"), std::string::npos);
    EXPECT_EQ(text.find(k.sUpgradeCost + "@"), std::string::npos);
}

TEST_F(SaveGameTest, ExportThenImportOnAFreshStoreGivesBackEveryValue) {
    ChangeEverything();
    // A copy, because the store it comes from is replaced before the comparison.
    const DumpStore::Dump original = mStore->Contents();
    const Bytes save = Profile().GetSaveGameData();

    FreshStore();  // a new device: not even the record names are stored
    ASSERT_TRUE(Profile().SetSaveGameData(save));
    // The import must bring back every carried value by itself: the new store was empty, and what
    // a save leaves out has been taken off the expected side.
    EXPECT_THAT(Differences(mStore->Contents(), SavedPart(original)), IsEmpty());

    // Every record of the save landed in the store, and nothing else did.
    ASSERT_TRUE(Dict::Deserialize(save));
    // The two key lists are compared as they come, which works because both containers must give
    // their keys in the same order.
    std::vector<std::string> savedKeys, storedKeys;
    for (const auto& [key, value] : Dict::GetValues()) savedKeys.push_back(key);
    for (const auto& [key, value] : mStore->Contents()) storedKeys.push_back(key);
    EXPECT_EQ(savedKeys, storedKeys);

    // And the profile reads the values back through its properties and caches.
    EXPECT_EQ(Profile().Cash(), -250);
    EXPECT_EQ(Profile().SelectedVehicleName(), "bmw_1");
    // Car B has index 1, so this is 99 - 1.
    EXPECT_EQ(Car(kCarB).RimColorThumbPos().y, 98.0f);
    EXPECT_EQ(Profile().GameStat().ReverseDirTime(), 0.1f);
}

// A save made from the changed profile, to be broken in many ways and loaded over another one.
class BadSaveGameTest : public SaveGameTest {
protected:
    // The snapshot and the export must both be taken before OtherProfile, which switches mStore to
    // a new store.
    void SetUp() override {
        SaveGameTest::SetUp();
        ChangeEverything();
        mChanged = SavedPart(mStore->Contents());
        mSave = Text(Profile().GetSaveGameData());
        OtherProfile();
    }

    // A fresh store with the record names and a few values unlike the save's.
    void OtherProfile() {
        // Each value set here differs from the save's: 777 against -250 cash, "KEEP ME" against
        // "VD 1", a score of 55 against 107. A read afterwards therefore tells which side won.
        FreshStore();
        NameRecords();
        Profile().SetCash(777);
        Car(kCarA).SetPlate("KEEP ME");
        Level(kLevel2).SetScore(55);
        Profile().GameStat().SetMaxSpeed(88.5f);
        Profile().SetFirstPlayedVersionBuild(42);
    }

    std::string mSave;
    DumpStore::Dump mChanged;
};

TEST_F(BadSaveGameTest, AMalformedOrHostileSaveChangesNothingAndReportsFailure) {
    const VehicleInfo::Keys& mini = Car(kCarA).GetKeys();
    const VehicleInfo::Keys& bmw = Car(kCarB).GetKeys();
    const CarrierInfo::Keys& two = Level(kLevel2).GetKeys();
    const std::string cash(PlayerData::CASH);
    const std::string sound(PlayerData::SOUNDLEVEL);
    const std::string& s = mSave;

    struct Case {
        const char* name;
        Bytes bytes;
    };
    // One byte less leaves the last text unit incomplete.
    Bytes odd = BytesOf(s);
    odd.pop_back();
    // A plate "X" whose unit then becomes a low surrogate with no high one before it (the
    // save is ASCII, so a unit's place is its byte's place in the text).
    const std::string withX = Replace(s, mini.sPlate, mini.sPlate + "@X%s;");
    Bytes loneSurrogate = BytesOf(withX);
    // The index of the X itself: the key's length and one more for the '@'. If X is character 10,
    // its unit is bytes 20 and 21, and writing 00 DC there, low byte first, gives U+DC00.
    const std::size_t unit = withX.find(mini.sPlate + "@X") + mini.sPlate.size() + 1;
    loneSurrogate[2 * unit] = 0x00;
    loneSurrogate[2 * unit + 1] = 0xDC;
    // Each case spoils one thing, from the bytes through record syntax and type letters to ranges,
    // names and records that belong together. Limits are crossed closely where possible: language
    // 8 fails while the sound save carries 7. The number 99999999999 is beyond an int, whose
    // largest value is 2147483647, and 1e39 is beyond a float, which ends near 3.4e38. Half a
    // colour position is refused, although a save without both halves loads.
    const std::vector<Case> cases = {
        {"an odd byte count", odd},
        {"no bytes at all", {}},
        {"a unit that is not text", loneSurrogate},
        {"cut inside a record", BytesOf(s.substr(0, s.size() - 4))},
        {"cut before the last ;", BytesOf(s.substr(0, s.size() - 1))},
        {"a record without %", BytesOf(Replace(s, cash, cash + "@123;"))},
        {"a record without @", BytesOf(Replace(s, cash, cash + "123%d;"))},
        {"a separator too many", BytesOf(Replace(s, cash, cash + "@1@2%d;"))},
        {"an empty key", BytesOf(s + "@1%d;")},
        {"an unknown type letter", BytesOf(Replace(s, cash, cash + "@123%x;"))},
        {"an int under a long letter", BytesOf(Replace(s, cash, cash + "@123%l;"))},
        {"an int written as a float", BytesOf(Replace(s, cash, cash + "@123.5%f;"))},
        {"a bool written as an int", BytesOf(Replace(s, mini.sOwned, mini.sOwned + "@1%d;"))},
        {"a float written as text", BytesOf(Replace(s, sound, sound + "@loud%s;"))},
        {"a NaN", BytesOf(Replace(s, sound, sound + "@NaN%f;"))},
        {"an infinity", BytesOf(Replace(s, sound, sound + "@-inf%f;"))},
        {"a huge int", BytesOf(Replace(s, cash, cash + "@99999999999%d;"))},
        {"a huge float", BytesOf(Replace(s, mini.sFrontCamber, mini.sFrontCamber + "@1e39%f;"))},
        {"a decimal comma", BytesOf(Replace(s, sound, sound + "@0,5%f;"))},
        {"a language out of range", BytesOf(Replace(s, std::string(PlayerData::LANGUAGE),
                                                    std::string(PlayerData::LANGUAGE) + "@8%d;"))},
        {"camera mode 0", BytesOf(Replace(s, std::string(PlayerData::CAMERA_MODE),
                                          std::string(PlayerData::CAMERA_MODE) + "@0%d;"))},
        {"a sound level above 1", BytesOf(Replace(s, sound, sound + "@1.5%f;"))},
        {"negative gold", BytesOf(Replace(s, std::string(PlayerData::GOLD),
                                          std::string(PlayerData::GOLD) + "@-1%d;"))},
        {"bonus day 0", BytesOf(Replace(s, std::string(PlayerData::DAILY_BNS_BONUS_DAY),
                                        std::string(PlayerData::DAILY_BNS_BONUS_DAY) + "@0%d;"))},
        {"a car the catalogue lacks",
         BytesOf(Replace(s, std::string(PlayerData::SELECTED_VEHICLE_NAME),
                         std::string(PlayerData::SELECTED_VEHICLE_NAME) + "@../../x%s;"))},
        {"a map that does not exist",
         BytesOf(Replace(s, std::string(PlayerData::LAST_LEVEL),
                         std::string(PlayerData::LAST_LEVEL) + "@Moon%s;"))},
        {"a career stage the table lacks",
         BytesOf(Replace(s, std::string(PlayerData::CURRENT_CARRIER_STAGE),
                         std::string(PlayerData::CURRENT_CARRIER_STAGE) + "@LEVEL 99%s;"))},
        {"an empty cloud date",
         BytesOf(Replace(s, std::string(PlayerData::SAVED_TO_CLOUD_DATE),
                         std::string(PlayerData::SAVED_TO_CLOUD_DATE) + "@%s;"))},
        {"a car record named after another car",
         BytesOf(Replace(s, mini.sName, mini.sName + "@" + kCarB + "%s;"))},
        {"a career level named after another level",
         BytesOf(Replace(s, two.sName, two.sName + "@" + kLevel3 + "%s;"))},
        {"a car's values without its name", BytesOf(Remove(s, bmw.sName))},
        {"a plate carrying @%;", BytesOf(Replace(s, mini.sPlate, mini.sPlate + "@A@B%C;D%s;"))},
        {"a plate the store cannot hold",
         BytesOf(Replace(s, mini.sPlate, mini.sPlate + "@\xD0\x96\xD0\x96%s;"))},
        {"half a colour picker position", BytesOf(Remove(s, mini.sBodyColorThumbPos + "_y"))},
    };

    // The save itself is sound; every failure below comes from what was done to it.
    ASSERT_TRUE(Profile().SetSaveGameData(BytesOf(s)));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sound import above has overwritten the profile, and a case that wrongly wrote
        // something would do so too; a new store for each pass keeps cases apart.
        OtherProfile();
        const DumpStore::Dump before = mStore->Contents();
        engine::LogCapture log;
        EXPECT_FALSE(Profile().SetSaveGameData(c.bytes));
        // A refused save must leave no trace at all, so the whole store is compared and not just
        // the record that was spoilt. The two reads at the end ask the same of the properties.
        EXPECT_THAT(Differences(mStore->Contents(), before), IsEmpty());
        EXPECT_TRUE(log.Contains("ZXC exception SetSaveGameData"));
        EXPECT_EQ(Profile().Cash(), 777);
        EXPECT_EQ(Car(kCarA).Plate(), "KEEP ME");
    }
}

// A save from a newer build may hold keys this one does not know: they are left out with one
// log line and the rest loads. An empty stored name reads as the property's default.
TEST_F(BadSaveGameTest, UnknownKeysAreSkippedAndEmptyNamesReadAsTheirDefault) {
    // The key constants are string views, which cannot be joined to a literal with +, so the key
    // becomes a string first.
    const auto record = [](std::string_view key, const char* rest) {
        return std::string(key) + rest;
    };
    // Empties four names that refer to a car, a map or a stage. This is allowed for them, while an
    // empty cloud date makes the whole import fail.
    const std::string emptyNames =
        Replace(Replace(Replace(Replace(mSave, std::string(PlayerData::SELECTED_VEHICLE_NAME),
                                        record(PlayerData::SELECTED_VEHICLE_NAME, "@%s;")),
                                std::string(PlayerData::LAST_LEVEL),
                                record(PlayerData::LAST_LEVEL, "@%s;")),
                        std::string(PlayerData::CURRENT_CARRIER_STAGE),
                        record(PlayerData::CURRENT_CARRIER_STAGE, "@%s;")),
                std::string(PlayerData::SELECTED_CARRIER_STAGE),
                record(PlayerData::SELECTED_CARRIER_STAGE, "@%s;"));
    struct Case {
        const char* name;
        std::string text;
        std::size_t skippedLines;
    };
    // The second case adds two unknown keys and still expects one line, so the log line covers a
    // whole import and not a single key.
    const Case cases[] = {
        {"an unknown key", mSave + "zz9top@1%d;", 1},
        {"keys of a car the catalogue lacks", mSave + "asd312999@True%b;asd322999@3%d;", 1},
        {"empty names", emptyNames, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OtherProfile();
        // Set to values other than the defaults, so that a name kept from before the import would
        // be noticed when the empty names are read below.
        Profile().SetSelectedVehicleName("ToyotaGT86");
        Profile().SetLastLevel("Desert");
        Profile().SetCurrentCarrierStage("LEVEL 3");
        engine::LogCapture log;
        ASSERT_TRUE(Profile().SetSaveGameData(BytesOf(c.text)));
        // Each comparison adds 0 or 1, which counts the lines that speak of skipping.
        std::size_t skipped = 0;
        for (const auto& [level, line] : log.Lines())
            skipped += line.find("skipped") != std::string::npos;
        EXPECT_EQ(skipped, c.skippedLines);
        EXPECT_FALSE(mStore->Contents().contains("zz9top"));
        EXPECT_FALSE(mStore->Contents().contains("asd312999"));
        EXPECT_EQ(Profile().Cash(), -250);
        EXPECT_EQ(Car(kCarA).Plate(), "VD 1");
    }
    // These reads see the store left by the last pass, so the case with the empty names must stay
    // last in the array.
    EXPECT_EQ(Profile().SelectedVehicleName(), "MiniCooper");
    EXPECT_EQ(Profile().LastLevel(), "Highway");
    EXPECT_EQ(Profile().CurrentCarrierStage(), "LEVEL 1");
    EXPECT_EQ(Profile().SelectedCarrierStage(), "LEVEL 1");
}

TEST_F(BadSaveGameTest, KeysTheSaveLacksKeepTheirValues) {
    const VehicleInfo::Keys& carA = Car(kCarA).GetKeys();
    const CarrierInfo::Keys& two = Level(kLevel2).GetKeys();
    // Both halves of the colour position are taken out together, because a save with one half is
    // refused.
    std::vector<std::string> lacking = {std::string(PlayerData::CASH),
                                        std::string(PlayerData::FIRST_VS_BUILD),
                                        std::string(GameStats::MAXSPEED), carA.sPlate,
                                        two.sScore, carA.sRimColorThumbPos + "_x",
                                        carA.sRimColorThumbPos + "_y"};
    // The car's name goes along with its values; values without their name would make the import
    // fail.
    for (const std::string& key : CarKeys(Car(kCarB))) lacking.push_back(key);  // a whole car
    std::string older = mSave;
    for (const std::string& key : lacking) older = Remove(older, key);

    const DumpStore::Dump before = mStore->Contents();
    ASSERT_TRUE(Profile().SetSaveGameData(BytesOf(older)));

    // The expected store is the save's content with each removed key put back to what it was
    // before. Car A's plate keeps "KEEP ME", while its rim colour, which was not stored before,
    // must not appear at all.
    DumpStore::Dump expected = mChanged;
    for (const std::string& key : lacking) {
        if (auto kept = before.find(key); kept != before.end())
            expected.insert_or_assign(key, kept->second);
        else
            expected.erase(key);
    }
    EXPECT_THAT(Differences(mStore->Contents(), expected), IsEmpty());
    EXPECT_EQ(Profile().Cash(), 777);
    EXPECT_EQ(Profile().FirstPlayedVersionBuild(), 42);
    EXPECT_EQ(Car(kCarA).Plate(), "KEEP ME");
    EXPECT_EQ(Level(kLevel2).Score(), 55);
    EXPECT_EQ(Profile().GameStat().MaxSpeed(), 88.5f);
    // The store had no engine value for car B and the save brought none, so the default is read
    // and not the 4 that the changed profile had.
    EXPECT_EQ(Car(kCarB).EngineUpgrade(), 0);
    EXPECT_EQ(Profile().Gold(), 75);  // taken from the save
}

TEST_F(SaveGameTest, APlateTheTextCannotCarryStaysBehindWhileTheRestTravels) {
    // The fixture's usual values are set first, so the plate written next replaces a valid one. It
    // goes in below SetPlate, and its ';' would end the record early in the save text.
    ChangeEverything();
    // Stored before plates were checked.
    ASSERT_TRUE(PlayerPrefsCryp::SetString(Car(kCarB).GetKeys().sPlate, "A;B", Password()));
    engine::LogCapture log;
    const Bytes save = Profile().GetSaveGameData();
    // The export goes on without the plate and names its key in the log.
    EXPECT_TRUE(log.Contains(Car(kCarB).GetKeys().sPlate));
    EXPECT_EQ(Text(save).find(Car(kCarB).GetKeys().sPlate + "@"), std::string::npos);

    FreshStore();
    NameRecords();
    Car(kCarB).SetPlate("OLD");
    ASSERT_TRUE(Profile().SetSaveGameData(save));
    // The left-out plate keeps its local value, while car B's other values still arrive, such as
    // the engine at 3 + 1 = 4.
    EXPECT_EQ(Car(kCarB).Plate(), "OLD");
    EXPECT_EQ(Car(kCarB).EngineUpgrade(), 4);
    EXPECT_EQ(Car(kCarA).Plate(), "VD 1");
}

TEST_F(SaveGameTest, ARefusedWriteMidwayPutsEveryValueBack) {
    ChangeEverything();
    const Bytes save = Profile().GetSaveGameData();
    FreshStore();
    NameRecords();
    Profile().SetCash(777);
    Profile().SetLanguage(2);
    Car(kCarA).SetOwned(true);
    (void)Profile().Cash();  // warm the read caches, which must not outlive the roll-back
    (void)Profile().Language();
    const DumpStore::Dump before = mStore->Contents();

    // An import of this save makes one write per record: 3 cars of 14 values, 3 levels of 5, 15
    // statistics and 54 settings are 42 + 15 + 15 + 54 = 126. A refusal at the first write has
    // nothing to undo, and one at the last has 125 writes to take back. The last number must
    // follow when a record is added to the save.
    for (int refused : {1, 60, 126}) {  // 126 = the last write
        SCOPED_TRACE(refused);
        mStore->RefuseWrite(refused);
        engine::LogCapture log;
        EXPECT_FALSE(Profile().SetSaveGameData(save));
        // Refusing is switched off before anything else uses the store.
        mStore->RefuseWrite(0);
        EXPECT_THAT(Differences(mStore->Contents(), before), IsEmpty());
        EXPECT_TRUE(log.Contains("put back"));
        // Cash and language were read before the import, so these reads would reveal a cache still
        // holding the imported -250 and 7.
        EXPECT_EQ(Profile().Cash(), 777);
        EXPECT_EQ(Profile().Language(), 2);
        EXPECT_TRUE(Car(kCarA).Owned());
    }
}

TEST_F(SaveGameTest, ACloudSaveCanBeSizedUpBeforeLoading) {
    ChangeEverything();  // cash -250, cars A and C owned
    const std::string save = Text(Profile().GetSaveGameData());
    Profile().SetCash(100);

    // Parsing fills the dictionary and leaves the profile alone, so the two questions below can be
    // put to a save before it is loaded.
    ASSERT_TRUE(Dict::Deserialize(BytesOf(save)));
    EXPECT_TRUE(Profile().CheckMoneyForLoadingSavedGameData());  // the save has less cash
    EXPECT_EQ(Dict::GetOwnedVehicleCount(), 2);
    // Now the profile has less than the save's -250, and the answer turns to false.
    Profile().SetCash(-300);
    EXPECT_FALSE(Profile().CheckMoneyForLoadingSavedGameData());

    const std::string cash(PlayerData::CASH);
    const std::string owned = Car(kCarA).GetKeys().sOwned;
    // Both records are well formed but carry the wrong type letter, which Deserialize lets
    // through; the type matters when a value is asked for. Since -900 is below the profile's -300,
    // a cash value that was read all the same would give true.
    ASSERT_TRUE(Dict::Deserialize(BytesOf(Replace(Replace(save, cash, cash + "@-900%l;"), owned,
                                                  owned + "@1%d;"))));
    engine::LogCapture log;
    EXPECT_FALSE(Profile().CheckMoneyForLoadingSavedGameData());  // no int cash
    // Car A's record no longer holds a bool and is not counted, which leaves car C.
    EXPECT_EQ(Dict::GetOwnedVehicleCount(), 1);
    EXPECT_TRUE(log.Contains("ZXC exception Deserialize GetOwnedVehicleCount : " + owned));
}

// The real catalogue and career table, on two devices: every value of the save arrives.
class SaveGameWithContentTest : public ::testing::Test {
protected:
    // This fixture does not build on ProfileTest, so it sets the cipher to its defaults itself and
    // starts without the records of other tests, which would disturb the exact counts.
    void SetUp() override {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        CipherSettings::RestoreDefaults();
        ForgetRecords();
    }
    void TearDown() override {
        ForgetRecords();
        Dict::Clear();
    }

    // A start of the game on a device whose store is `store`.
    static void Start(std::unique_ptr<DumpStore> store) {
        // The store comes first because building the catalogue and the career table writes record
        // names into it. Cached reads and registered records of the device before are dropped in
        // between, so that the new device starts with nothing but its store.
        engine::PlayerPrefs::SetStore(std::move(store));
        PlayerPrefsCryp::ClearCache();
        ForgetRecords();
        // The two containers are dropped when Start returns; the test needs the records that Build
        // registers, and finds them by name.
        std::vector<std::string> cars;
        CarCatalogue::Build(cars);
        CareerTable::LevelsByName levels;
        CareerTable::Build(levels);
    }
    static void ForgetRecords() {
        VehicleInfo::ClearRegistryForTesting();
        CarrierInfo::ClearRegistryForTesting();
    }
};

TEST_F(SaveGameWithContentTest, TheWholeProfileMovesToAnotherDevice) {
    auto first = std::make_unique<DumpStore>();
    // A plain pointer to look into the store after it has been handed over. It must not be used
    // once the second Start has replaced that store.
    const DumpStore* firstStore = first.get();
    Start(std::move(first));
    PlayerData& p = Profile();
    VehicleInfo& ferrari = *VehicleInfo::FindVehicleInfo("Ferrari488");
    ferrari.SetOwned(true);
    ferrari.SetEngineUpgrade(4);
    ferrari.SetPlate("FAST 1");
    ferrari.SetBodyColorThumbPos({33.5f, -12.0f});
    p.SetSelectedVehicleName("Ferrari488");
    CarrierInfo::FindCarrierInfo("LEVEL 17")->SetDone(true);
    CarrierInfo::FindCarrierInfo("LEVEL 17")->SetScore(4321);
    p.SetCurrentCarrierStage("LEVEL 18");
    p.SetLastLevel("Desert");
    p.SetCash(123456);
    p.SetGold(321);
    p.GameStat().SetMaxSpeed(301.25f);
    const Bytes save = p.GetSaveGameData();
    const DumpStore::Dump original = firstStore->Contents();  // the store goes with the device

    // 21 cars of 14 values, 80 levels of 5, 15 statistics and 54 settings.
    ASSERT_TRUE(Dict::Deserialize(save));
    // A copy, since the import below works with the same static dictionary.
    const Dict::Values values = Dict::GetValues();
    // That is 294 + 400 + 15 + 54 = 763 records. The number changes with the size of the catalogue
    // or the career table and with every value added to the save.
    EXPECT_EQ(values.size(), 21u * 14u + 80u * 5u + 15u + 54u);

    auto second = std::make_unique<DumpStore>();
    // Taken before the move, which hands over the pointer and leaves the object where it is, so
    // the reference stays good.
    const DumpStore& secondStore = *second;
    Start(std::move(second));
    ASSERT_TRUE(Profile().SetSaveGameData(save));
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(key);
        auto before = original.find(key);
        auto after = secondStore.Contents().find(key);
        // The iterator and end() come from separate calls, so Contents() has to refer to one and
        // the same container each time.
        ASSERT_NE(after, secondStore.Contents().end());
        // The save also holds values the first device had not stored, written with their defaults.
        // For those there is nothing to compare, and it is enough that they have arrived.
        if (before != original.end()) {
            EXPECT_EQ(after->second, before->second);
        }
    }
    // Records are looked up anew by name, because the second Start cleared the registry and the
    // earlier ferrari reference belongs to the first one.
    EXPECT_EQ(Profile().SelectedVehicleName(), "Ferrari488");
    EXPECT_EQ(Profile().CurrentCarrierStage(), "LEVEL 18");
    EXPECT_EQ(VehicleInfo::FindVehicleInfo("Ferrari488")->Plate(), "FAST 1");
    EXPECT_EQ(CarrierInfo::FindCarrierInfo("LEVEL 17")->Score(), 4321);
    EXPECT_EQ(Profile().Cash(), 123456);
    // The test gave the player the Ferrari; the other owned car comes with the built content.
    EXPECT_EQ(VehicleInfo::GetOwnedVehicleCount(), 2);
}

}  // namespace
}  // namespace vd::testing
