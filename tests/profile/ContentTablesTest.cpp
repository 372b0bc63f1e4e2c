#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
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

// A few rows of the garage: its ends, a car whose saved index is far from its place, and the
// odd colour-picker positions. The rest is held by the invariants below.
const std::pair<int, ExpectedCar> kPinnedCars[] = {
    {0, {"MiniCooper", 0, 0, 50, {-210.0f, -18.42f}, {-41.0f, -134.5f}}},
    {4, {"VWAmarok", 19, 31000, 300, {100.71f, 3.07f}, {-2.2f, -126.3f}}},
    {6, {"BMW_e39", 15, 64000, 600, {26.49f, -121.93f}, {7.857f, -128.761f}}},
    {9, {"RangeRoverAuto", 20, 120000, 1200, {-199.1f, -38.1f}, {-41.1f, -136.5f}}},
    {20, {"Ferrari488", 16, 1000000, 10000, {-210.0f, -36.6f}, {-41.0f, -134.5f}}},
};

// The number a record appends to its preference keys, read back from its name key.
int PersistentIndexOf(const std::string& nameKey, std::string_view prefix) {
    EXPECT_EQ(nameKey.rfind(prefix, 0), 0u) << nameKey;
    return std::stoi(nameKey.substr(prefix.size()));
}

