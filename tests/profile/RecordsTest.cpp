/*
 * Exercises the records built on the enciphered preferences: cars, career levels and game
 * statistics. A record object holds the key names while its saved fields live in the store, so a
 * test writes through setters, clears the cache, and reads back both through the getters and under
 * literal key texts. The car and level objects outlast each test whereas the store does not; saved
 * progress therefore starts afresh each time, but in-memory figures, links and additional records
 * carry over to later tests. For that reason, list sizes are compared with a value taken
 * beforehand, not with fixed numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ProfileFixture.h"
#include "profile/GameStats.h"
#include "profile/KnownNames.h"
#include "profile/PlayerData.h"

namespace vd::testing {
namespace {

using VehicleInfoTest = ProfileTest;
using CarrierInfoTest = ProfileTest;
using GameStatsTest = ProfileTest;

TEST_F(VehicleInfoTest, KeysAreTheBaseKeysWithThePersistentIndex) {
    // The index is appended to each base key as plain decimal digits, so "asd312" with 12 becomes
    // "asd31212". These texts address existing saves: changing a base key or a car's index would
    // make its stored values read as missing.
    VehicleInfo* car = VehicleInfo::CreateVehicleInfoInstance("KeyCheckCar", 12);
    ASSERT_NE(car, nullptr);
    const auto& keys = car->GetKeys();
    EXPECT_EQ(keys.sName, "asq32j12");
    EXPECT_EQ(keys.sPrice, "seqcdd12");
    EXPECT_EQ(keys.sOwned, "asd31212");
    EXPECT_EQ(keys.sUpgradeCost, "f5yqhd12");
    EXPECT_EQ(keys.sEngineUpgrade, "xe4qss12");
    EXPECT_EQ(keys.sBrakeUpgrade, "3cwqs4f12");
    EXPECT_EQ(keys.sHandlingUpgrade, "5sqrtb12");
    EXPECT_EQ(keys.sGearRatios, "v4sdqf7d12");
    EXPECT_EQ(keys.sRideHeight, "2rfq5s12");
    EXPECT_EQ(keys.sFrontCamber, "hns2xqy12");
    EXPECT_EQ(keys.sRearCamber, "dfg5q8b12");
    EXPECT_EQ(keys.sPlate, "xcv5q7431b12");
    EXPECT_EQ(keys.sBodyColorThumbPos, "1xd538a12");
    EXPECT_EQ(keys.sRimColorThumbPos, "2rf5grl12");
    EXPECT_EQ(car->DataName(), "asq32j12");
}

TEST_F(VehicleInfoTest, CreationStoresTheNameAndNothingElse) {
    static int run = 0;  // records live for the process: a new one per repetition
    ++run;
    const std::string name = "NewCar" + std::to_string(run);
    // Starting above 100 keeps these keys apart from the fixture's cars at 0 to 2 and from
    // KeyCheckCar at 12, whose entries would otherwise be shared.
    VehicleInfo* car = VehicleInfo::CreateVehicleInfoInstance(name, 100 + run);
    ASSERT_NE(car, nullptr);
    const auto& keys = car->GetKeys();
    EXPECT_EQ(PlayerPrefsCryp::GetString(keys.sName, "", Password()), name);
    // Fields that were not set have no entry; their getters supply the defaults instead.
    for (const std::string* key : {&keys.sPrice, &keys.sOwned, &keys.sGearRatios, &keys.sPlate})
        EXPECT_FALSE(Store().HasKey(*key)) << *key;
    // A record is not a catalogue car: known names come from the catalogue alone.
    EXPECT_FALSE(IsKnownCarName(name));
}

TEST_F(VehicleInfoTest, CreationByNameIsIdempotentAndNeedsAName) {
    VehicleInfo* first = VehicleInfo::GetVehicleInfoByName("bmw_1");
    ASSERT_NE(first, nullptr);
    // The name decides identity, so the 77 is ignored and the keys keep index 1. The fixture
    // depends on this, as it creates the same three cars again before each test.
    EXPECT_EQ(VehicleInfo::CreateVehicleInfoInstance("bmw_1", 77), first);
    EXPECT_EQ(first->GetKeys().sName, "asq32j1");

    const auto before = VehicleInfo::GetVehicleInfoList().size();
    EXPECT_EQ(VehicleInfo::CreateVehicleInfoInstance("", 5), nullptr);
    EXPECT_EQ(VehicleInfo::GetVehicleInfoList().size(), before);
}

TEST_F(VehicleInfoTest, UnknownNameGivesNoneWithALogLine) {
    engine::LogCapture log;
    EXPECT_EQ(VehicleInfo::GetVehicleInfoByName("Nope"), nullptr);
    // The message is matched to the letter, including the trailing space.
    EXPECT_TRUE(log.Contains("name: Nope is not found, VehicleInfo.GetVehicleInfoByName "));
}

TEST_F(VehicleInfoTest, AFreshRecordReadsItsDefaults) {
    // Another test fills this same object with values, yet the defaults come back, because these
    // fields are read from the store and the store is new. Zero is not the default throughout:
    // gear ratios start at 5, the cambers at 0.5 and 2.5, and both picker positions at (-1000,
    // -1000).
    VehicleInfo* car = VehicleInfo::GetVehicleInfoByName("ToyotaGT86");
    EXPECT_FALSE(car->Owned());
    EXPECT_EQ(car->Price(), 0);
    EXPECT_EQ(car->UpgradeCost(), 0);
    EXPECT_EQ(car->EngineUpgrade(), 0);
    EXPECT_EQ(car->BrakeUpgrade(), 0);
    EXPECT_EQ(car->HandlingUpgrade(), 0.0f);
    EXPECT_EQ(car->GearRatios(), 5);
    EXPECT_EQ(car->RideHeight(), 0);
    EXPECT_EQ(car->FrontCamber(), 0.5f);
    EXPECT_EQ(car->RearCamber(), 2.5f);
    EXPECT_EQ(car->Plate(), "");
    EXPECT_EQ(car->BodyColorThumbPos(), engine::Vector2(-1000.0f, -1000.0f));
    EXPECT_EQ(car->RimColorThumbPos(), engine::Vector2(-1000.0f, -1000.0f));
}

TEST_F(VehicleInfoTest, EveryStoredFieldRoundTripsUnderItsKey) {
    VehicleInfo* car = VehicleInfo::GetVehicleInfoByName("ToyotaGT86");  // index 2
    ASSERT_TRUE(car->SetPrice(125000));
    ASSERT_TRUE(car->SetOwned(true));
    ASSERT_TRUE(car->SetUpgradeCost(900));
    ASSERT_TRUE(car->SetEngineUpgrade(15));
    ASSERT_TRUE(car->SetBrakeUpgrade(200));
    ASSERT_TRUE(car->SetHandlingUpgrade(0.09f));
    ASSERT_TRUE(car->SetGearRatios(8));
    ASSERT_TRUE(car->SetRideHeight(-20));
    ASSERT_TRUE(car->SetFrontCamber(-1.5f));
    ASSERT_TRUE(car->SetRearCamber(3.25f));
    ASSERT_TRUE(car->SetPlate("Z\u00fcri 42"));
    // A position is saved as two floats under the key plus "_x" and "_y", here "1xd538a2_x" and
    // "1xd538a2_y".
    ASSERT_TRUE(car->SetBodyColorThumbPos({12.5f, -3.0f}));
    ASSERT_TRUE(car->SetRimColorThumbPos({0.0f, 99.75f}));
    // Without this, the getters could answer from cached values and the test would not prove that
    // the entries hold them.
    PlayerPrefsCryp::ClearCache();

    EXPECT_EQ(car->Price(), 125000);
    EXPECT_TRUE(car->Owned());
    EXPECT_EQ(car->UpgradeCost(), 900);
    EXPECT_EQ(car->EngineUpgrade(), 15);
    EXPECT_EQ(car->BrakeUpgrade(), 200);
    EXPECT_EQ(car->HandlingUpgrade(), 0.09f);
    EXPECT_EQ(car->GearRatios(), 8);
    EXPECT_EQ(car->RideHeight(), -20);
    EXPECT_EQ(car->FrontCamber(), -1.5f);
    EXPECT_EQ(car->RearCamber(), 3.25f);
    EXPECT_EQ(car->Plate(), "Z\u00fcri 42");
    EXPECT_EQ(car->BodyColorThumbPos(), engine::Vector2(12.5f, -3.0f));
    EXPECT_EQ(car->RimColorThumbPos(), engine::Vector2(0.0f, 99.75f));

    const std::string& pw = Password();
    // The keys are spelled out rather than taken from GetKeys, so a changed base key fails here
    // even if setter and getter still agree with each other. A bool is saved as the integer 1.
    EXPECT_EQ(PlayerPrefsCryp::GetInt("seqcdd2", 0, pw), 125000);
    EXPECT_EQ(PlayerPrefsCryp::GetInt("asd3122", 0, pw), 1);
    EXPECT_EQ(PlayerPrefsCryp::GetInt("v4sdqf7d2", 0, pw), 8);
    EXPECT_EQ(PlayerPrefsCryp::GetFloat("5sqrtb2", 0, pw), 0.09f);
    EXPECT_EQ(PlayerPrefsCryp::GetFloat("1xd538a2_x", 0, pw), 12.5f);
    EXPECT_EQ(PlayerPrefsCryp::GetFloat("1xd538a2_y", 0, pw), -3.0f);
    EXPECT_EQ(PlayerPrefsCryp::GetFloat("2rf5grl2_y", 0, pw), 99.75f);
    EXPECT_EQ(PlayerPrefsCryp::GetString("xcv5q7431b2", "", pw), "Z\u00fcri 42");
    // Another car's record is untouched.
    EXPECT_FALSE(VehicleInfo::GetVehicleInfoByName("bmw_1")->Owned());
}

TEST_F(VehicleInfoTest, PlatesAndPickerPositions) {
    VehicleInfo* car = VehicleInfo::GetVehicleInfoByName("bmw_1");
    ASSERT_TRUE(car->SetPlate("AB 123"));
    // Clearing a plate is a successful write, not a deletion: the getter returns an empty text
    // while the key remains in the store.
    EXPECT_TRUE(car->SetPlate(""));  // the empty plate is stored
    EXPECT_EQ(car->Plate(), "");
    EXPECT_TRUE(Store().HasKey("xcv5q7431b1"));

    ASSERT_TRUE(car->SetPlate("KEEP"));
    // Two reasons for refusal are covered: letters the cipher cannot carry, and the characters @,
    // % and ;, which a plate may not contain. In both cases the previous plate stays.
    EXPECT_FALSE(car->SetPlate("\u0416\u0416"));
    for (const char* separator : {"A@B", "100%", "X;Y"}) EXPECT_FALSE(car->SetPlate(separator));
    EXPECT_EQ(car->Plate(), "KEEP");

    // A pair with a non-finite half is refused whole.
    ASSERT_TRUE(car->SetBodyColorThumbPos({1.0f, 2.0f}));
    // The x half, 5, is valid on its own. Both halves must be checked before either is written,
    // otherwise the position would read back as (5, 2).
    EXPECT_FALSE(car->SetBodyColorThumbPos({5.0f, std::numeric_limits<float>::quiet_NaN()}));
    EXPECT_EQ(car->BodyColorThumbPos(), engine::Vector2(1.0f, 2.0f));

    struct Case {
        const char* plate;
        bool allowed;
    };
    const Case cases[] = {{"ZORV GAMES", true}, {"", true},        {"Caf\u00e9", true},
                          {"A@B", false},       {"50%", false},    {"a;b", false},
                          {"\u0416", false},    {"a\u00c0", false}};
    // IsPlateAllowed answers without a car and without writing anything, and its verdicts match
    // what SetPlate accepts and refuses above. The last row shows that a letter below U+0100 can
    // still fail because of its place in the text.
    for (const auto& c : cases)
        EXPECT_EQ(VehicleInfo::IsPlateAllowed(c.plate), c.allowed) << c.plate;
}

TEST_F(VehicleInfoTest, ColoursLiveInMemoryOnly) {
    VehicleInfo* car = VehicleInfo::GetVehicleInfoByName("MiniCooper");
    // The cast holds only because the fixture installs a MemoryPreferenceStore; with a different
    // store type behind Store() it would be undefined behaviour.
    const auto keysBefore = static_cast<engine::MemoryPreferenceStore&>(Store()).Size();
    car->SetBodyColor({1.0f, 0.5f, 0.25f, 1.0f});
    EXPECT_EQ(car->BodyColor().g, 0.5f);
    EXPECT_EQ(static_cast<engine::MemoryPreferenceStore&>(Store()).Size(), keysBefore);
    // The colour sits in the record itself, which a fresh store does not clear, so the test sets
    // it to zero before later tests meet the same car.
    car->SetBodyColor({0.0f, 0.0f, 0.0f, 0.0f});
}

TEST_F(VehicleInfoTest, ResetOwnsOnlyTheFirstCarAndRestoresTuning) {
    VehicleInfo* mini = VehicleInfo::GetVehicleInfoByName("MiniCooper");
    VehicleInfo* bmw = VehicleInfo::GetVehicleInfoByName("bmw_1");
    // The starting state is the reverse of the expected one. One car is owned before and after the
    // reset, so the count alone could not show that ownership moved from bmw_1 to MiniCooper.
    ASSERT_TRUE(mini->SetOwned(false));
    ASSERT_TRUE(bmw->SetOwned(true));
    ASSERT_TRUE(bmw->SetPrice(30000));
    ASSERT_TRUE(bmw->SetEngineUpgrade(20));
    ASSERT_TRUE(bmw->SetGearRatios(2));
    ASSERT_TRUE(bmw->SetRearCamber(0.0f));
    ASSERT_TRUE(bmw->SetBodyColorThumbPos({4.0f, 4.0f}));
    EXPECT_EQ(VehicleInfo::GetOwnedVehicleCount(), 1);

    VehicleInfo::Reset();

    EXPECT_TRUE(mini->Owned());
    EXPECT_FALSE(bmw->Owned());
    EXPECT_EQ(VehicleInfo::GetOwnedVehicleCount(), 1);
    EXPECT_EQ(bmw->EngineUpgrade(), 0);
    EXPECT_EQ(bmw->GearRatios(), 5);
    EXPECT_EQ(bmw->RearCamber(), 2.5f);
    // Covers whatever cars earlier tests have added as well. Reset writes an actual plate text
    // here, unlike a fresh record, whose plate reads as empty, while the tuning values return to
    // the fresh defaults.
    for (VehicleInfo* car : VehicleInfo::GetVehicleInfoList())
        EXPECT_EQ(car->Plate(), "ZORV GAMES");
    // Prices and picker positions stay.
    EXPECT_EQ(bmw->Price(), 30000);
    EXPECT_EQ(bmw->BodyColorThumbPos(), engine::Vector2(4.0f, 4.0f));
}

TEST_F(CarrierInfoTest, KeysUseThePersistentIndexNotTheLevelNumber) {
    // The last two arguments are the level number, 4, and the persistent index, 50. The fixture's
    // levels use equal numbers for both, so only a level like this one can show which of them ends
    // up in the keys and which serves the lookup by index.
    CarrierInfo* level = CarrierInfo::CreateCarrierInfoInstance(
        CarrierInfo::ECarrierInfoType::eOvertake, 60, 25, 0, "Desert", 2, 1, "LEVEL 4", 4, 50);
    ASSERT_NE(level, nullptr);
    const auto& keys = level->GetKeys();
    EXPECT_EQ(keys.sName, "5w47xqjm50");
    EXPECT_EQ(keys.sDone, "48usdhxj50");
    EXPECT_EQ(keys.sDoneWithBonus, "3a123kxj50");
    EXPECT_EQ(keys.sCurrent, "57dsdkxp50");
    EXPECT_EQ(keys.sScore, "oper6xfs50");
    EXPECT_EQ(level->Index(), 4);
    EXPECT_EQ(level->Type(), CarrierInfo::ECarrierInfoType::eOvertake);
    EXPECT_EQ(level->Count(), 25);
    EXPECT_EQ(level->LevelType(), "Desert");
    EXPECT_EQ(CarrierInfo::GetCarrierInfoByIndex(4), level);
    EXPECT_EQ(CarrierInfo::GetCarrierInfoByName("LEVEL 4"), level);
}

TEST_F(CarrierInfoTest, AFreshLevelHasNoProgress) {
    for (CarrierInfo* level : CarrierInfo::GetCarrierInfoList()) {
        EXPECT_FALSE(level->Done());
        EXPECT_FALSE(level->DoneWithBonus());
        EXPECT_FALSE(level->Current());
        // -1 marks a level without a score, which keeps it distinct from a level finished with 0
        // points.
        EXPECT_EQ(level->Score(), -1);
    }
}

TEST_F(CarrierInfoTest, ProgressRoundTripsUnderTheLevelsKeys) {
    CarrierInfo* level = CarrierInfo::GetCarrierInfoByName("LEVEL 2");
    ASSERT_TRUE(level->SetDone(true));
    ASSERT_TRUE(level->SetDoneWithBonus(true));
    ASSERT_TRUE(level->SetCurrent(true));
    ASSERT_TRUE(level->SetScore(4321));
    ASSERT_TRUE(level->SetName("LEVEL 2"));
    // An empty name is refused and the stored one stays, as the read after ClearCache confirms.
    EXPECT_FALSE(level->SetName(""));
    PlayerPrefsCryp::ClearCache();
    EXPECT_TRUE(level->Done());
    EXPECT_TRUE(level->DoneWithBonus());
    EXPECT_TRUE(level->Current());
    EXPECT_EQ(level->Score(), 4321);
    EXPECT_EQ(level->Name(), "LEVEL 2");
    // Literal keys again: base "oper6xfs" plus index 2 holds the score, and "48usdhxj2" holds the
    // done flag as 1.
    EXPECT_EQ(PlayerPrefsCryp::GetInt("oper6xfs2", 0, Password()), 4321);
    EXPECT_EQ(PlayerPrefsCryp::GetInt("48usdhxj2", 0, Password()), 1);
    EXPECT_FALSE(CarrierInfo::GetCarrierInfoByName("LEVEL 1")->Done());
}

TEST_F(CarrierInfoTest, RecreatingALevelReturnsItAndTheFullFormUpdatesItsFigures) {
    CarrierInfo* level = CarrierInfo::GetCarrierInfoByName("LEVEL 3");
    // For a known name the short form changes nothing: the 99 is dropped and the keys stay on
    // index 3.
    EXPECT_EQ(CarrierInfo::CreateCarrierInfoInstance("LEVEL 3", 3, 99), level);
    EXPECT_EQ(level->GetKeys().sName, "5w47xqjm3");
    // The full form also returns the existing object, so pointers held elsewhere stay valid, but
    // it overwrites the level's figures, such as distance 4000 and way type 2. These live in
    // memory and remain for later tests.
    EXPECT_EQ(CarrierInfo::CreateCarrierInfoInstance(CarrierInfo::ECarrierInfoType::eTime, 90, 0,
                                                     4000, "City", 3, 2, "LEVEL 3", 3, 3),
              level);
    EXPECT_EQ(level->Type(), CarrierInfo::ECarrierInfoType::eTime);
    EXPECT_EQ(level->Distance(), 4000);
    EXPECT_EQ(level->WayType(), 2);
    EXPECT_EQ(CarrierInfo::CreateCarrierInfoInstance("", 90, 90), nullptr);
}

TEST_F(CarrierInfoTest, ALevelNumberCanBelongToOneLevelOnly) {
    engine::LogCapture log;
    const int before = CarrierInfo::InfoCount();
    // Number 2 already belongs to LEVEL 2. The refusal has to come before any side effect: the
    // registry does not grow, the name cannot be found, and no name entry appears under index 61.
    EXPECT_EQ(CarrierInfo::CreateCarrierInfoInstance("DUPLICATE", 2, 61), nullptr);
    EXPECT_EQ(CarrierInfo::InfoCount(), before);
    EXPECT_EQ(CarrierInfo::FindCarrierInfo("DUPLICATE"), nullptr);
    EXPECT_FALSE(Store().HasKey("5w47xqjm61"));
    EXPECT_EQ(CarrierInfo::GetCarrierInfoByIndex(2)->GetKeys().sName, "5w47xqjm2");
}

TEST_F(CarrierInfoTest, ChainingAndLookups) {
    CarrierInfo* one = CarrierInfo::GetCarrierInfoByIndex(1);
    CarrierInfo* two = CarrierInfo::GetCarrierInfoByIndex(2);
    // One call sets both ends of the link, so Next of the first level needs no separate call.
    two->SetPrev(*one);
    EXPECT_EQ(one->Next(), two);
    EXPECT_EQ(two->Prev(), one);
    engine::LogCapture log;
    EXPECT_EQ(CarrierInfo::GetCarrierInfoByIndex(999), nullptr);
    EXPECT_EQ(CarrierInfo::GetCarrierInfoByName("LEVEL 999"), nullptr);
    // The capture starts after the links are made, and each failed lookup must add exactly one
    // line.
    EXPECT_EQ(log.Lines().size(), 2u);

    two->SetPrices(1500, 3, 20);
    // The clone copies the figures and the keys, so both objects refer to the same saved progress.
    // It does not take over the link to the previous level and is not registered: a lookup by name
    // does not return it.
    auto clone = two->GetClone();
    EXPECT_EQ(clone->Price(), 1500);
    EXPECT_EQ(clone->BonusTime(), 20);
    EXPECT_EQ(clone->GetKeys().sScore, two->GetKeys().sScore);
    EXPECT_EQ(clone->Prev(), nullptr);
    EXPECT_NE(CarrierInfo::FindCarrierInfo("LEVEL 2"), clone.get());
}

TEST_F(CarrierInfoTest, ResetClearsProgressButKeepsNameAndCurrent) {
    CarrierInfo* level = CarrierInfo::GetCarrierInfoByName("LEVEL 1");
    ASSERT_TRUE(level->SetDone(true));
    ASSERT_TRUE(level->SetDoneWithBonus(true));
    ASSERT_TRUE(level->SetScore(10));
    ASSERT_TRUE(level->SetCurrent(true));
    ASSERT_TRUE(level->SetName("LEVEL 1"));
    CarrierInfo::Reset();
    EXPECT_FALSE(level->Done());
    EXPECT_FALSE(level->DoneWithBonus());
    EXPECT_EQ(level->Score(), -1);
    // The current flag was set to true above and its survival is intended, so code that resets
    // progress must not expect this flag to be cleared.
    EXPECT_TRUE(level->Current());
    EXPECT_EQ(level->Name(), "LEVEL 1");
}

struct StatCase {
    const char* name;
    const char* key;
    bool isFloat;
    // One float serves both kinds of statistic. The samples survive this exactly: fractions are
    // halves or quarters, and whole numbers stay far below 2^24 = 16777216, above which float
    // begins to skip integers.
    float sample;
};

// Each name has to match a branch in both Get and Set below, so a new statistic needs a row here
// and a branch in each. The samples all differ, which lets the round-trip test notice two
// statistics sharing one entry.
const StatCase kStats[] = {
    {"TotalDistanceTravelled", "34d80394", true, 1234.5f},
    {"TotalOvertakesTaken", "123xj6ffzr", false, 321},
    {"MaxOvertakeCombo", "1d25j6gfkr", false, 17},
    {"ReverseDirTime", "74gah21rszpf", true, 88.25f},
    {"MoneyEarned", "2a5x2191xxx", false, 150000},
    {"MoneySpend", "6638cwggx", false, 99000},
    {"HighSpeedTime", "7ch3azof", true, 612.5f},
    {"GoldEarned", "5v2s3e11xz", false, 40},
    {"NumberOfGamesPlayed", "1vr1sg4545", false, 58},
    {"TotalRaceTime", "7c6x53df", true, 7200.75f},
    {"MaxSpeed", "yc7391xxxhhh", true, 287.5f},
    {"AverageSpeed", "pzox5b3v", true, 131.0f},
    {"NumberOfCrashes", "8v3xjssk12", false, 44},
    {"NumberOfNitroUsed", "95172chx34", false, 12},
    {"DriverScore", "8cb2ahfvxsw", false, 2067},
};

// Setter and getter of each statistic by name, so one table drives them all.
float Get(const GameStats& s, std::string_view name) {
    if (name == "TotalDistanceTravelled") return s.TotalDistanceTravelled();
    if (name == "TotalOvertakesTaken") return static_cast<float>(s.TotalOvertakesTaken());
    if (name == "MaxOvertakeCombo") return static_cast<float>(s.MaxOvertakeCombo());
    if (name == "ReverseDirTime") return s.ReverseDirTime();
    if (name == "MoneyEarned") return static_cast<float>(s.MoneyEarned());
    if (name == "MoneySpend") return static_cast<float>(s.MoneySpend());
    if (name == "HighSpeedTime") return s.HighSpeedTime();
    if (name == "GoldEarned") return static_cast<float>(s.GoldEarned());
    if (name == "NumberOfGamesPlayed") return static_cast<float>(s.NumberOfGamesPlayed());
    if (name == "TotalRaceTime") return s.TotalRaceTime();
    if (name == "MaxSpeed") return s.MaxSpeed();
    if (name == "AverageSpeed") return s.AverageSpeed();
    if (name == "NumberOfCrashes") return static_cast<float>(s.NumberOfCrashes());
    if (name == "NumberOfNitroUsed") return static_cast<float>(s.NumberOfNitroUsed());
    if (name == "DriverScore") return static_cast<float>(s.DriverScore());
    ADD_FAILURE() << name;
    // -1 equals neither zero nor any sample, so the caller's comparison fails too.
    return -1;
}

bool Set(GameStats& s, std::string_view name, float v) {
    // Truncates toward zero, so 1234.5 gives 1234. That is harmless for the float statistics,
    // because their branches pass v itself.
    const int i = static_cast<int>(v);
    if (name == "TotalDistanceTravelled") return s.SetTotalDistanceTravelled(v);
    if (name == "TotalOvertakesTaken") return s.SetTotalOvertakesTaken(i);
    if (name == "MaxOvertakeCombo") return s.SetMaxOvertakeCombo(i);
    if (name == "ReverseDirTime") return s.SetReverseDirTime(v);
    if (name == "MoneyEarned") return s.SetMoneyEarned(i);
    if (name == "MoneySpend") return s.SetMoneySpend(i);
    if (name == "HighSpeedTime") return s.SetHighSpeedTime(v);
    if (name == "GoldEarned") return s.SetGoldEarned(i);
    if (name == "NumberOfGamesPlayed") return s.SetNumberOfGamesPlayed(i);
    if (name == "TotalRaceTime") return s.SetTotalRaceTime(v);
    if (name == "MaxSpeed") return s.SetMaxSpeed(v);
    if (name == "AverageSpeed") return s.SetAverageSpeed(v);
    if (name == "NumberOfCrashes") return s.SetNumberOfCrashes(i);
    if (name == "NumberOfNitroUsed") return s.SetNumberOfNitroUsed(i);
    if (name == "DriverScore") return s.SetDriverScore(i);
    ADD_FAILURE() << name;
    return false;
}

TEST_F(GameStatsTest, FreshStatisticsAreZero) {
    for (const auto& c : kStats) EXPECT_EQ(Get(PlayerData::Instance().GameStat(), c.name), 0.0f);
}

TEST_F(GameStatsTest, EveryStatisticRoundTripsUnderItsKeyAndResetsToZero) {
    GameStats& stats = PlayerData::Instance().GameStat();
    EXPECT_EQ(&stats, &GameStats::Instance());
    // All values are written before the first one is read. If two statistics used the same key,
    // the later write would replace the earlier and the comparison below would fail.
    for (const auto& c : kStats) ASSERT_TRUE(Set(stats, c.name, c.sample)) << c.name;
    PlayerPrefsCryp::ClearCache();
    for (const auto& c : kStats) {
        EXPECT_EQ(Get(stats, c.name), c.sample) << c.name;
        if (c.isFloat) {
            // Reading under the table's key with the matching typed getter checks key and number
            // format together; the default of -1 would reveal a missing entry.
            EXPECT_EQ(PlayerPrefsCryp::GetFloat(c.key, -1.0f, Password()), c.sample) << c.name;
        } else {
            EXPECT_EQ(PlayerPrefsCryp::GetInt(c.key, -1, Password()), static_cast<int>(c.sample))
                << c.name;
        }
    }
    stats.Reset();
    for (const auto& c : kStats) {
        EXPECT_EQ(Get(stats, c.name), 0.0f) << c.name;
        // Reset writes zeros instead of deleting, so the key must still exist. The getter alone
        // could not tell the two apart, since a missing statistic reads as 0 as well.
        EXPECT_TRUE(Store().HasKey(c.key)) << c.name;
    }
}

}  // namespace
}  // namespace vd::testing
