#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "engine/math/Vector2.h"
#include "profile/CarCatalogue.h"
#include "profile/CareerTable.h"
#include "profile/CarrierInfo.h"
#include "profile/KnownNames.h"
#include "profile/PlayerData.h"
#include "profile/VehicleInfo.h"

namespace vd {
namespace {

// Starts from an empty store and empty car and career registries, and leaves the registries
// empty again for the tests that register their own few records.
class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::StartOnEmptyStore();
        ForgetRecords();
    }
    void TearDown() override { ForgetRecords(); }

    // What the next start of the game sees: the store stays, the records are made anew.
    static void ForgetRecords() {
        VehicleInfo::ClearRegistryForTesting();
        CarrierInfo::ClearRegistryForTesting();
    }
    static std::vector<std::string> BuildCatalogue() {
        std::vector<std::string> list{"left over"};
        CarCatalogue::Build(list);
        return list;
    }
    static CareerTable::LevelsByName BuildCareer(int firstPlayedVersion = 115) {
        PlayerData::Instance().SetFirstPlayedVersion(firstPlayedVersion);
        CareerTable::LevelsByName levels;
        CareerTable::Build(levels);
        return levels;
    }
};

struct ExpectedCar {
    const char* name;
    int persistentIndex;
    int price;
    int upgradeCost;
    engine::Vector2 body;
    engine::Vector2 rim;
};

// The garage, in order.
const ExpectedCar kExpectedCars[] = {
    {"MiniCooper", 0, 0, 50, {-210.0f, -18.42f}, {-41.0f, -134.5f}},
    {"FordFiesta", 1, 5000, 60, {-210.0f, -18.42f}, {-41.0f, -134.5f}},
    {"VWScirocco", 2, 18000, 200, {126.11f, 55.81f}, {-41.0f, -134.5f}},
    {"smart_fortwo", 3, 29000, 300, {-119.93f, 11.92f}, {-41.0f, -134.5f}},
    {"VWAmarok", 19, 31000, 300, {100.71f, 3.07f}, {-2.2f, -126.3f}},
    {"SeatLeonFR", 4, 55000, 600, {3.05f, -133.66f}, {-41.0f, -134.5f}},
    {"BMW_e39", 15, 64000, 600, {26.49f, -121.93f}, {7.857f, -128.761f}},
    {"ToyotaGT86", 12, 73000, 800, {207.39f, 0.24f}, {65.53f, -141.64f}},
    {"bmw_1", 5, 90000, 1000, {20.17f, -131.78f}, {-41.0f, -134.5f}},
    {"RangeRoverAuto", 20, 120000, 1200, {-199.1f, -38.1f}, {-41.1f, -136.5f}},
    {"AudiA4", 17, 150000, 2000, {98.09f, -26.81f}, {28.4f, -127.0f}},
    {"RenaultMeganeCoupe", 6, 155000, 2000, {-112.7f, -5.61f}, {-41.0f, -134.5f}},
    {"ChevroletCamaro", 7, 215000, 2500, {-210.0f, -36.6f}, {-41.0f, -134.5f}},
    {"MitsubishiLancerEvoX", 8, 240000, 3000, {-210.0f, -36.6f}, {-41.0f, -134.5f}},
    {"VWGolfR", 18, 275000, 3300, {-132.7f, -5.7f}, {-18.6f, -134.1f}},
    {"FordFocusRS", 9, 320000, 3500, {81.7f, -10.71f}, {-41.0f, -134.5f}},
    {"AudiTTRS", 13, 350000, 4000, {-141.07f, -5.17f}, {62.8f, -147.0f}},
    {"BMW_M4", 10, 500000, 6000, {89.32f, -4.76f}, {-41.0f, -134.5f}},
    {"Porche911", 11, 650000, 8000, {-178.95f, 12.15f}, {-41.0f, -134.5f}},
    {"Giulia", 14, 750000, 10000, {14.76f, -124.2f}, {-41.0f, -134.5f}},
    {"Ferrari488", 16, 1000000, 10000, {-210.0f, -36.6f}, {-41.0f, -134.5f}},
};

