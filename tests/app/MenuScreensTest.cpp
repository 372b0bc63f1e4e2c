#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "engine/ui/controls/UIPopupList.h"
#include "engine/ui/controls/UIProgressBar.h"
#include "engine/ui/testing/UiDriver.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"
#include "menus/dialogs/RateUsMenuManager.h"
#include "menus/dialogs/UISaveLoad.h"
#include "menus/garage/GarageManager.h"
#include "menus/garage/MenuCarrierManager.h"
#include "multiplayer/gameservice/NetworkUtils.h"
#include "multiplayer/gameservice/RtmInterface.h"
#include "profile/CarrierInfo.h"
#include "profile/PlayerData.h"
#include "profile/RemoteConfig.h"
#include "profile/VehicleInfo.h"
#include "race/controller/GameScenario.h"
#include "tests/app/MenuSceneKit.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace vd {
namespace {

using engine::GameObject;
using engine::testkit::UiDriver;
using ::testing::HasSubstr;

constexpr const char* kGarage = "GarageScreen/Garage/";
constexpr const char* kBar = "GarageScreen/Garage/CarBarRow/CarBar/";
constexpr const char* kLevels = "MainMenu/CarrierSelectionMenu/CareerListScreen/CareerList/Levels/";

// The screens of the assembled menu reached and used by taps and drags, as a player would.
class MenuScreensTest : public testing::RealMenu {
protected:
    void BeforeBoot() override { PlayerData::Instance().SetCash(100000); }
    std::string Why(const std::string& path) {
        UiDriver driver(run);
        return driver.WhyNotTappable(driver.Find(path));
    }
    std::string Shown() const {
        auto* showroom = engine::FindObjectOfType<GarageManager>();
        const auto& list = GameScenario::Instance().GetVehicleList();
        const int i = showroom ? showroom->CurrentVehicleIndex() : -1;
        return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : "";
    }
    // Drags the row under its window, by whichever item is in view, until the item at `path` can
    // be tapped; false when it never comes into view.
    bool Reveal(const std::string& row, const std::string& path, const std::vector<std::string>& items) {
        UiDriver driver(run);
        for (int attempt = 0; attempt < 40; ++attempt) {
            const std::string why = Why(path);
            if (why.empty()) return true;
            if (why.find("clipped") == std::string::npos && why.find("off screen") == std::string::npos) {
                ADD_FAILURE() << path << ": " << why;
                return false;
            }
            auto visible = std::find_if(items.begin(), items.end(), [&](const std::string& i) { return Why(row + i).empty(); });
            if (visible == items.end()) return false;
            const float target = driver.ScreenPointOf(driver.Find(path)).x;
            const float from = driver.ScreenPointOf(driver.Find(row + *visible)).x;
            const int dx = target > from ? -300 : 300;
            Play("0 drag " + row + *visible + " " + std::to_string(dx) + " 0 10\n", 40);
        }
        return Why(path).empty();
    }
};

// All 21 cars of the bar come into its window by dragging the bar, and a tap on each shows it.
TEST_F(MenuScreensTest, EveryCarOfTheBarCanBeBroughtIntoViewAndShown) {
    Play("0 tap MainMenu/MainDownMenu/Garage\n", 60);
    const std::vector<std::string> cars = GameScenario::Instance().GetVehicleList();
    ASSERT_EQ(cars.size(), 21u);
    EXPECT_NE(Why(kBar + cars.back()), "");
    // There and back: the last car first, then every car from the far end.
    std::vector<std::string> order(cars.rbegin(), cars.rend());
    order.insert(order.begin(), cars.back());
    for (const std::string& car : order) {
        SCOPED_TRACE(car);
        ASSERT_TRUE(Reveal(kBar, kBar + car, cars));
        Play("0 tap " + std::string(kBar) + car + "\n", 40);
        EXPECT_EQ(Shown(), car);
    }
}

// All 80 career levels come into the list's window by dragging it: each tile is tapped and
// reads as a tile, its rating and caption apart, and the race's goal and prizes show below.
TEST_F(MenuScreensTest, EveryCareerLevelCanBeBroughtIntoViewAndChosen) {
    Play("0 tap MainMenu/NextButton\n40 tap MainMenu/ModeSelectionMenu/Career\n", 100);
    ASSERT_EQ(view->MenuState(), EMenuState::eCarrierLevelSelection);
    auto* list = engine::FindObjectOfType<MenuCarrierManager>();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> tiles;
    for (int k = 1; k <= 80; ++k) tiles.push_back("Tile" + std::to_string(k));
    EXPECT_NE(Why(kLevels + tiles.back()), "");
    UiDriver driver(run);
    for (int k : {80, 40, 1, 2, 3, 10, 25, 41, 60, 79}) {
        const std::string tile = "Tile" + std::to_string(k);
        SCOPED_TRACE(tile);
        ASSERT_TRUE(Reveal(kLevels, kLevels + tile, tiles));
        Play("0 tap " + std::string(kLevels) + tile + "\n", 30);
        ASSERT_NE(list->SelectedCarrierInfo(), nullptr);
        EXPECT_EQ(list->SelectedCarrierInfo()->Name(), "LEVEL " + std::to_string(k));
        // Only the first level is open on a fresh profile.
        EXPECT_EQ(view->NextEnabled(), k == 1);
        EXPECT_NE(Text("CarrierSelectionMenu/CarrierModeInfoMainWidget/CarrierModeMainLabel"), "");
        EXPECT_EQ(Text("CarrierSelectionMenu/CarrierModeInfoMainWidget/CarrierModePriceLabel"),
                  std::to_string(list->SelectedCarrierInfo()->Price()));

        GameObject* go = driver.Find(kLevels + tile);
        auto corners = [&](const char* child) {
            return go->transform()->Find(child)->gameObject()->GetComponent<engine::ui::UIWidget>()->worldCorners();
        };
        const auto rating = corners("Rating"), caption = corners("RatingCaption");
        EXPECT_LE(rating[0].y, rating[1].y);
        EXPECT_TRUE(rating[0].y >= caption[1].y - 0.01f || caption[0].y >= rating[1].y - 0.01f)
            << "the rating and its caption overlap";
    }
    // The list still starts at the current stage the next time it opens.
    Play("0 tap MainMenu/BackButton\n40 tap MainMenu/ModeSelectionMenu/Career\n", 200);
    EXPECT_EQ(Why(kLevels + std::string("Tile1")), "");
}

// The owned car's tabs reach the free tuning and the paint: a tuning step and a paid colour are
// kept in the car's record; a colour rejected goes back to the stored one.
TEST_F(MenuScreensTest, TheTuningAndPaintTabsTuneAndPaintTheOwnedCar) {
    Play("0 tap MainMenu/MainDownMenu/Garage\n", 60);
    VehicleInfo* car = VehicleInfo::GetVehicleInfoByName("MiniCooper");
    ASSERT_NE(car, nullptr);
    EXPECT_THAT(Why(std::string(kGarage) + "Owned/Content/Tuning/RideHeight/Increase"), HasSubstr("hidden"));
    const int height = car->RideHeight();
    Play(std::string("0 tap ") + kGarage + "Tabs/Tuning\n20 tap " + kGarage + "Owned/Content/Tuning/RideHeight/Increase\n",
         40);
    EXPECT_EQ(car->RideHeight(), height + 5);

    Play(std::string("0 tap ") + kGarage + "Tabs/Paint\n", 20);
    UiDriver driver(run);
    const std::string picker = std::string(kGarage) + "Owned/Paint/Body/BodyColorPicker";
    ASSERT_EQ(Why(picker), "");
    const engine::Vector2 before = car->BodyColorThumbPos();
    const engine::Vector2 centre = driver.ScreenPointOf(driver.Find(picker));
    const int cash = PlayerData::Instance().Cash();
    auto* price = driver.Find(std::string(kGarage) + "Owned/Paint/Body/BodyPaintPrice")->GetComponent<engine::ui::UILabel>();
    const int cost = std::stoi(price->text());
    ASSERT_GT(cost, 0);
    engine::testkit::ScriptedInput input(run);
    input.TapAt(0, {centre.x + 120, centre.y + 60});
    input.Tap(20, std::string(kGarage) + "Owned/Paint/Body/BodyColorChangeButtons/Accept");
    input.Run(40);
    for (const auto& fault : input.faults()) ADD_FAILURE() << fault;
    EXPECT_EQ(PlayerData::Instance().Cash(), cash - cost);
    EXPECT_NE(car->BodyColorThumbPos().x, before.x);

    const engine::Vector2 rim = car->RimColorThumbPos();
    Play(std::string("0 tap ") + kGarage + "Owned/Paint/Sides/Rim\n", 20);
    const std::string rimPicker = std::string(kGarage) + "Owned/Paint/Rim/RimColorPicker";
    const engine::Vector2 rimCentre = driver.ScreenPointOf(driver.Find(rimPicker));
    engine::testkit::ScriptedInput reject(run);
    reject.TapAt(0, {rimCentre.x - 100, rimCentre.y - 50});
    reject.Tap(20, std::string(kGarage) + "Owned/Paint/Rim/RimColorChangeButtons/Reject");
    reject.Run(40);
    for (const auto& fault : reject.faults()) ADD_FAILURE() << fault;
    EXPECT_EQ(PlayerData::Instance().Cash(), cash - cost);
    EXPECT_EQ(car->RimColorThumbPos().x, rim.x);
}

// The cloud save as the settings panel opens it: a player not signed in for saved games is asked
// to sign in instead; signed in, the dialog opens over the settings and each of its buttons takes
// its tap there, a save or a load asking first.
class CloudSaveScreen : public MenuScreensTest {
protected:
    void BeforeBoot() override {
        previous = engine::DataFolder::Path();
        ASSERT_TRUE(engine::DataFolder::SetPath(folder.Path()));
        MenuScreensTest::BeforeBoot();
    }
    void TearDown() override {
        if (!previous.empty()) engine::DataFolder::SetPath(previous);
    }
    engine::testing::TempFolder folder;
    std::filesystem::path previous;
};

TEST_F(CloudSaveScreen, OpensForASignedInPlayerOverTheSettingsAndEveryButtonWorks) {
    RtmInterface* service = NetworkUtils::Rtm();
    ASSERT_NE(service, nullptr);
    service->SignOut();
    ASSERT_FALSE(service->IsSaveLoadAuthenticated());
    auto* dialog = engine::FindObjectOfType<UISaveLoad>(true);
    ASSERT_NE(dialog, nullptr);

    Play("0 tap MainMenu/MainDownMenu/Settings\n40 tap MainMenu/SettingsMenu/SaveLoad\n", 80);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_TRUE(service->IsAuthenticated()) << "the tap asks for a sign-in";

    // The first opening saves at once; the second shows both columns.
    Play("0 tap MainMenu/SettingsMenu/SaveLoad\n40 tap SaveLoad/Panel/Close\n", 80);
    EXPECT_FALSE(dialog->IsOpen());
    Play("0 tap MainMenu/SettingsMenu/SaveLoad\n", 60);
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_EQ(view->MenuState(), EMenuState::eSettings);

    PlayerData& player = PlayerData::Instance();
    const int saved = player.Cash();
    player.SetCash(saved + 4321);
    // Each way asks first: a save confirmed, then a load cancelled and one confirmed.
    Play("0 tap SaveLoad/Panel/Columns/Save\n20 tap SaveLoad/Panel/Confirmation/Continue\n", 60);
    player.SetCash(7);
    // The load takes the saved game read when the dialog opened.
    Play("0 tap SaveLoad/Panel/Close\n40 tap MainMenu/SettingsMenu/SaveLoad\n", 100);
    ASSERT_TRUE(dialog->IsOpen());
    //: Cancel keeps the profile, Continue loads the saved game.
    Play("0 tap SaveLoad/Panel/Columns/Load\n20 tap SaveLoad/Panel/Confirmation/Cancel\n", 60);
    EXPECT_EQ(player.Cash(), 7);
    Play("0 tap SaveLoad/Panel/Columns/Load\n20 tap SaveLoad/Panel/Confirmation/Continue\n", 120);
    EXPECT_EQ(player.Cash(), saved + 4321);
    EXPECT_EQ(Text("Header/CashLabel"), std::to_string(saved + 4321));
    // The menu went home under the dialog, which says so until it is closed.
    EXPECT_EQ(view->MenuState(), EMenuState::eMainMenu);
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_THAT(Why("MainMenu/NextButton"), HasSubstr("covered"));
    Play("0 tap SaveLoad/Panel/Close\n", 60);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(Why("MainMenu/NextButton"), "");
    RemoteConfig::Instance()->SetValues({});
}

// The free ride's traffic slider sets the race's density from 0 to 30 as it is slid; choosing the
// free ride again starts it at 13.
TEST_F(MenuScreensTest, TheFreeRideTrafficSliderSetsTheDensity) {
    Play("0 tap MainMenu/NextButton\n40 tap MainMenu/ModeSelectionMenu/FreeRide\n90 tap MainMenu/TrackSelectionMenu/HighWay\n",
         160);
    ASSERT_EQ(view->MenuState(), EMenuState::eScenerioOptionsSelection);
    const std::string slider = "MainMenu/ScenerioOptionsMenu/TrafficDensityWidget/TrafficDensitySlider";
    ASSERT_EQ(Why(slider), "");
    EXPECT_FLOAT_EQ(GameScenario::Instance().TrafficDensity(), 13.0f);
    Play("0 drag " + slider + " 400 0 10\n", 30);
    EXPECT_FLOAT_EQ(GameScenario::Instance().TrafficDensity(), 30.0f);  // slid to its end
    Play("0 drag " + slider + " -800 0 10\n", 30);
    EXPECT_FLOAT_EQ(GameScenario::Instance().TrafficDensity(), 0.0f);
    // Back to the modes and the free ride again: the density starts at 13 and the slider shows it.
    Play("0 tap MainMenu/BackButton\n60 tap MainMenu/BackButton\n120 tap MainMenu/ModeSelectionMenu/FreeRide\n", 200);
    EXPECT_FLOAT_EQ(GameScenario::Instance().TrafficDensity(), 13.0f);
    UiDriver driver(run);
    auto* bar = driver.Find(slider)->GetComponent<engine::ui::UIProgressBar>();
    EXPECT_NEAR(bar->value(), 13.0f / 30.0f, 1e-4f);
}

// The rate-us prompt, offered when the menu starts after ten races and the remote settings ask
// for ratings, closes by its own close button and comes back later.
TEST_F(MenuScreensTest, TheRateUsPromptClosesByItsCloseButtonForLater) {
    ASSERT_NE(RemoteConfig::Instance(), nullptr);
    RemoteConfig::Values values;
    values.rateUsEnabled = 1;
    RemoteConfig::Instance()->SetValues(values);
    PlayerData::Instance().GameStat().SetNumberOfGamesPlayed(11);
    // The menu again, as after a race.
    ASSERT_TRUE(engine::SceneManager::LoadScene("Menu"));
    run.StepSeconds(3.0);
    auto* rateUs = engine::FindObjectOfType<RateUsMenuManager>(true);
    ASSERT_NE(rateUs, nullptr);
    ASSERT_TRUE(rateUs->IsOpen());
    Play("0 tap MainMenu/RateUs/Panel/Close\n", 60);
    EXPECT_FALSE(rateUs->IsOpen());
    EXPECT_EQ(PlayerData::Instance().RateUsStatus(), 1);
    EXPECT_EQ(Why("MainMenu/NextButton"), "");
    RemoteConfig::Instance()->SetValues({});
}

// A fresh profile drives with the buttons layout, which the desktop's arrow keys steer; the
// settings show it.
TEST_F(MenuScreensTest, AFreshProfileSteersWithTheKeyboard) {
    EXPECT_EQ(PlayerData::Instance().ControllerMode(), 2);
    Play("0 tap MainMenu/MainDownMenu/Settings\n", 60);
    UiDriver driver(run);
    auto* popup = driver.Find("MainMenu/SettingsMenu/ControllerMode")->GetComponent<engine::ui::UIPopupList>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->value(), "BUTTONS");
}

