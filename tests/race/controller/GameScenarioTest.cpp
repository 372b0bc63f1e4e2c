/*
 * Checks the race parameters object against the profile it reads and writes: first-start stamping,
 * version bookkeeping, career overrides, refusal of bad values, car selection, list indices,
 * career prices and enumerator names. A test puts values into an empty store, calls Start to run a
 * fresh object over them, and then looks at both the object and the profile. The order matters,
 * because the start reads the profile once and stamps what is absent. Where a choice is kept
 * depends on the mode, so many tests switch modes and check that the other place stayed as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "profile/CarrierInfo.h"
#include "profile/PlayerData.h"
#include "profile/VehicleInfo.h"
#include "race/controller/GameScenario.h"
#include "tests/profile/ProfileFixture.h"

namespace vd {
namespace {

using Mode = GameScenario::EModeType;
using Way = GameScenario::EWayType;
using TimeOfDay = GameScenario::ETimeOfDayType;

// Takes the place of the clock, so stamped dates can be compared exactly; the value fits in 32
// signed bits.
constexpr std::int32_t kPinnedDate = 2024061509;

// Each test seeds an empty store, then starts a fresh race-parameters object on it, as a first
// start of the process would.
class GameScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::StartOnEmptyStore();
        // Installed before any Start, since the first start reads the date and stamps it into a
        // new profile.
        GameScenario::SetDateSource([] { return kPinnedDate; });
    }
    // The source is static state, so without this the fixed date would reach whichever tests run
    // next.
    void TearDown() override { GameScenario::SetDateSource({}); }

    // What a test wrote to the profile beforehand is what this start sees. Use the newly returned
    // reference after each call, as the previous object has been reset.
    static GameScenario& Start() {
        GameScenario::ResetForTesting();
        return GameScenario::Instance();
    }
    static PlayerData& Profile() { return PlayerData::Instance(); }
};

TEST_F(GameScenarioTest, FreshInstallationIsStampedWithoutWhatIsNew) {
    GameScenario& scenario = Start();

    // Nothing was stored by this test, so these values were written by the start itself.
    EXPECT_EQ(Profile().FirstPlayedVersionBuild(), 935);
    EXPECT_EQ(Profile().FirstPlayedVersion(), 115);
    EXPECT_EQ(Profile().FirstPlayedDate(), kPinnedDate);
    EXPECT_EQ(Profile().SoftwareVersion(), 115);
    EXPECT_EQ(scenario.TodayDate(), kPinnedDate);
    EXPECT_FALSE(scenario.ShowWhatIsNew);
    EXPECT_EQ(scenario.Vehicle(), "MiniCooper");
    EXPECT_EQ(scenario.OpponentVehicle(), "MiniCooper");
    ASSERT_NE(VehicleInfo::FindVehicleInfo("MiniCooper"), nullptr);
    EXPECT_TRUE(VehicleInfo::FindVehicleInfo("MiniCooper")->Owned());
    EXPECT_EQ(VehicleInfo::GetOwnedVehicleCount(), 1);
    EXPECT_EQ(scenario.GetVehicleList().size(), 21u);
    EXPECT_EQ(scenario.GetCarrierModesByName().size(), 80u);
    ASSERT_NE(scenario.FindCarrierInfo("LEVEL 80"), nullptr);
    // Career levels count from 1: the name "LEVEL 80" and the index 80 give the same entry, and it
    // is the last one. An unknown name gives null.
    EXPECT_EQ(scenario.FindCarrierInfo("LEVEL 80"), CarrierInfo::GetCarrierInfoByIndex(80));
    EXPECT_EQ(scenario.FindCarrierInfo("LEVEL 81"), nullptr);
}

TEST_F(GameScenarioTest, VersionBookkeepingAcrossUpdates) {
    struct Case {
        const char* what;
        // A zero in either stored column means the setter is skipped, so the case meets an absent
        // value and not a stored 0.
        int storedSoftwareVersion;  // 0: never stored
        int storedFirstVersion;     // 0: never stored
        bool showWhatIsNew;
        int softwareVersionAfter;
        int firstVersionAfter;
    };
    const Case cases[] = {
        {"update from 110", 110, 110, true, 115, 110},
        {"update, first played even earlier", 110, 100, true, 115, 100},
        {"already ran this version", 115, 110, false, 115, 110},
        {"stamped by a newer version", 120, 110, false, 120, 110},
        // A first run of 115 whose last-run version was never written: nothing new to show.
        {"first run, version never written", 0, 0, false, 115, 115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture runs this once per test, not per loop pass, so each case empties the store
        // itself; otherwise the stamps of the previous case would remain.
        SetUp();
        if (c.storedSoftwareVersion) Profile().SetSoftwareVersion(c.storedSoftwareVersion);
        if (c.storedFirstVersion) {
            Profile().SetFirstPlayedVersion(c.storedFirstVersion);
            // Version, build and date of the first play are stored together, so the checks below
            // can tell kept stamps from new ones: the build stays 800 and does not become 935.
            Profile().SetFirstPlayedVersionBuild(800);
            Profile().SetFirstPlayedDate(2019030412);
        }
        GameScenario& scenario = Start();
        EXPECT_EQ(scenario.ShowWhatIsNew, c.showWhatIsNew);
        EXPECT_EQ(Profile().SoftwareVersion(), c.softwareVersionAfter);
        EXPECT_EQ(Profile().FirstPlayedVersion(), c.firstVersionAfter);
        // Stamped values are never overwritten.
        EXPECT_EQ(Profile().FirstPlayedVersionBuild(), c.storedFirstVersion ? 800 : 935);
        EXPECT_EQ(Profile().FirstPlayedDate(), c.storedFirstVersion ? 2019030412 : kPinnedDate);
    }
}

TEST_F(GameScenarioTest, LaterInitOnlyClearsTheCareerOverrides) {
    GameScenario& scenario = Start();
    // Unstamp everything behind its back; a second Init must not run the first-start part.
    Profile().SetFirstPlayedVersion(99999);
    Profile().SetFirstPlayedDate(2015010100);
    Profile().SetSoftwareVersion(100);
    // A different date from here on, so reading the source again would show up in TodayDate.
    GameScenario::SetDateSource([] { return 2030010100; });
    // Same object, not a new Start, so this is the second Init of its life. The values stored
    // above differ from any the first-start part writes, which makes an overwrite visible.
    scenario.Init();

    EXPECT_EQ(Profile().FirstPlayedVersion(), 99999);
    EXPECT_EQ(Profile().FirstPlayedDate(), 2015010100);
    EXPECT_EQ(Profile().SoftwareVersion(), 100);
    EXPECT_EQ(scenario.TodayDate(), kPinnedDate);
    EXPECT_FALSE(scenario.ShowWhatIsNew);
}

TEST_F(GameScenarioTest, CareerOverridesHoldForTheRaceOnly) {
    // Stored before Start as the plain numbers the profile keeps: 2 reads back as two-way for the
    // way type and as evening for the time of day.
    Profile().SetLastLevel("Desert");
    Profile().SetLastWayType(2);
    Profile().SetLastTimeOfDay(2);
    GameScenario& scenario = Start();
    ASSERT_TRUE(scenario.SetModeType(Mode::eCARRIER));

    // No override yet: the profile's last choices.
    EXPECT_EQ(scenario.Level(), "Desert");
    EXPECT_EQ(scenario.WayType(), Way::eTWO_WAY);
    EXPECT_EQ(scenario.TimeOfDayType(), TimeOfDay::eEVENING);

    // Each override differs from the profile's value, so the reads below show which of the two was
    // used.
    EXPECT_TRUE(scenario.SetLevel("City"));
    EXPECT_TRUE(scenario.SetWayType(Way::eONE_WAY));
    EXPECT_TRUE(scenario.SetTimeOfDayType(TimeOfDay::eMIDNIGHT));
    EXPECT_EQ(scenario.Level(), "City");
    EXPECT_EQ(scenario.WayType(), Way::eONE_WAY);
    EXPECT_EQ(scenario.TimeOfDayType(), TimeOfDay::eMIDNIGHT);
    // The setters succeeded, yet the profile still has the player's own choices: a career race
    // does not change what the menu offers next.
    EXPECT_EQ(Profile().LastLevel(), "Desert");
    EXPECT_EQ(Profile().LastWayType(), 2);
    EXPECT_EQ(Profile().LastTimeOfDay(), 2);

    // Outside the career the overrides are not read.
    ASSERT_TRUE(scenario.SetModeType(Mode::eINFINITE));
    EXPECT_EQ(scenario.Level(), "Desert");
    EXPECT_EQ(scenario.WayType(), Way::eTWO_WAY);
    ASSERT_TRUE(scenario.SetModeType(Mode::eCARRIER));
    EXPECT_EQ(scenario.Level(), "City");

    // The menu's next start drops them.
    scenario.Init();
    EXPECT_EQ(scenario.Level(), "Desert");
    EXPECT_EQ(scenario.WayType(), Way::eTWO_WAY);
    EXPECT_EQ(scenario.TimeOfDayType(), TimeOfDay::eEVENING);
}

TEST_F(GameScenarioTest, ChoicesOutsideTheCareerGoToTheProfile) {
    GameScenario& scenario = Start();
    ASSERT_TRUE(scenario.SetModeType(Mode::eTIME));
    // The profile holds the enumerators as numbers: 3 for the time mode, 2 for two-way, 3 for
    // midnight, 2 for a friend race. Renumbering an enumeration would change what saved profiles
    // mean.
    EXPECT_EQ(Profile().LastModeType(), 3);
    EXPECT_TRUE(scenario.SetLevel("City"));
    EXPECT_TRUE(scenario.SetWayType(Way::eTWO_WAY));
    EXPECT_TRUE(scenario.SetTimeOfDayType(TimeOfDay::eMIDNIGHT));
    EXPECT_TRUE(scenario.SetMultiRaceType(GameScenario::EMultiRaceType::eFRIEND));
    EXPECT_TRUE(scenario.SetAutomaticTransmission(false));
    EXPECT_EQ(Profile().LastLevel(), "City");
    EXPECT_EQ(Profile().LastWayType(), 2);
    EXPECT_EQ(Profile().LastTimeOfDay(), 3);
    EXPECT_EQ(Profile().LastMultiRaceType(), 2);
    EXPECT_FALSE(Profile().AutomaticTransmission());

    // A career race started now sees them until it sets its own.
    ASSERT_TRUE(scenario.SetModeType(Mode::eCARRIER));
    EXPECT_EQ(scenario.Level(), "City");
    EXPECT_EQ(scenario.TimeOfDayType(), TimeOfDay::eMIDNIGHT);
}

TEST_F(GameScenarioTest, InvalidChoicesAreRefusedInEveryMode) {
    GameScenario& scenario = Start();
    // These two modes cover both places a choice can go, the career overrides and the profile; the
    // check must come before either is written.
    for (Mode mode : {Mode::eCARRIER, Mode::eFREE}) {
        SCOPED_TRACE(GameScenario::ToString(mode));
        ASSERT_TRUE(scenario.SetModeType(mode));
        // Scene names: only the three maps, spelled exactly.
        for (const char* bad : {"", "HighwayNight", "city", "../City"})
            EXPECT_FALSE(scenario.SetLevel(bad)) << bad;
        // The values just outside the valid range on both sides, 1 and 2 being the two way types.
        EXPECT_FALSE(scenario.SetWayType(static_cast<Way>(0)));
        EXPECT_FALSE(scenario.SetWayType(static_cast<Way>(3)));
        EXPECT_FALSE(scenario.SetTimeOfDayType(static_cast<TimeOfDay>(4)));
        // A refused value leaves the defaults of an empty profile in place.
        EXPECT_EQ(scenario.Level(), "Highway");
        EXPECT_EQ(scenario.WayType(), Way::eONE_WAY);
        EXPECT_EQ(scenario.TimeOfDayType(), TimeOfDay::eMORNING);
    }
    // The refused mode keeps the current one, which is the last of the loop.
    EXPECT_FALSE(scenario.SetModeType(static_cast<Mode>(6)));
    EXPECT_EQ(scenario.ModeType(), Mode::eFREE);
}

TEST_F(GameScenarioTest, TrafficDensityIsTheProfilesOnlyInFreeRide) {
    GameScenario& scenario = Start();
    // An empty profile starts in career mode, where the density is the in-memory 10 and not the
    // profile's 15.
    EXPECT_EQ(scenario.ModeType(), Mode::eCARRIER);
    EXPECT_EQ(scenario.TrafficDensity(), 10.0f);

    ASSERT_TRUE(scenario.SetModeType(Mode::eFREE));
    EXPECT_EQ(scenario.TrafficDensity(), 15.0f);  // the profile's default
    // In free ride one write goes to two places, the profile and memory; the steps below depend on
    // both.
    EXPECT_TRUE(scenario.SetTrafficDensity(22.5f));
    EXPECT_EQ(Profile().TrafficDensity(), 22.5f);
    EXPECT_EQ(scenario.TrafficDensity(), 22.5f);

    // Every write also lands in memory, so the next mode starts from it.
    ASSERT_TRUE(scenario.SetModeType(Mode::eINFINITE));
    EXPECT_EQ(scenario.TrafficDensity(), 22.5f);
    // Outside free ride the write stays in memory, so the player's own 22.5 is still in the
    // profile afterwards.
    EXPECT_TRUE(scenario.SetTrafficDensity(13.0f));
    EXPECT_EQ(scenario.TrafficDensity(), 13.0f);
    EXPECT_EQ(Profile().TrafficDensity(), 22.5f);

    // Out of the 0..30 range clamps; not-a-number is refused.
    EXPECT_TRUE(scenario.SetTrafficDensity(45.0f));
    EXPECT_EQ(scenario.TrafficDensity(), 30.0f);
    EXPECT_TRUE(scenario.SetTrafficDensity(-2.0f));
    EXPECT_EQ(scenario.TrafficDensity(), 0.0f);
    EXPECT_FALSE(scenario.SetTrafficDensity(std::nanf("")));
    // Infinity is refused like not-a-number and not clamped to 30, so the density stays at the 0
    // set before.
    EXPECT_FALSE(scenario.SetTrafficDensity(INFINITY));
    EXPECT_EQ(scenario.TrafficDensity(), 0.0f);
}

TEST_F(GameScenarioTest, CarsComeFromTheProfileAndTheCatalogue) {
    {
        // A stored car the player does not own is read as the starting car, never raced.
        Profile().SetSelectedVehicleName("AudiA4");
        GameScenario& scenario = Start();
        EXPECT_EQ(scenario.Vehicle(), "MiniCooper");
        // Owned, it is the race car.
        VehicleInfo::GetVehicleInfoByName("AudiA4")->SetOwned(true);
        // A new start is needed here: the first object had already settled on the starting car
        // before the ownership changed.
        GameScenario& again = Start();
        EXPECT_EQ(again.Vehicle(), "AudiA4");
        EXPECT_EQ(again.OpponentVehicle(), "AudiA4");
        EXPECT_EQ(again.RaceVehicle(), "AudiA4");
        // Chosen and then no longer owned (a cloud load), the race falls back.
        VehicleInfo::GetVehicleInfoByName("AudiA4")->SetOwned(false);
        // No new start this time, so RaceVehicle checks ownership at the moment it is asked.
        EXPECT_EQ(again.RaceVehicle(), "MiniCooper");
    }
    {
        // Empties the store again, so the selection and ownership of the first block do not carry
        // over.
        SetUp();
        Profile().SetSelectedVehicleName("Lada");  // e.g. from a foreign save
        GameScenario& scenario = Start();
        EXPECT_EQ(scenario.Vehicle(), "MiniCooper");

        // This car was not marked as owned, so the setter accepts any name from the catalogue;
        // ownership is checked elsewhere, at the start and in RaceVehicle.
        EXPECT_TRUE(scenario.SetVehicle("BMW_M4"));
        EXPECT_EQ(scenario.Vehicle(), "BMW_M4");
        EXPECT_EQ(Profile().SelectedVehicleName(), "BMW_M4");
        // A refused name changes neither the current car nor the stored selection.
        EXPECT_FALSE(scenario.SetVehicle("../BMW_M4"));
        EXPECT_EQ(scenario.Vehicle(), "BMW_M4");

        EXPECT_TRUE(scenario.SetOpponentVehicle("Giulia"));
        EXPECT_EQ(scenario.OpponentVehicle(), "Giulia");
        EXPECT_FALSE(scenario.SetOpponentVehicle("Batmobile"));
        // The opponent's setter works differently from SetVehicle: on an unknown name it returns
        // false and the opponent becomes a fixed catalogue car, not the one chosen before.
        EXPECT_EQ(scenario.OpponentVehicle(), "bmw_1");
        // Choosing an opponent never wrote to the player's own selection.
        EXPECT_EQ(Profile().SelectedVehicleName(), "BMW_M4");
    }
}

TEST_F(GameScenarioTest, UseNitroIsMemoryOnly) {
    GameScenario& scenario = Start();
    EXPECT_FALSE(scenario.UseNitro());
    scenario.SetUseNitro(true);
    EXPECT_TRUE(scenario.UseNitro());
    // Init drops the career overrides but keeps this flag, so code that wants a race without nitro
    // has to clear it itself.
    scenario.Init();
    EXPECT_TRUE(scenario.UseNitro());  // the menu clears it, not Init
}

TEST_F(GameScenarioTest, LevelAndVehicleIndices) {
    GameScenario& scenario = Start();
    EXPECT_EQ(scenario.GetLevelList(), (std::vector<std::string>{"Highway", "Desert", "City"}));
    // The index is the position in the list above, and the match is exact: a night scene, another
    // letter case and an empty name give -1.
    const std::pair<const char*, int> levels[] = {{"Highway", 0},    {"Desert", 1},  {"City", 2},
                                                  {"CityNight", -1}, {"desert", -1}, {"", -1}};
    for (const auto& [name, index] : levels) EXPECT_EQ(scenario.GetLevelIndex(name), index) << name;

    // The garage position, not the persistent index.
    const std::pair<const char*, int> cars[] = {{"MiniCooper", 0},  {"VWAmarok", 4},
                                                {"bmw_1", 8},       {"Ferrari488", 20},
                                                {"ferrari488", -1}, {"", -1}};
    for (const auto& [name, index] : cars) EXPECT_EQ(scenario.GetVehicleIndex(name), index) << name;
    // The list itself, not a copy.
    EXPECT_EQ(&scenario.GetVehicleList(), &GameScenario::Instance().GetVehicleList());
}

TEST_F(GameScenarioTest, CareerPricesFollowTheFirstPlayedVersion) {
    struct Case {
        int storedFirstVersion;  // 0: a new profile, stamped 115 before the table is built
        int level1, level80;
    };
    // The boundary lies between 103 and 104: a player from 103 pays 200 for level 1, one from 104
    // pays 150. A new profile falls on the cheaper side because the start stamps it 115 first;
    // pricing before stamping would meet an empty version.
    for (const Case& c : {Case{103, 200, 50000}, Case{104, 150, 35000}, Case{0, 150, 35000}}) {
        SCOPED_TRACE(c.storedFirstVersion);
        SetUp();
        // Must come before Start, which builds the price table from this value.
        if (c.storedFirstVersion) Profile().SetFirstPlayedVersion(c.storedFirstVersion);
        GameScenario& scenario = Start();
        ASSERT_NE(scenario.FindCarrierInfo("LEVEL 1"), nullptr);
        EXPECT_EQ(scenario.FindCarrierInfo("LEVEL 1")->Price(), c.level1);
        EXPECT_EQ(scenario.FindCarrierInfo("LEVEL 80")->Price(), c.level80);
    }
}

TEST_F(GameScenarioTest, EnumeratorNamesAsSentToAnalytics) {
    // The text is spelled out here so that renaming an enumerator cannot silently change what is
    // sent.
    EXPECT_EQ(GameScenario::ToString(Mode::eCARRIER), "eCARRIER");
    EXPECT_EQ(GameScenario::ToString(Mode::eINFINITE), "eINFINITE");
    EXPECT_EQ(GameScenario::ToString(Mode::eTIME), "eTIME");
    EXPECT_EQ(GameScenario::ToString(Mode::eFREE), "eFREE");
    EXPECT_EQ(GameScenario::ToString(Mode::eMULTIPLAYER), "eMULTIPLAYER");
    EXPECT_EQ(GameScenario::ToString(Way::eONE_WAY), "eONE_WAY");
    EXPECT_EQ(GameScenario::ToString(Way::eTWO_WAY), "eTWO_WAY");
    EXPECT_EQ(GameScenario::ToString(TimeOfDay::eMORNING), "eMORNING");
    EXPECT_EQ(GameScenario::ToString(TimeOfDay::eEVENING), "eEVENING");
    EXPECT_EQ(GameScenario::ToString(TimeOfDay::eMIDNIGHT), "eMIDNIGHT");
    EXPECT_EQ(GameScenario::ToString(GameScenario::EMultiRaceType::eRANDOM), "eRANDOM");
    EXPECT_EQ(GameScenario::ToString(GameScenario::EMultiRaceType::eFRIEND), "eFRIEND");
    // A value with no enumerator comes out as its number, so the call still returns usable text.
    EXPECT_EQ(GameScenario::ToString(static_cast<Way>(0)), "0");
}

}  // namespace
}  // namespace vd
