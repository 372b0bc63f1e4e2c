/*
 * Checks the goal and reward texts that GetCarrierModeStrings builds for career levels across
 * languages, units and display cultures, and FormatGoalDistance on its own. The level registry,
 * the profile and the display culture are shared by the whole process, so the fixture sets them up
 * afresh before each test. The level tests look a level up by number, fill a Lines through one of
 * the two overloads and compare it with literal text.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProfileFixture.h"
#include "core/text/DisplayCulture.h"
#include "profile/CareerTable.h"
#include "profile/CarrierInfo.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "profile/VehicleInfo.h"

namespace vd {
namespace {

// In the order of the function's out parameters. All five are strings, so two swapped arguments
// would still compile.
struct Lines {
    std::string raceInfo, priceText, price, bonusText, bonus;
};

class CarrierModeStringsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::StartOnEmptyStore();
        DisplayCulture::Set("en-US");
        // Both registries are emptied before Build, so that entries left by an earlier test do not
        // mix with the new ones.
        VehicleInfo::ClearRegistryForTesting();
        CarrierInfo::ClearRegistryForTesting();
        PlayerData::Instance().SetFirstPlayedVersion(115);
        CareerTable::LevelsByName levels;
        // The map is only a local here. The tests reach the levels through GetCarrierInfoByIndex
        // and dereference the result unchecked, so the table must be built first.
        CareerTable::Build(levels);
    }
    void TearDown() override {
        // Some tests switch to a German or French culture, which would otherwise carry over into
        // later tests.
        DisplayCulture::Reset();
        CarrierInfo::ClearRegistryForTesting();
    }

    // Through the profile's language and unit setting, as the level list and the race call it.
    static Lines For(int levelNumber, int language, int units) {
        // EXPECT, because a failing ASSERT returns without a value and so does not compile in a
        // function that returns Lines.
        EXPECT_TRUE(PlayerData::Instance().SetLanguage(language));
        EXPECT_TRUE(PlayerData::Instance().SetUnits(units));
        // Filled beforehand, so a line the call forgets to write shows up as "stale" instead of
        // passing for an empty one.
        Lines lines{"stale", "stale", "stale", "stale", "stale"};
        Config::GameUtils::GetCarrierModeStrings(*CarrierInfo::GetCarrierInfoByIndex(levelNumber),
                                                 lines.raceInfo, lines.priceText, lines.price,
                                                 lines.bonusText, lines.bonus);
        return lines;
    }
    // A language the profile cannot hold.
    static Lines ForLanguage(int levelNumber, int language) {
        // Language and units go in as arguments and the profile is not written, which lets a test
        // try numbers such as -1.
        Lines lines{"stale", "stale", "stale", "stale", "stale"};
        Config::GameUtils::GetCarrierModeStrings(*CarrierInfo::GetCarrierInfoByIndex(levelNumber),
                                                 language, 0, lines.raceInfo, lines.priceText,
                                                 lines.price, lines.bonusText, lines.bonus);
        return lines;
    }
};

TEST_F(CarrierModeStringsTest, GoalLinesByTypeLanguageAndUnit) {
    struct Case {
        int level, language, units;
        const char* raceInfo;
    };
    // Unit 1 shows miles at a rounded rate: 15 km reads 9.4, which fits 15 * 0.625 = 9.375, while
    // 0.6214 would give 9.3.
    const Case cases[] = {
        // English
        {1, 0, 0, "REACH CHECKPOINTS IN TIME"},
        {6, 0, 0, "DRIVE 4 KM IN 110 SEC."},
        {6, 0, 1, "DRIVE 2.5 MIL IN 110 SEC."},
        {80, 0, 0, "DRIVE 15 KM IN 195 SEC."},
        {80, 0, 1, "DRIVE 9.4 MIL IN 195 SEC."},
        {8, 0, 0, "OVERTAKE 10 VEHICLES IN 50 SEC."},
        {35, 0, 1, "OVERTAKE 40 VEHICLES IN 115 SEC."},  // its distance 1 is not shown
        {4, 0, 0, "MAKE 5000 POINTS IN 75 SEC."},
        // German
        {1, 2, 0, "ERREICHE DIE KONTROLLPUNKTE RECHTZEITIG"},
        {6, 2, 1, "FAHRT 2.5 MIL IN 110 SEK."},
        {8, 2, 0, "10 FAHRZEUGE IN 50 SEK. ÜBERHOLT"},
        {4, 2, 0, "MACHE 5000 PUNKTE IN 75 SEK."},
        // Turkish puts the time first
        {6, 1, 0, "110 SANİYEDE 4 KM SÜR"},
        {35, 1, 0, "115 SANİYEDE 40 ARACI SOLLA"},
    };
    for (const Case& c : cases) {
        // Also labels failures raised inside For, whose own line would not tell which case was
        // running.
        SCOPED_TRACE(::testing::Message()
                     << "level " << c.level << " language " << c.language << " units " << c.units);
        EXPECT_EQ(For(c.level, c.language, c.units).raceInfo, c.raceInfo);
    }
}

// Prices are plain digits without grouping (35000), and the seconds to beat stand in the bonus
// text, apart from the bonus itself.
TEST_F(CarrierModeStringsTest, RewardLines) {
    const Lines english = For(37, 0, 0);
    EXPECT_EQ(english.priceText, "-FINISH LEVEL");
    EXPECT_EQ(english.price, "2500");
    EXPECT_EQ(english.bonusText, "-FINISH 12 SEC. EARLY");
    EXPECT_EQ(english.bonus, "3");

    const Lines turkish = For(80, 1, 0);
    EXPECT_EQ(turkish.priceText, "-BÖLÜMÜ BİTİR");
    EXPECT_EQ(turkish.price, "35000");
    EXPECT_EQ(turkish.bonusText, "-18 SN. ERKEN BİTİR");
    EXPECT_EQ(turkish.bonus, "6");

    // Prices and bonuses are figures: shown whatever the language.
    for (const int language : {-1, 8}) {
        SCOPED_TRACE(language);
        const Lines unknown = ForLanguage(6, language);
        EXPECT_EQ(unknown.raceInfo, "");
        EXPECT_EQ(unknown.priceText, "");
        EXPECT_EQ(unknown.bonusText, "");
        EXPECT_EQ(unknown.price, "200");
        EXPECT_EQ(unknown.bonus, "1");
    }
}

// The decimal sign comes from the culture and the words from the language, so English text can
// carry "2,5".
TEST_F(CarrierModeStringsTest, DistanceFollowsTheDisplayCulture) {
    DisplayCulture::Set("de-DE");
    EXPECT_EQ(For(6, 0, 1).raceInfo, "DRIVE 2,5 MIL IN 110 SEC.");
    EXPECT_EQ(For(6, 2, 0).raceInfo, "FAHRT 4 KM IN 110 SEK.");
}

TEST_F(CarrierModeStringsTest, GoalDistanceShowsOptionalDigitsOnly) {
    const std::pair<float, const char*> cases[] = {
        {1.2f, "1.2"},   {4.0f, "4"},      {0.5f, ".5"}, {2.5f, "2.5"}, {9.375f, "9.4"},
        {15.0f, "15"},   {12.25f, "12.3"}, {0.04f, ""},  {0.0f, ""},    {-0.5f, "-.5"},
        {120.0f, "120"}, {10.04f, "10"},   {0.96f, "1"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Config::GameUtils::FormatGoalDistance(value), text) << value;
    DisplayCulture::Set("fr-FR");
    EXPECT_EQ(Config::GameUtils::FormatGoalDistance(0.5f), ",5");
    EXPECT_EQ(Config::GameUtils::FormatGoalDistance(1.25f), "1,3");
}

// The level is changed in place in the registry, and the next SetUp rebuilds it. The reward text
// does not depend on the goal type, so it is still filled in.
TEST_F(CarrierModeStringsTest, UnknownGoalTypeLeavesTheGoalLineEmpty) {
    CarrierInfo* level = CarrierInfo::GetCarrierInfoByIndex(6);
    level->SetType(static_cast<CarrierInfo::ECarrierInfoType>(7));
    Lines lines{"stale", "", "", "", ""};
    Config::GameUtils::GetCarrierModeStrings(*level, 0, 0, lines.raceInfo, lines.priceText,
                                             lines.price, lines.bonusText, lines.bonus);
    EXPECT_EQ(lines.raceInfo, "");
    EXPECT_EQ(lines.priceText, "-FINISH LEVEL");
}

}  // namespace
}  // namespace vd