// The daily bonus's tiles say which day each is and what it pays.
TEST_F(MenuScreensTest, TheDailyBonusTilesShowTheirDayAndReward) {
    Play("0 tap MainMenu/MainDownMenu/DailyBonusButton\n", 60);
    const std::vector<std::pair<const char*, const char*>> rewards = {{"1,000", "1"}, {"2,000", "2"}, {"4,000", "3"},
                                                                       {"1 GOLD", "4"}, {"8,000", "5"}, {"10,000", "6"},
                                                                       {"2 GOLD", "7"}};
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const std::string tile = "DailyBonus/Panel/Day" + std::to_string(i + 1) + "/";
        EXPECT_EQ(Text(tile + "Number"), rewards[i].second);
        EXPECT_EQ(Text(tile + "Reward"), rewards[i].first);
        EXPECT_TRUE(Node(tile + "Reward")->activeInHierarchy());
    }
}

// The statistics screen shows all fifteen statistics and the driver-point breakdown, distances
// and speeds with the unit of the settings.
TEST_F(MenuScreensTest, TheStatisticsShowEveryFigureWithItsUnit) {
    Play("0 tap MainMenu/MainDownMenu/Stats\n", 60);
    for (const char* stat : {"TotalDistance", "TotalOvertakes", "TotalCombo", "ReverseDirTime", "HighSpeedTime",
                             "MultiplayerRaceWin", "MoneyEarned", "MoneySpend", "CoinEarned", "NumberOfGamesPlayed",
                             "TotalRaceTime", "MaxSpeed", "AverageSpeed", "NumberOfCrashes", "NumberOfNitroUsed"}) {
        const std::string value = std::string("StatsMenu/Stats") + stat + "ValueLabel";
        EXPECT_NE(Text(value), "") << value;
        EXPECT_TRUE(Node(value)->activeInHierarchy()) << value;
    }
    EXPECT_EQ(Text("StatsMenu/StatsReverseDirTimeValueLabel"), "0:00:00");
    EXPECT_EQ(Text("StatsMenu/PointCarrierLevelValueLabel"), "1");
    EXPECT_EQ(Text("StatsMenu/PointCarrierLevelLabel"), "200");
    EXPECT_EQ(Text("StatsMenu/PointTotalPointLabel"), "200");
    EXPECT_EQ(Text("StatsMenu/StatsTotalDistanceUnit"), "KM");
    EXPECT_EQ(Text("StatsMenu/StatsMaxSpeedUnit"), "KMH");
    // In miles, the next opening says so.
    Play("0 tap MainMenu/StatsMenu/Close\n40 tap MainMenu/MainDownMenu/Settings\n100 tap MainMenu/SettingsMenu/Units\n"
         "140 tap MainMenu/SettingsMenu/Close\n200 tap MainMenu/MainDownMenu/Stats\n",
         260);
    ASSERT_EQ(PlayerData::Instance().Units(), 1);
    EXPECT_EQ(Text("StatsMenu/StatsTotalDistanceUnit"), "MIL");
    EXPECT_EQ(Text("StatsMenu/StatsAverageSpeedUnit"), "MPH");
    EXPECT_EQ(Text("StatsMenu/PointTotalDistanceUnit"), "MIL");
}