TEST_F(ContentTest, NewDeviceGetsEveryCarOfTheGarageTable) {
    const std::vector<std::string> list = BuildCatalogue();

    ASSERT_EQ(list.size(), std::size(kExpectedCars));
    ASSERT_EQ(CarCatalogue::Entries().size(), std::size(kExpectedCars));
    ASSERT_EQ(VehicleInfo::GetVehicleInfoList().size(), std::size(kExpectedCars));
    std::set<int> indices;
    for (std::size_t i = 0; i < std::size(kExpectedCars); ++i) {
        const ExpectedCar& car = kExpectedCars[i];
        SCOPED_TRACE(car.name);
        EXPECT_EQ(list[i], car.name);
        EXPECT_EQ(CarCatalogue::ListIndexOf(car.name), static_cast<int>(i));
        EXPECT_TRUE(IsKnownCarName(car.name));
        const VehicleInfo* info = VehicleInfo::FindVehicleInfo(car.name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(VehicleInfo::GetVehicleInfoList()[i], info);
        // Saved data is tied by the persistent index, not the garage place.
        EXPECT_EQ(info->GetKeys().sName, "asq32j" + std::to_string(car.persistentIndex));
        EXPECT_EQ(info->Name(), car.name);
        EXPECT_EQ(info->Price(), car.price);
        EXPECT_EQ(info->UpgradeCost(), car.upgradeCost);
        EXPECT_EQ(info->BodyColorThumbPos(), car.body);
        EXPECT_EQ(info->RimColorThumbPos(), car.rim);
        EXPECT_EQ(info->Owned(), i == 0);
        indices.insert(car.persistentIndex);
    }
    EXPECT_EQ(indices.size(), 21u);
    EXPECT_EQ(*indices.begin(), 0);
    EXPECT_EQ(*indices.rbegin(), 20);
    EXPECT_FALSE(CarCatalogue::IsKnownVehicle("Lada"));
    EXPECT_FALSE(CarCatalogue::IsKnownVehicle("minicooper"));
    EXPECT_EQ(CarCatalogue::ListIndexOf("Lada"), -1);
    EXPECT_FALSE(IsKnownCarName("Lada"));
}

TEST_F(ContentTest, LaterStartKeepsPlayerDataAndRestoresCatalogueFigures) {
    BuildCatalogue();
    VehicleInfo& scirocco = *VehicleInfo::FindVehicleInfo("VWScirocco");
    VehicleInfo& amarok = *VehicleInfo::FindVehicleInfo("VWAmarok");
    // The player moved the body handle of one car; the other car's rim handle alone was
    // overwritten (an import), which does not count as placed.
    scirocco.SetBodyColorThumbPos({5.0f, 6.0f});
    scirocco.SetRimColorThumbPos({-1000.0f, -1000.0f});
    amarok.SetBodyColorThumbPos({-1000.0f, -1000.0f});
    amarok.SetRimColorThumbPos({7.0f, 8.0f});
    // Figures from an older version, and the first car given away.
    scirocco.SetPrice(1);
    scirocco.SetUpgradeCost(2);
    scirocco.SetOwned(true);
    VehicleInfo::FindVehicleInfo("MiniCooper")->SetOwned(false);

    ForgetRecords();
    BuildCatalogue();
    const VehicleInfo& sciroccoAgain = *VehicleInfo::FindVehicleInfo("VWScirocco");
    const VehicleInfo& amarokAgain = *VehicleInfo::FindVehicleInfo("VWAmarok");
    EXPECT_EQ(sciroccoAgain.BodyColorThumbPos(), engine::Vector2(5.0f, 6.0f));
    EXPECT_EQ(sciroccoAgain.RimColorThumbPos(), engine::Vector2(-1000.0f, -1000.0f));
    EXPECT_EQ(amarokAgain.BodyColorThumbPos(), engine::Vector2(100.71f, 3.07f));
    EXPECT_EQ(amarokAgain.RimColorThumbPos(), engine::Vector2(-2.2f, -126.3f));
    EXPECT_EQ(sciroccoAgain.Price(), 18000);
    EXPECT_EQ(sciroccoAgain.UpgradeCost(), 200);
    EXPECT_TRUE(sciroccoAgain.Owned());
    EXPECT_TRUE(VehicleInfo::FindVehicleInfo("MiniCooper")->Owned());
    EXPECT_EQ(VehicleInfo::GetOwnedVehicleCount(), 2);
}

TEST_F(ContentTest, CatalogueBuiltTwiceInOneProcessKeepsItsRecords) {
    const std::vector<std::string> first = BuildCatalogue();
    const VehicleInfo* giulia = VehicleInfo::FindVehicleInfo("Giulia");
    const std::vector<std::string> second = BuildCatalogue();
    EXPECT_EQ(first, second);
    EXPECT_EQ(VehicleInfo::FindVehicleInfo("Giulia"), giulia);
    EXPECT_EQ(VehicleInfo::GetVehicleInfoList().size(), 21u);
}

struct ExpectedLevel {
    int level;
    const char* type;
    int time, count, distance;
    const char* map;
    const char* timeOfDay;
    const char* way;
    int persistentIndex, priceBefore104, priceFrom104, bonus, bonusTime, rating;
};

// clang-format off
const ExpectedLevel kExpectedLevels[] = {
    {1, "checkpoint", 35, 2, 1200, "City", "morning", "one-way", 0, 200, 150, 1, 10, 90},
    {2, "checkpoint", 30, 2, 1200, "Desert", "evening", "one-way", 1, 200, 150, 1, 10, 90},
    {3, "checkpoint", 25, 2, 1200, "Highway", "morning", "two-way", 2, 200, 150, 1, 10, 90},
    {4, "points", 75, 5000, 4000, "City", "midnight", "two-way", 50, 300, 200, 1, 10, 100},
    {5, "checkpoint", 25, 3, 1200, "City", "midnight", "one-way", 3, 300, 200, 1, 10, 110},
    {6, "time", 110, 1, 4000, "Highway", "morning", "one-way", 4, 300, 200, 1, 10, 110},
    {7, "points", 75, 10000, 4000, "Desert", "morning", "two-way", 51, 400, 250, 1, 10, 120},
    {8, "overtake", 50, 10, 4000, "Highway", "evening", "one-way", 5, 400, 250, 1, 10, 130},
    {9, "checkpoint", 22, 3, 1200, "City", "midnight", "one-way", 52, 400, 250, 1, 10, 140},
    {10, "time", 105, 1, 4000, "Desert", "morning", "two-way", 6, 500, 300, 1, 10, 145},
    {11, "time", 100, 1, 4000, "City", "evening", "two-way", 7, 500, 300, 1, 10, 150},
    {12, "overtake", 50, 15, 5000, "Highway", "morning", "one-way", 8, 500, 300, 1, 10, 155},
    {13, "overtake", 60, 20, 5000, "Desert", "morning", "one-way", 9, 750, 400, 1, 10, 160},
    {14, "checkpoint", 29, 3, 1600, "Highway", "evening", "two-way", 53, 750, 400, 1, 10, 163},
    {15, "points", 75, 16000, 4000, "Highway", "midnight", "two-way", 54, 750, 400, 1, 10, 165},
    {16, "time", 115, 1, 5000, "Desert", "midnight", "one-way", 10, 1000, 600, 1, 10, 175},
    {17, "time", 110, 1, 5000, "City", "morning", "two-way", 11, 1000, 600, 1, 10, 180},
    {18, "points", 90, 24000, 4000, "Highway", "evening", "two-way", 55, 1000, 600, 1, 10, 185},
    {19, "overtake", 95, 30, 5000, "Desert", "morning", "one-way", 12, 1250, 800, 1, 10, 190},
    {20, "points", 90, 26000, 4000, "Highway", "morning", "two-way", 56, 1250, 800, 1, 10, 195},
    {21, "time", 125, 1, 6000, "Desert", "midnight", "two-way", 13, 1250, 800, 2, 10, 200},
    {22, "checkpoint", 28, 3, 1600, "Highway", "evening", "two-way", 14, 1500, 1000, 2, 10, 205},
    {23, "points", 90, 28000, 4000, "City", "morning", "two-way", 57, 1500, 1000, 2, 10, 210},
    {24, "checkpoint", 27, 3, 1600, "City", "midnight", "one-way", 15, 1500, 1000, 2, 10, 213},
    {25, "overtake", 90, 30, 2400, "City", "evening", "one-way", 16, 1750, 1250, 2, 10, 216},
    {26, "checkpoint", 38, 3, 2400, "City", "morning", "one-way", 17, 1750, 1250, 2, 10, 220},
    {27, "checkpoint", 37, 3, 2400, "Desert", "evening", "two-way", 18, 1750, 1250, 2, 10, 223},
    {28, "points", 90, 31000, 4000, "Highway", "midnight", "two-way", 58, 2000, 1500, 2, 10, 226},
    {29, "time", 100, 1, 5000, "Highway", "morning", "one-way", 19, 2000, 1500, 2, 10, 230},
    {30, "time", 130, 1, 7000, "Highway", "morning", "two-way", 20, 2000, 1500, 2, 10, 233},
    {31, "time", 95, 1, 5000, "City", "morning", "two-way", 21, 2500, 1750, 2, 10, 236},
    {32, "time", 125, 1, 7000, "City", "midnight", "two-way", 22, 2500, 1750, 2, 10, 240},
    {33, "points", 95, 38000, 4000, "Desert", "morning", "two-way", 59, 2500, 1750, 2, 10, 243},
    {34, "points", 100, 42000, 4000, "Highway", "midnight", "two-way", 60, 3000, 2250, 2, 10, 246},
    {35, "overtake", 115, 40, 1, "Desert", "morning", "one-way", 23, 3000, 2250, 2, 10, 250},
    {36, "overtake", 125, 45, 2400, "Highway", "morning", "one-way", 24, 3000, 2250, 2, 10, 253},
    {37, "checkpoint", 35, 4, 2400, "Desert", "evening", "two-way", 25, 4000, 2500, 3, 12, 256},
    {38, "points", 100, 44000, 4000, "City", "midnight", "two-way", 61, 4000, 2500, 3, 12, 260},
    {39, "overtake", 130, 50, 1, "Highway", "morning", "one-way", 26, 4000, 2500, 3, 12, 263},
    {40, "points", 100, 46000, 4000, "City", "midnight", "two-way", 62, 5000, 3000, 3, 12, 266},
    {41, "overtake", 125, 50, 1, "Desert", "morning", "one-way", 27, 5000, 3000, 3, 12, 270},
    {42, "checkpoint", 34, 4, 2400, "Highway", "midnight", "two-way", 28, 5000, 3000, 3, 12, 273},
    {43, "points", 100, 48000, 4000, "City", "midnight", "two-way", 63, 6000, 4000, 3, 12, 276},
    {44, "checkpoint", 33, 4, 2400, "City", "evening", "two-way", 29, 6000, 4000, 3, 12, 280},
    {45, "points", 110, 56000, 4000, "Highway", "morning", "two-way", 64, 6000, 4000, 3, 12, 283},
    {46, "checkpoint", 32, 4, 2400, "Desert", "midnight", "two-way", 30, 8000, 5000, 3, 12, 286},
    {47, "time", 90, 1, 5000, "Highway", "evening", "two-way", 31, 8000, 5000, 3, 12, 290},
    {48, "overtake", 190, 80, 1, "Highway", "morning", "one-way", 32, 8000, 5000, 4, 14, 293},
    {49, "points", 110, 58000, 4000, "Desert", "midnight", "two-way", 65, 10000, 6000, 4, 14, 296},
    {50, "overtake", 200, 85, 1, "City", "morning", "one-way", 33, 10000, 6000, 4, 14, 300},
    {51, "overtake", 210, 90, 1, "Highway", "morning", "one-way", 66, 10000, 6000, 4, 14, 303},
    {52, "points", 110, 62000, 4000, "City", "midnight", "two-way", 67, 12500, 8000, 4, 14, 306},
    {53, "time", 135, 1, 8000, "Desert", "evening", "two-way", 34, 12500, 8000, 4, 14, 310},
    {54, "overtake", 205, 90, 1, "City", "morning", "one-way", 68, 12500, 8000, 4, 14, 313},
    {55, "points", 110, 66000, 4000, "City", "morning", "two-way", 69, 15000, 10000, 4, 14, 316},
    {56, "checkpoint", 31, 4, 2400, "City", "evening", "two-way", 35, 15000, 10000, 4, 14, 320},
    {57, "points", 110, 68000, 4000, "Highway", "midnight", "two-way", 70, 15000, 10000,
     4, 14, 323},
    {58, "overtake", 200, 90, 1, "City", "morning", "one-way", 71, 17500, 12500, 4, 14, 326},
    {59, "time", 130, 1, 8000, "Desert", "morning", "one-way", 36, 17500, 12500, 5, 16, 330},
    {60, "points", 120, 78000, 4000, "City", "evening", "two-way", 72, 17500, 12500, 5, 16, 333},
    {61, "checkpoint", 30, 4, 2400, "Highway", "morning", "one-way", 37, 20000, 15000, 5, 16, 336},
    {62, "overtake", 195, 90, 1, "Highway", "morning", "one-way", 38, 20000, 15000, 5, 16, 340},
    {63, "overtake", 215, 100, 1, "Highway", "midnight", "one-way", 73, 20000, 15000, 5, 16, 343},
    {64, "points", 120, 84000, 4000, "City", "evening", "two-way", 74, 25000, 17500, 5, 16, 346},
    {65, "time", 115, 1, 7000, "Desert", "evening", "two-way", 39, 25000, 17500, 5, 16, 350},
    {66, "checkpoint", 29, 4, 2400, "Highway", "morning", "one-way", 75, 25000, 17500, 5, 16, 353},
    {67, "time", 150, 1, 10000, "Desert", "morning", "two-way", 40, 30000, 20000, 5, 16, 356},
    {68, "time", 145, 1, 10000, "City", "evening", "one-way", 41, 30000, 20000, 5, 16, 360},
    {69, "points", 120, 88000, 4000, "City", "evening", "two-way", 76, 30000, 20000, 5, 16, 363},
    {70, "overtake", 210, 100, 1, "Highway", "midnight", "one-way", 42, 35000, 22500, 5, 16, 366},
    {71, "overtake", 230, 110, 1, "City", "midnight", "one-way", 43, 35000, 22500, 6, 18, 370},
    {72, "checkpoint", 37, 4, 3200, "Desert", "evening", "two-way", 44, 35000, 22500, 6, 18, 373},
    {73, "checkpoint", 36, 4, 3200, "Desert", "midnight", "one-way", 45, 40000, 25000, 6, 18, 376},
    {74, "checkpoint", 35, 4, 3200, "Highway", "morning", "two-way", 46, 40000, 25000, 6, 18, 380},
    {75, "points", 130, 108000, 4000, "City", "evening", "two-way", 77, 40000, 25000, 6, 18, 383},
    {76, "points", 130, 110000, 4000, "City", "evening", "two-way", 78, 45000, 30000, 6, 18, 386},
    {77, "overtake", 245, 120, 1, "Highway", "morning", "one-way", 47, 45000, 30000, 6, 18, 390},
    {78, "overtake", 260, 130, 1, "City", "morning", "one-way", 48, 45000, 30000, 6, 18, 393},
    {79, "points", 130, 114000, 4000, "City", "evening", "two-way", 79, 50000, 35000, 6, 18, 396},
    {80, "time", 195, 1, 15000, "City", "midnight", "two-way", 49, 50000, 35000, 6, 18, 400},
};
// clang-format on

CarrierInfo::ECarrierInfoType TypeNamed(std::string_view type) {
    using T = CarrierInfo::ECarrierInfoType;
    if (type == "checkpoint") return T::eCheckPoint;
    if (type == "time") return T::eTime;
    if (type == "overtake") return T::eOvertake;
    return T::ePointBased;
}

int TimeOfDayNamed(std::string_view name) {
    return name == "morning" ? 1 : name == "evening" ? 2 : 3;
}

TEST_F(ContentTest, CareerMatchesTheLevelTableRowForRow) {
    for (const int firstPlayed : {103, 115}) {
        SCOPED_TRACE(firstPlayed);
        ForgetRecords();
        const CareerTable::LevelsByName levels = BuildCareer(firstPlayed);
        ASSERT_EQ(levels.size(), std::size(kExpectedLevels));
        ASSERT_EQ(CarrierInfo::InfoCount(), 80);
        ASSERT_EQ(CareerTable::Rows().size(), 80u);
        std::set<int> indices;
        for (const ExpectedLevel& e : kExpectedLevels) {
            const std::string name = "LEVEL " + std::to_string(e.level);
            SCOPED_TRACE(name);
            const CarrierInfo* level = CarrierInfo::FindCarrierInfo(name);
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(levels.at(name), level);
            EXPECT_EQ(CarrierInfo::GetCarrierInfoByIndex(e.level), level);
            EXPECT_EQ(CarrierInfo::GetCarrierInfoList()[e.level - 1], level);
            EXPECT_EQ(level->Name(), name);
            EXPECT_EQ(level->Index(), e.level);
            EXPECT_EQ(level->GetKeys().sName, "5w47xqjm" + std::to_string(e.persistentIndex));
            EXPECT_EQ(level->Type(), TypeNamed(e.type));
            EXPECT_EQ(level->Time(), e.time);
            EXPECT_EQ(level->Count(), e.count);
            EXPECT_EQ(level->Distance(), e.distance);
            EXPECT_EQ(level->LevelType(), e.map);
            EXPECT_EQ(level->TimeOfDayType(), TimeOfDayNamed(e.timeOfDay));
            EXPECT_EQ(level->WayType(), std::string_view(e.way) == "one-way" ? 1 : 2);
            EXPECT_EQ(level->Price(), firstPlayed < 104 ? e.priceBefore104 : e.priceFrom104);
            EXPECT_EQ(level->Bonus(), e.bonus);
            EXPECT_EQ(level->BonusTime(), e.bonusTime);
            EXPECT_EQ(level->PerformanceRating(), e.rating);
            indices.insert(e.persistentIndex);
        }
        EXPECT_EQ(indices.size(), 80u);
        EXPECT_EQ(*indices.rbegin(), 79);
    }
}

TEST_F(ContentTest, RewardsRiseInTheirSteps) {
    // Bonus and bonus time by level range, and a rating that never falls from 90 to 400.
    struct Step {
        int first, last, bonus, bonusTime;
    };
    const Step steps[] = {{1, 20, 1, 10},  {21, 36, 2, 10}, {37, 47, 3, 12},
                          {48, 58, 4, 14}, {59, 70, 5, 16}, {71, 80, 6, 18}};
    int rating = 0;
    for (const Step& step : steps) {
        for (int n = step.first; n <= step.last; ++n) {
            const CareerLevelRow* row = CareerTable::FindRow(n);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->bonus, step.bonus) << n;
            EXPECT_EQ(row->bonusTime, step.bonusTime) << n;
            EXPECT_GE(row->performanceRating, rating) << n;
            EXPECT_LE(row->priceFrom104, row->priceBefore104) << n;
            rating = row->performanceRating;
        }
    }
    EXPECT_EQ(CareerTable::FindRow(1)->performanceRating, 90);
    EXPECT_EQ(rating, 400);
}

