/*
 * Tests the career list on plain objects, without its layout file: it builds one tile per level
 * and reads back the marks, colours and events the manager produces. A test sets progress on the
 * level records, calls AdjustCarrierModeUI to repair the current stage and mark the tiles, and
 * only then clicks levels. A mark is -1 for locked, 0 for open, 1 for done and 2 for done with
 * bonus. The level records are shared by all tests, so SetUp wipes their progress first.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"
#include "menus/garage/MenuCarrierManager.h"
#include "profile/CareerTable.h"
#include "profile/CarrierInfo.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "tests/profile/ProfileFixture.h"

namespace vd::testing {
namespace {

using engine::GameObject;

class CareerList : public ::testing::Test {
protected:
    void SetUp() override {
        StartOnEmptyStore();
        CareerTable::LevelsByName levels;
        CareerTable::Build(levels);
        for (CarrierInfo* info : CarrierInfo::GetCarrierInfoList()) {
            info->SetName(CareerTable::LevelName(info->Index()));  // registries outlive each test's store
            info->SetDone(false);
            info->SetDoneWithBonus(false);
            info->SetScore(-1);
        }
        GameObject* list = GameObject::Create("CareerList");
        // The list stays off until its tiles are built and wired, so the components find their
        // IDs, labels and sprites in place when it is switched on.
        list->SetActive(false);
        manager = list->AddComponent<MenuCarrierManager>();
        for (int k = 1; k <= CareerTable::kLevelCount; ++k) {
            GameObject* tile = GameObject::Create("Tile" + std::to_string(k), list->transform());
            auto* item = tile->AddComponent<MenuCarrierItem>();
            item->mManager = manager;
            // Tile IDs start at 1, like the level index, so Item(k) and Level(k) speak of the same
            // level.
            item->ID = k;
            item->LevelName = GameObject::Create("Name", tile->transform())->AddComponent<engine::ui::UILabel>();
            item->PerformanceRatingValue =
                GameObject::Create("Rating", tile->transform())->AddComponent<engine::ui::UILabel>();
            item->PerformanceRating = GameObject::Create("Caption", tile->transform())->AddComponent<engine::ui::UILabel>();
            // The three lists hold the sprites for done, done with bonus and locked, in that
            // order.
            item->EnabledMarkList.emplace_back(
                GameObject::Create("Done", tile->transform())->AddComponent<engine::ui::UISprite>());
            item->Enabled2MarkList.emplace_back(
                GameObject::Create("Bonus", tile->transform())->AddComponent<engine::ui::UISprite>());
            item->DisabledMarkList.emplace_back(
                GameObject::Create("Lock", tile->transform())->AddComponent<engine::ui::UISprite>());
        }
        list->SetActive(true);
        fx.Step();
    }

    // The result is dereferenced unchecked, so k has to be the index of an existing level, from 1
    // to kLevelCount.
    static CarrierInfo& Level(int k) { return *CarrierInfo::GetCarrierInfoByIndex(k); }

    engine::testkit::EngineFixture fx;
    MenuCarrierManager* manager = nullptr;
};

// The stored stage is not believed but worked out again: with levels 1 to 5 done it becomes level
// 6, although the profile said 40.
TEST_F(CareerList, StageIsRepairedToTheLevelAfterTheLastCompletedOne) {
    for (int k = 1; k <= 5; ++k) Level(k).SetDone(true);
    // The bonus comes on top of done and wins over it, so this tile gets mark 2 where its
    // neighbours get 1.
    Level(3).SetDoneWithBonus(true);
    PlayerData::Instance().SetCurrentCarrierStage("LEVEL 40");  // a stage ahead of the progress
    manager->AdjustCarrierModeUI();
    EXPECT_EQ(PlayerData::Instance().CurrentCarrierStage(), "LEVEL 6");
    EXPECT_EQ(manager->Item(1)->Mark(), 1);
    EXPECT_EQ(manager->Item(3)->Mark(), 2);
    EXPECT_EQ(manager->Item(5)->Mark(), 1);
    EXPECT_EQ(manager->Item(6)->Mark(), 0);
    // ASSERT stops at the first wrong tile, where EXPECT could report up to 74 of them.
    for (int k = 7; k <= 80; ++k) ASSERT_EQ(manager->Item(k)->Mark(), -1) << k;
    EXPECT_TRUE(manager->Item(80)->DisabledMarkList[0]->gameObject()->activeSelf());
    EXPECT_TRUE(manager->Item(3)->Enabled2MarkList[0]->gameObject()->activeSelf());
    EXPECT_FALSE(manager->Item(5)->Enabled2MarkList[0]->gameObject()->activeSelf());
    // A completed level's best score of -1 shows as "-".
    EXPECT_EQ(manager->Item(2)->PerformanceRatingValue->text(), "-");
}

// Progress that is completely blank still leaves a playable level, as the stage falls back to the
// first one.
TEST_F(CareerList, NothingCompletedLeavesOnlyTheFirstLevelOpen) {
    manager->AdjustCarrierModeUI();
    EXPECT_EQ(PlayerData::Instance().CurrentCarrierStage(), "LEVEL 1");
    EXPECT_EQ(manager->Item(1)->Mark(), 0);
    EXPECT_EQ(manager->Item(2)->Mark(), -1);
}

// Against a requirement of 200, a car rated 199 is red, 200 to 209 is yellow, and 210 is green.
// The colour applies to the caption and the number, while the number shown stays the requirement.
TEST_F(CareerList, RatingBoxIsRedYellowOrGreenAgainstTheRequirement) {
    MenuCarrierItem* item = manager->Item(1);
    // The tile has to be open here, since a completed one shows its best score in this box instead
    // of the requirement.
    item->MarkItem(0);
    for (auto [current, color] : {std::tuple{199, Config::Menu::RedColor}, std::tuple{200, Config::Menu::YellowColor},
                                  std::tuple{209, Config::Menu::YellowColor}, std::tuple{210, Config::Menu::GreenColor}}) {
        item->SetPerformanceRating(200, current, -1);
        EXPECT_EQ(item->PerformanceRatingValue->color(), color) << current;
        EXPECT_EQ(item->PerformanceRating->color(), color) << current;
        EXPECT_EQ(item->PerformanceRatingValue->text(), "200");
        EXPECT_EQ(item->PerformanceRatingValue->topAnchor.absolute, 83);
    }
}

TEST_F(CareerList, AnOpenLevelBecomesTheSelectionEvenBelowItsRatingWhileALockedOneDoesNot) {
    std::vector<std::tuple<std::string, int, int>> infos;
    manager->CarrierRaceInfoEvent.Subscribe([&](std::string map, int time, int way) { infos.emplace_back(map, time, way); });
    Level(1).SetDone(true);
    manager->AdjustCarrierModeUI();
    ASSERT_EQ(PlayerData::Instance().CurrentCarrierStage(), "LEVEL 2");
    // A rating of zero is below the requirement, which separates being open from being rated
    // enough: level 2 can be selected although its rating check fails.
    Config::Game::PlayerVehiclePerformancedata.PerformanceRating = 0;

    manager->OnCarrierModeScrollClickedProcess("LEVEL 2");
    EXPECT_TRUE(manager->SelectedCarrierAvailable());
    EXPECT_FALSE(manager->VehiclePerformanceRatingOK());
    EXPECT_EQ(PlayerData::Instance().SelectedCarrierStage(), "LEVEL 2");

    // A locked level still sends its race information, so a second event arrives, but the stored
    // selection stays at level 2.
    manager->OnCarrierModeScrollClicked("LEVEL 9");
    EXPECT_FALSE(manager->SelectedCarrierAvailable());
    EXPECT_EQ(PlayerData::Instance().SelectedCarrierStage(), "LEVEL 2");
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(std::get<0>(infos[1]), Level(9).LevelType());

    manager->OnCarrierModeScrollClicked("LEVEL 9");  // the level already processed: nothing
    // An unknown name is ignored, so the count of events stays at two.
    manager->OnCarrierModeScrollClicked("NO LEVEL");
    EXPECT_EQ(infos.size(), 2u);
    // A completed level counts as rated enough.
    manager->OnCarrierModeScrollClicked("LEVEL 1");
    EXPECT_TRUE(manager->VehiclePerformanceRatingOK());
}

}  // namespace
}  // namespace vd::testing