// A page's gift, once paid, is marked taken on its button, then and after the panel reopens; a
// video on offer shows its button undimmed.
TEST_F(MenuScreensTest, APaidPageGiftIsMarkedTaken) {
    Play("0 tap MainMenu/MainDownMenu/Gifts\n", 60);
    auto shown = [&](const std::string& path) {
        auto* sprite = Node(path)->GetComponent<engine::ui::UISprite>();
        return Node(path)->activeInHierarchy() && sprite && sprite->alpha() > 0.5f;
    };
    EXPECT_FALSE(shown("GiftsMenu/Facebook/Paid"));
    EXPECT_FALSE(Node("GiftsMenu/Facebook/Taken")->activeInHierarchy());
    EXPECT_FALSE(shown("GiftsMenu/WatchVideo/Unavailable"));
    const int cash = PlayerData::Instance().Cash();
    Play("0 tap MainMenu/GiftsMenu/Facebook\n", 240);
    EXPECT_EQ(PlayerData::Instance().Cash(), cash + 1000);
    EXPECT_TRUE(shown("GiftsMenu/Facebook/Paid"));
    EXPECT_TRUE(Node("GiftsMenu/Facebook/Taken")->activeInHierarchy());
    EXPECT_FALSE(shown("GiftsMenu/Twitter/Paid"));
    Play("0 tap MainMenu/GiftsMenu/Close\n60 tap MainMenu/MainDownMenu/Gifts\n120 tap MainMenu/GiftsMenu/Facebook\n", 360);
    EXPECT_TRUE(shown("GiftsMenu/Facebook/Paid"));
    EXPECT_EQ(PlayerData::Instance().Cash(), cash + 1000);
}

}  // namespace
}  // namespace vd