TEST_F(ContentTest, LevelsAreChainedInOrder) {
    BuildCareer();
    const CarrierInfo* first = CarrierInfo::FindCarrierInfo("LEVEL 1");
    const CarrierInfo* last = CarrierInfo::FindCarrierInfo("LEVEL 80");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(first->Prev(), nullptr);
    EXPECT_EQ(last->Next(), nullptr);
    EXPECT_EQ(CarrierInfo::FindCarrierInfo("LEVEL 79")->Next(), last);
    EXPECT_EQ(last->Prev(), CarrierInfo::FindCarrierInfo("LEVEL 79"));

    int steps = 0;
    const CarrierInfo* level = first;
    for (; level->Next(); level = level->Next(), ++steps) {
        EXPECT_EQ(level->Next()->Index(), level->Index() + 1);
        EXPECT_EQ(level->Next()->Prev(), level);
    }
    EXPECT_EQ(level, last);
    EXPECT_EQ(steps, 79);

    // A second build in the same process keeps one chain.
    CareerTable::LevelsByName again;
    CareerTable::Build(again);
    EXPECT_EQ(CarrierInfo::InfoCount(), 80);
    EXPECT_EQ(first->Next(), CarrierInfo::FindCarrierInfo("LEVEL 2"));
    EXPECT_EQ(first->Prev(), nullptr);
}

