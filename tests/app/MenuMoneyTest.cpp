#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/app/Application.h"
#include "engine/ui/testing/UiDriver.h"
#include "menus/MenuManager.h"
#include "menus/dialogs/UIMessageBox.h"
#include "menus/garage/GarageManager.h"
#include "profile/Config.h"
#include "profile/GameStats.h"
#include "profile/PlayerData.h"
#include "profile/VehicleInfo.h"
#include "race/controller/GameScenario.h"
#include "tests/app/MenuSceneKit.h"

namespace vd {
namespace {

constexpr const char* kGarage = "GarageScreen/Garage/";

// The assembled menu played by taps: money and ownership are guarded where they are spent,
// whatever the screens show, and a second tap on the same spot never pays twice.
class MenuMoneyTest : public testing::RealMenu {
protected:
    void BeforeBoot() override { PlayerData::Instance().SetCash(100000); }
    int Cash() const { return PlayerData::Instance().Cash(); }
    int Spent() const { return PlayerData::Instance().GameStat().MoneySpend(); }
    VehicleInfo* Car(const std::string& name) const { return VehicleInfo::GetVehicleInfoByName(name); }
    std::string Shown() const {
        auto* showroom = engine::FindObjectOfType<GarageManager>();
        const auto& list = GameScenario::Instance().GetVehicleList();
        const int i = showroom ? showroom->CurrentVehicleIndex() : -1;
        return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : "";
    }
    // A second tap where the first one landed, whatever lies there now.
    std::string Again(int frame, const std::string& path) {
        engine::testkit::UiDriver driver(run);
        engine::GameObject* go = driver.Find(path);
        EXPECT_NE(go, nullptr) << path;
        const engine::Vector2 at = driver.ScreenPointOf(go);
        return std::to_string(frame) + " tap " + std::to_string(static_cast<int>(at.x)) + " " +
               std::to_string(static_cast<int>(at.y)) + "\n";
    }
    // Into the garage and on to the first car not owned.
    void ToACarNotOwned() {
        Play(std::string("0 tap MainMenu/MainDownMenu/Garage\n60 tap ") + kGarage + "ChangeCar/NextCar\n", 120);
        ASSERT_EQ(view->MenuState(), EMenuState::eGarage);
        ASSERT_NE(Shown(), "MiniCooper");
        ASSERT_FALSE(Car(Shown())->Owned());
    }
};

// A car owned shows its upgrades and Select, never Buy; a car not owned shows Buy, and Buy tapped
// twice (and once more where it was, after the purchase) pays once.
TEST_F(MenuMoneyTest, BuyOnACarOwnedChargesNothingAndADoubleTapBuysOnce) {
    Play("0 tap MainMenu/MainDownMenu/Garage\n", 60);
    ASSERT_EQ(Shown(), "MiniCooper");
    engine::testkit::UiDriver driver(run);
    const std::string buy = std::string(kGarage) + "Unlock/Buy";
    EXPECT_THAT(driver.WhyNotTappable(driver.Find(buy)), ::testing::HasSubstr("hidden"));
    EXPECT_EQ(driver.WhyNotTappable(driver.Find(std::string(kGarage) + "Owned/Select")), "");

    Play(std::string("0 tap ") + kGarage + "ChangeCar/NextCar\n", 60);
    const std::string car = Shown();
    const int price = Car(car)->Price();
    ASSERT_FALSE(Car(car)->Owned());
    EXPECT_EQ(driver.WhyNotTappable(driver.Find(buy)), "");
    EXPECT_THAT(driver.WhyNotTappable(driver.Find(std::string(kGarage) + "Owned/Select")), ::testing::HasSubstr("hidden"));
    // A purchase of 4,000 or more is asked about first; taps on the spot while the box is up and
    // after the purchase buy nothing more.
    const std::string again = Again(4, buy) + Again(8, buy);
    Play("0 tap " + buy + "\n" + again, 40);
    EXPECT_FALSE(Car(car)->Owned());
    EXPECT_EQ(Cash(), 100000);
    Play("0 tap MainMenu/MessageBox/Panel/Ok\n" + Again(60, buy) + Again(64, buy), 90);
    EXPECT_TRUE(Car(car)->Owned());
    EXPECT_EQ(Cash(), 100000 - price);
    EXPECT_EQ(Spent(), price);
    // Bought: the owned car's panel takes the unlock panel's place.
    EXPECT_EQ(driver.WhyNotTappable(driver.Find(std::string(kGarage) + "Owned/Select")), "");
}

// With a car not owned its upgrades, tuning, paint and Select are not there to tap; taps where
// they would be change nothing, and Next is disabled.
TEST_F(MenuMoneyTest, ACarNotOwnedIsNeitherSelectedNorUpgradedNorLetPastNext) {
    Play("0 tap MainMenu/MainDownMenu/Garage\n", 60);
    const std::string select = std::string(kGarage) + "Owned/Select";
    const std::string upgrade = std::string(kGarage) + "Owned/Content/Upgrades/EngineUpgrade/EngineUpgradeButton";
    const std::string taps = Again(0, select) + Again(10, upgrade) + Again(20, std::string(kGarage) + "Tabs/Paint");
    Play(std::string("0 tap ") + kGarage + "ChangeCar/NextCar\n", 60);
    const std::string car = Shown();
    ASSERT_FALSE(Car(car)->Owned());
    engine::testkit::UiDriver driver(run);
    for (const std::string& path : {select, upgrade, std::string(kGarage) + "Tabs/Tuning"})
        EXPECT_THAT(driver.WhyNotTappable(driver.Find(path)), ::testing::HasSubstr("hidden")) << path;
    Play(taps + "30 tap MainMenu/NextButton\n", 60);
    EXPECT_EQ(GameScenario::Instance().Vehicle(), "MiniCooper");
    EXPECT_EQ(PlayerData::Instance().SelectedVehicleName(), "MiniCooper");
    EXPECT_EQ(Car(car)->EngineUpgrade(), 0);
    EXPECT_EQ(Cash(), 100000);
    EXPECT_EQ(view->MenuState(), EMenuState::eGarage);  // Next is disabled for a car not owned
}

TEST_F(MenuMoneyTest, ATrackUnlockTappedTwiceChargesOnce) {
    Play("0 tap MainMenu/NextButton\n40 tap MainMenu/ModeSelectionMenu/FreeRide\n", 100);
    ASSERT_EQ(view->MenuState(), EMenuState::eTrackSelection);
    const std::string lock = "MainMenu/TrackSelectionMenu/Desert/DesertPurchaseWidget";
    // Asked about first (4,000); taps on the spot after the purchase buy nothing more.
    const std::string again = Again(60, lock) + Again(64, lock);
    Play("0 tap " + lock + "\n", 40);
    EXPECT_EQ(Cash(), 100000);
    ASSERT_TRUE(UIMessageBox::Instance()->IsOpen());
    Play("0 tap MainMenu/MessageBox/Panel/Ok\n" + again, 90);
    EXPECT_TRUE(PlayerData::Instance().DesertTrackEnabled());
    EXPECT_EQ(Spent(), 100000 - Cash());
    EXPECT_EQ(Cash(), 96000);
    EXPECT_EQ(Text("Header/CashLabel"), "96000");
}

// A locked career level shows its information, but Next does not start it.
TEST_F(MenuMoneyTest, NextOnALockedCareerLevelStartsNothing) {
    int loads = 0;
    view->Events().OnLoadGameEvent.Subscribe([&](std::function<void(float)>) { ++loads; });
    Play("0 tap MainMenu/NextButton\n40 tap MainMenu/ModeSelectionMenu/Career\n"
         "100 tap MainMenu/CarrierSelectionMenu/CareerListScreen/CareerList/Levels/Tile3\n"
         "140 tap MainMenu/NextButton\n",
         200);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(view->MenuState(), EMenuState::eCarrierLevelSelection);
    EXPECT_EQ(PlayerData::Instance().SelectedCarrierStage(), "LEVEL 1");
}

// The career tiles lie under every dialog: the update-needed box a tile's Next opens takes its
// own taps.
TEST_F(MenuMoneyTest, TheUpdateNeededBoxOverTheCareerListTakesItsTaps) {
    Play("0 tap MainMenu/NextButton\n", 40);
    Config::Game::PlayerVehiclePerformancedata = {};  // no level's rating is met now
    Play("0 tap MainMenu/ModeSelectionMenu/Career\n60 tap MainMenu/NextButton\n", 100);
    ASSERT_TRUE(UIMessageBox::Instance()->IsOpen());
    engine::testkit::UiDriver driver(run);
    for (const char* button : {"Ok", "Cancel", "Close"})
        EXPECT_EQ(driver.WhyNotTappable(Node(std::string("MessageBox/Panel/") + button)), "") << button;
    Play("0 tap MainMenu/MessageBox/Panel/Cancel\n", 40);
    EXPECT_FALSE(UIMessageBox::Instance()->IsOpen());
    EXPECT_EQ(view->MenuState(), EMenuState::eCarrierLevelSelection);
}

// Looking at a car not owned and leaving the garage puts the race car back on the turntable and
// its rating back in the figures the career reads.
TEST_F(MenuMoneyTest, LeavingTheGarageOnACarNotOwnedBringsTheRaceCarBack) {
    const int rating = Config::Game::PlayerVehiclePerformancedata.PerformanceRating;
    ASSERT_GT(rating, 0);
    for (const char* leave : {"0 tap MainMenu/BackButton\n", "0 down Escape\n1 up Escape\n"}) {
        SCOPED_TRACE(leave);
        ASSERT_NO_FATAL_FAILURE(ToACarNotOwned());
        Play(std::string(leave) + "60 tap MainMenu/MainDownMenu/Garage\n", 120);
        EXPECT_EQ(Shown(), "MiniCooper");
        EXPECT_EQ(GameScenario::Instance().Vehicle(), "MiniCooper");
        EXPECT_EQ(Config::Game::PlayerVehiclePerformancedata.PerformanceRating, rating);
        Play("0 tap MainMenu/BackButton\n", 60);
    }
}

// The one-against-one choice made by touch is kept: Next searches for an opponent, and Next taps
// while the search runs ask for no second room and start no race; once it has failed, Next tries
// again.
TEST_F(MenuMoneyTest, TheMultiplayerChoiceSearchesOnceAndNextWaitsWhileSearching) {
    int searches = 0, loads = 0;
    view->Events().OnSearchMultiplayerGameEvent.Subscribe([&](int) { ++searches; });
    view->Events().OnLoadGameEvent.Subscribe([&](std::function<void(float)>) { ++loads; });
    Play("0 tap MainMenu/NextButton\n40 tap MainMenu/ModeSelectionMenu/Multiplayer\n"
         "100 tap MainMenu/TrackSelectionMenu/HighWay\n160 tap MainMenu/NextButton\n",
         161);
    EXPECT_EQ(GameScenario::Instance().ModeType(), GameScenario::EModeType::eMULTIPLAYER);
    ASSERT_TRUE(run.StepUntil([&] { return searches > 0; }, 60));
    EXPECT_EQ(view->MenuState(), EMenuState::eMultiplayerSearching);
    EXPECT_FALSE(view->NextEnabled());
    Play("0 tap MainMenu/NextButton\n", 2);
    EXPECT_EQ(searches, 1);
    // The stand-in service finds nobody: the failure text, and Next searches again.
    ASSERT_TRUE(run.StepUntil([&] { return view->NextEnabled(); }, 300));
    Play("0 tap MainMenu/NextButton\n", 2);
    EXPECT_EQ(searches, 2);
    EXPECT_EQ(loads, 0);
}

// Any window from 800 x 600 up and from 4:3 to 21:9 (and a tall one) keeps the menu's buttons on
// screen and tappable.
TEST_F(MenuMoneyTest, TheMenusButtonsStayOnScreenAtEveryWindowShape) {
    engine::testkit::UiDriver driver(run);
    for (auto [w, h] : {std::pair{800, 600}, std::pair{600, 700}, std::pair{1280, 400}, std::pair{2560, 1080},
                        std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        engine::Screen::SetResolution(w, h);
        run.Step(3);
        for (const char* path : {"NextButton", "MainDownMenu/Garage", "MainDownMenu/Settings", "MainDownMenu/Gifts",
                                 "MainRightMenu/MoreGames", "MainRightMenu/Achievements"})
            EXPECT_EQ(driver.WhyNotTappable(Node(path)), "") << path;
    }
}

}  // namespace
}  // namespace vd