TEST_F(ContentTest, NewDeviceGetsEveryCarOfTheGarageTable) {
    const std::vector<std::string> list = BuildCatalogue();

    // Invariants over the whole garage: 21 cars, each with its own record, saved under an index
    // 0 to 20 used once; the first car is free and owned, prices rise along the garage and the
    // upgrade cost never falls; every record starts with its default picker positions.
    ASSERT_EQ(list.size(), 21u);
    ASSERT_EQ(CarCatalogue::Entries().size(), 21u);
    ASSERT_EQ(VehicleInfo::GetVehicleInfoList().size(), 21u);
    std::set<int> indices;
    std::set<std::string> names;
    int lastPrice = -1;
    int lastUpgradeCost = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& name = list[i];
        SCOPED_TRACE(name);
        names.insert(name);
        EXPECT_EQ(CarCatalogue::ListIndexOf(name), static_cast<int>(i));
        EXPECT_TRUE(CarCatalogue::IsKnownVehicle(name));
        EXPECT_TRUE(IsKnownCarName(name));
        const VehicleInfo* info = VehicleInfo::FindVehicleInfo(name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(VehicleInfo::GetVehicleInfoList()[i], info);
        EXPECT_EQ(info->Name(), name);
        indices.insert(PersistentIndexOf(info->GetKeys().sName, "asq32j"));
        EXPECT_GT(info->Price(), lastPrice);
        EXPECT_GE(info->UpgradeCost(), lastUpgradeCost);
        lastPrice = info->Price();
        lastUpgradeCost = info->UpgradeCost();
        EXPECT_NE(info->BodyColorThumbPos(), engine::Vector2(-1000.0f, -1000.0f));
        EXPECT_NE(info->RimColorThumbPos(), engine::Vector2(-1000.0f, -1000.0f));
        EXPECT_EQ(info->Owned(), i == 0);
    }
    EXPECT_EQ(names.size(), 21u);
    EXPECT_EQ(indices.size(), 21u);
    EXPECT_EQ(*indices.begin(), 0);
    EXPECT_EQ(*indices.rbegin(), 20);
    EXPECT_EQ(VehicleInfo::FindVehicleInfo(list.front())->Price(), 0);

    for (const auto& [place, car] : kPinnedCars) {
        SCOPED_TRACE(car.name);
        EXPECT_EQ(list[static_cast<std::size_t>(place)], car.name);
        EXPECT_EQ(CarCatalogue::ListIndexOf(car.name), place);  // the place, not the saved index
        const VehicleInfo* info = VehicleInfo::FindVehicleInfo(car.name);
        ASSERT_NE(info, nullptr);
        // Saved data is tied by the persistent index, not the garage place.
        EXPECT_EQ(info->GetKeys().sName, "asq32j" + std::to_string(car.persistentIndex));
        EXPECT_EQ(info->Price(), car.price);
        EXPECT_EQ(info->UpgradeCost(), car.upgradeCost);
        EXPECT_EQ(info->BodyColorThumbPos(), car.body);
        EXPECT_EQ(info->RimColorThumbPos(), car.rim);
    }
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

// A few rows of the career: its ends, one level of each goal, and the overtake level whose
// distance is 1. The rest is held by the invariants below.
// clang-format off
const ExpectedLevel kPinnedLevels[] = {
    {1, "checkpoint", 35, 2, 1200, "City", "morning", "one-way", 0, 200, 150, 1, 10, 90},
    {4, "points", 75, 5000, 4000, "City", "midnight", "two-way", 50, 300, 200, 1, 10, 100},
    {6, "time", 110, 1, 4000, "Highway", "morning", "one-way", 4, 300, 200, 1, 10, 110},
    {12, "overtake", 50, 15, 5000, "Highway", "morning", "one-way", 8, 500, 300, 1, 10, 155},
    {35, "overtake", 115, 40, 1, "Desert", "morning", "one-way", 23, 3000, 2250, 2, 10, 250},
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

TEST_F(ContentTest, CareerHoldsEightyWellFormedLevelsAndItsPinnedRows) {
    for (const int firstPlayed : {103, 115}) {
        SCOPED_TRACE(firstPlayed);
        ForgetRecords();
        const CareerTable::LevelsByName levels = BuildCareer(firstPlayed);
        ASSERT_EQ(levels.size(), 80u);
        ASSERT_EQ(CarrierInfo::InfoCount(), 80);
        ASSERT_EQ(CareerTable::Rows().size(), 80u);

        // Invariants over every level: named and numbered 1 to 80 in list order, saved under an
        // index 0 to 79 used once, a known scene, time of day and way, a goal with a positive
        // time and count (1 for a distance level), and a price that took the profile's side.
        std::set<int> indices;
        for (int n = 1; n <= 80; ++n) {
            const std::string name = "LEVEL " + std::to_string(n);
            SCOPED_TRACE(name);
            const CarrierInfo* level = CarrierInfo::FindCarrierInfo(name);
            ASSERT_NE(level, nullptr);
            const CareerLevelRow* row = CareerTable::FindRow(n);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(levels.at(name), level);
            EXPECT_EQ(CarrierInfo::GetCarrierInfoByIndex(n), level);
            EXPECT_EQ(CarrierInfo::GetCarrierInfoList()[static_cast<std::size_t>(n - 1)], level);
            EXPECT_EQ(level->Name(), name);
            EXPECT_EQ(level->Index(), n);
            indices.insert(PersistentIndexOf(level->GetKeys().sName, "5w47xqjm"));
            const std::string_view map = level->LevelType();
            EXPECT_TRUE(map == "City" || map == "Desert" || map == "Highway") << map;
            EXPECT_GE(level->TimeOfDayType(), 1);
            EXPECT_LE(level->TimeOfDayType(), 3);
            EXPECT_TRUE(level->WayType() == 1 || level->WayType() == 2);
            EXPECT_GT(level->Time(), 0);
            EXPECT_GT(level->Count(), 0);
            EXPECT_GT(level->Distance(), 0);
            if (level->Type() == CarrierInfo::ECarrierInfoType::eTime) {
                EXPECT_EQ(level->Count(), 1);
            }
            EXPECT_GT(level->Price(), 0);
            EXPECT_EQ(level->Price(), firstPlayed < 104 ? row->priceBefore104 : row->priceFrom104);
        }
        EXPECT_EQ(indices.size(), 80u);
        EXPECT_EQ(*indices.begin(), 0);
        EXPECT_EQ(*indices.rbegin(), 79);

        for (const ExpectedLevel& e : kPinnedLevels) {
            const std::string name = "LEVEL " + std::to_string(e.level);
            SCOPED_TRACE(name);
            const CarrierInfo* level = CarrierInfo::FindCarrierInfo(name);
            ASSERT_NE(level, nullptr);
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
        }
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