TEST_F(ContentTest, LevelNamesAndNumbers) {
    const std::pair<const char*, int> names[] = {
        {"LEVEL 1", 1},  {"LEVEL 12", 12},         {"LEVEL 80", 80}, {"LEVEL 0", 0},
        {"LEVEL 81", 0}, {"LEVEL 012", 0},         {"LEVEL -1", 0},  {"LEVEL +1", 0},
        {"level 1", 0},  {"LEVEL 1 ", 0},          {"LEVEL ", 0},    {"LEVEL1", 0},
        {"", 0},         {"LEVEL 99999999999", 0},
    };
    for (const auto& [name, number] : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CareerTable::LevelNumberOf(name), number);
        EXPECT_EQ(CareerTable::IsKnownStage(name), number != 0);
        EXPECT_EQ(CareerTable::FindRow(name), CareerTable::FindRow(number));
    }
    EXPECT_EQ(CareerTable::LevelName(37), "LEVEL 37");
    EXPECT_EQ(CareerTable::FindRow(0), nullptr);
    EXPECT_EQ(CareerTable::FindRow(81), nullptr);
    EXPECT_EQ(CareerTable::FindRow(35)->distance, 1);

    // The table answers before any record is built: start-up order changes nothing.
    EXPECT_TRUE(IsKnownCareerStage("LEVEL 12"));
    BuildCareer();
    EXPECT_TRUE(IsKnownCareerStage("LEVEL 12"));
    EXPECT_FALSE(IsKnownCareerStage("LEVEL 81"));
}

TEST_F(ContentTest, StoredProgressFindsItsLevelAfterEveryStart) {
    BuildCareer();
    CarrierInfo& level12 = *CarrierInfo::FindCarrierInfo("LEVEL 12");
    level12.SetDone(true);
    level12.SetScore(4321);
    level12.SetCurrent(true);
    PlayerData::Instance().SetCurrentCarrierStage("LEVEL 12");

    ForgetRecords();
    BuildCareer();
    const std::string current = PlayerData::Instance().CurrentCarrierStage();
    EXPECT_EQ(current, "LEVEL 12");
    const CarrierInfo* found = CarrierInfo::FindCarrierInfo(current);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Index(), 12);
    EXPECT_TRUE(found->Done());
    EXPECT_TRUE(found->Current());
    EXPECT_EQ(found->Score(), 4321);
    // Its neighbours share none of it.
    EXPECT_FALSE(CarrierInfo::FindCarrierInfo("LEVEL 11")->Done());
    EXPECT_EQ(CarrierInfo::FindCarrierInfo("LEVEL 13")->Score(), -1);
}

}  // namespace
}  // namespace vd
