/*
 * Drives the garage screen's button handlers against a real catalogue car and checks that a change
 * lands in the player's stored data, in the car's own setup and in the widgets. SetUp builds the
 * scene, wires the widgets into UIGarage, instantiates the car and hands it over with SetVehicle
 * before a test calls a handler. A fake menu view records what the garage reports back. Time moves
 * when a test steps the engine fixture, so delayed work such as the performance rating waits until
 * enough steps have run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/cars/CarTemplates.h"
#include "content/cars/PlayerVehicleTemplate.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/events/UIBoxCollider.h"
#include "engine/ui/controls/UIButton.h"
#include "engine/ui/events/UICamera.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UITexture.h"
#include "engine/ui/testing/UiDriver.h"
#include "menus/garage/IGarageMenuView.h"
#include "menus/dialogs/UIMessageBox.h"
#include "menus/garage/UIGarage.h"
#include "menus/garage/ZorvColorPicker.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "profile/VehicleInfo.h"
#include "race/controller/GameScenario.h"
#include "tests/profile/ProfileFixture.h"
#include "vehicle/IVehicleSetupInterface.h"
#include "vehicle/PlayerVehicleController.h"
#include "vehicle/VehiclePerformanceRating.h"

namespace vd::testing {
namespace {

using engine::GameObject;

// Stands in for the menu around the garage. It writes reports down as strings in the order they
// arrive, so a test can compare the whole list or look at the last entry.
struct FakeMenuView : engine::Behaviour, IGarageMenuView {
    std::vector<std::string> calls;
    // Starts at -1, a balance the tests do not set, so the 0 expected after the last cash is spent
    // must come from a real SetCash call.
    int shownCash = -1;
    void SetCash(int cash, bool, bool, float) override {
        shownCash = cash;
        calls.push_back("SetCash");
    }
    void SetLoadedVehicleInfo(std::string_view name, bool owned, std::function<void()> onHide) override {
        calls.push_back("Loaded " + std::string(name) + (owned ? " owned" : " not owned"));
        // Runs the continuation at once, as if the panel had already hidden, so what follows
        // happens within the same call. The check is needed because calling an empty std::function
        // throws std::bad_function_call.
        if (onHide) onHide();
    }
    void OnNotEnoughCashDialog(std::string_view, bool) override { calls.push_back("NotEnoughCash"); }
    bool IsGarageEnabled() const override { return true; }
    void SetNextPrevChangeVehicleButtonsState(bool, bool) override {}
};

engine::ui::UILabel* AddLabel(GameObject* parent, const std::string& name) {
    return GameObject::Create(name, parent->transform())->AddComponent<engine::ui::UILabel>();
}

// The garage of a menu scene with a real catalogue car on the turntable.
class GarageScreen : public ::testing::Test {
protected:
    GarageScreen() : fx(1.0 / 60.0, Config::Game::TimeScale) {}

    void SetUp() override {
        StartOnEmptyStore();
        engine::Screen::SetResolution(1280, 720);
        // The build hook and the templates have to be in place before Instantiate asks for the car
        // by name at the end of SetUp.
        InstallPlayerVehicleBuildHook();
        ASSERT_TRUE(CarTemplates::RegisterAll());
        fx.LoadScene(3, [](engine::Scene) {});
        // The scenario is a singleton and would carry state over from an earlier test in the same
        // process, so it is reset before Init.
        GameScenario::ResetForTesting();
        GameScenario::Instance().Init();
        info = VehicleInfo::GetVehicleInfoByName("MiniCooper");
        other = VehicleInfo::GetVehicleInfoByName("bmw_1");
        // A failed ASSERT returns from SetUp and gtest then skips the test body, so the pointers
        // are not dereferenced when a lookup finds nothing.
        ASSERT_NE(info, nullptr);
        ASSERT_NE(other, nullptr);
        // Fixed prices keep the purchase test independent of the catalogue. 12000 also lies above
        // the 4,000 from which a purchase is confirmed in a dialog.
        info->SetPrice(0);
        other->SetPrice(12000);

        root = GameObject::Create("Root");
        root->AddComponent<engine::ui::UIRoot>();
        GameObject::Create("Camera", root->transform())->AddComponent<engine::ui::UICamera>();
        GameObject* main = GameObject::Create("Garage", root->transform());
        // The object stays inactive while the widget fields are filled in, so that the garage
        // finds them wired when it is activated below.
        main->SetActive(false);
        view = main->AddComponent<FakeMenuView>();
        garage = main->AddComponent<UIGarage>();
        garage->PerformanceRatingValueLabel = AddLabel(main, "Rating");
        garage->PlateLabel = AddLabel(main, "Plate");
        garage->EngineUpgradeLevel = AddLabel(main, "EngineLevel");
        // The price label gets a parent of its own because the garage hides the whole group at the
        // upgrade cap, and a test looks at that parent's active flag.
        GameObject* priceParent = GameObject::Create("EnginePriceGroup", main->transform());
        garage->EngineUpgradePrice = AddLabel(priceParent, "EnginePrice");
        auto* button = GameObject::Create("EngineButton", main->transform())->AddComponent<engine::ui::UIButton>();
        garage->EngineUpgradeButton = button;
        garage->EngineUpgratedSprite =
            GameObject::Create("EngineMaxed", main->transform())->AddComponent<engine::ui::UISprite>();
        garage->RideHeightTuneLabel = AddLabel(main, "RideHeight");

        GameObject* pickerGo = GameObject::Create("BodyPicker", main->transform());
        // The collider matches the sprite, so a click sent to the path Root/Garage/BodyPicker hits
        // the picker's centre. The object names are part of that path and have to stay in step
        // with the tests.
        pickerGo->AddComponent<engine::ui::UISprite>()->SetDimensions(256, 64);
        pickerGo->AddComponent<engine::ui::UIBoxCollider>()->size = {256, 64, 0};
        auto* spectrum = GameObject::Create("Spectrum", pickerGo->transform())->AddComponent<engine::ui::UITexture>();
        GameObject* thumb = GameObject::Create("Thumb", pickerGo->transform());
        picker = pickerGo->AddComponent<ZorvColorPicker>();
        picker->colorSpectrum = spectrum;
        picker->thumb = thumb->transform();
        garage->BodyColorPicker = picker;
        garage->BodyColorChangeButtons =
            GameObject::Create("BodyButtons", main->transform())->AddComponent<engine::ui::UISprite>();
        main->SetActive(true);

        car = engine::Resources::Instantiate("MiniCooper", {0.5f, 0, 0});
        ASSERT_NE(car, nullptr);
        controller = car->GetComponent<PlayerVehicleController>();
        ASSERT_NE(controller, nullptr);
        // One frame passes between creating the car and handing it to the garage, and another
        // after the refresh, before the test body starts.
        fx.Step();
        garage->SetVehicle(controller, info, nullptr, true);
        garage->RefreshVehicleTunningUIData();
        fx.Step();
    }
    // gtest runs this even when an ASSERT in SetUp failed, so registered resources do not leak
    // into the next test.
    void TearDown() override { engine::Resources::Clear(); }

    // Goes through the controller of the instantiated car. Tests that call SetVehicle with the
    // other VehicleInfo keep this same controller, so the setup still belongs to the one car
    // object in the scene.
    IVehicleSetupInterface& CarSetup() { return *controller->VehicleSetup(); }
    static PlayerData& Player() { return PlayerData::Instance(); }

    engine::testkit::EngineFixture fx;
    // The driver is initialised from fx, and members are initialised in declaration order, so fx
    // has to stay declared above it.
    engine::testkit::UiDriver driver{fx};
    GameObject* root = nullptr;
    FakeMenuView* view = nullptr;
    UIGarage* garage = nullptr;
    ZorvColorPicker* picker = nullptr;
    GameObject* car = nullptr;
    PlayerVehicleController* controller = nullptr;
    VehicleInfo* info = nullptr;
    VehicleInfo* other = nullptr;
};

TEST(GarageLevels, HandlingLevelsAreSinglePrecisionRoundedHalfToEven) {
    struct Case {
        float upgrade, gain;
        int level;
    };
    // In single precision 0.15, 0.25 and 0.35 over 0.1 come out as exactly 1.5, 2.5 and 3.5, and
    // half to even turns them into 2, 2 and 4. Rounding half up would give 3 for the second.
    // Dividing the same floats in double precision gives about 3.4999999 for the third, hence 3. A
    // gain of 0 yields level 0 instead of a division by zero.
    for (const Case& c : {Case{0.15f, 0.1f, 2}, Case{0.25f, 0.1f, 2}, Case{0.35f, 0.1f, 4}, Case{0.3f, 0.1f, 3},
                          Case{0.5f, 0.0f, 0}})
        EXPECT_EQ(UIGarage::HandlingLevel(c.upgrade, c.gain), c.level) << c.upgrade << " / " << c.gain;
    // Engine levels are whole steps with the rest cut off: 59 / 20 is 2, not 3. A gain of 0 again
    // yields 0.
    EXPECT_EQ(UIGarage::EngineLevel(40, 20), 2);
    EXPECT_EQ(UIGarage::EngineLevel(59, 20), 2);
    EXPECT_EQ(UIGarage::EngineLevel(40, 0), 0);
}

TEST_F(GarageScreen, EngineUpgradeTakesExactlyItsPriceRefusesTooLittleCashAndStopsAtTheCap) {
    const int cost = CarSetup().EngineUpgradeCost_();
    const int gain = CarSetup().EngineUpgradeGain_();
    EXPECT_EQ(garage->EngineUpgradePrice->text(), std::to_string(cost));
    EXPECT_EQ(garage->EngineUpgradeLevel->text(), "+" + std::to_string(gain) + " HP");

    // One unit short is refused, while cash equal to the cost is accepted further down. Buying a
    // car differs: there the cash has to exceed the price.
    Player().SetCash(cost - 1);
    garage->OnEngineUpgradeButtonClicked();
    // Comparing the whole list also shows that the refused click sent no SetCash to the view.
    EXPECT_EQ(view->calls, std::vector<std::string>{"NotEnoughCash"});
    EXPECT_EQ(Player().Cash(), cost - 1);
    EXPECT_EQ(info->EngineUpgrade(), 0);

    Player().SetCash(cost);
    garage->OnEngineUpgradeButtonClicked();
    EXPECT_EQ(Player().Cash(), 0);
    EXPECT_EQ(view->shownCash, 0);
    EXPECT_EQ(Player().GameStat().MoneySpend(), cost);
    // The upgrade is held twice, in the stored vehicle info and in the setup of the car on the
    // turntable, and both have to move together.
    EXPECT_EQ(info->EngineUpgrade(), gain);
    EXPECT_EQ(CarSetup().EngineUpgrade(), gain);
    // The price grows by the base cost with each level, so the second step costs twice the first.
    EXPECT_EQ(garage->EngineUpgradePrice->text(), std::to_string(cost * 2));

    Player().SetCash(1000000);
    const int count = CarSetup().EngineUpgradeCount_();
    // One level is already bought, so count - 1 of these count + 2 clicks succeed and the last
    // three meet the cap. They must neither raise the upgrade nor take cash.
    for (int i = 1; i < count + 3; ++i) garage->OnEngineUpgradeButtonClicked();
    EXPECT_EQ(info->EngineUpgrade(), gain * count);
    int spent = 0;
    // Adds up the rising prices, including the first purchase above. With a cost of 100 and three
    // levels that would be 100 + 200 + 300 = 600.
    for (int level = 0; level < count; ++level) spent += cost * (level + 1);
    EXPECT_EQ(Player().GameStat().MoneySpend(), spent);
    // At the cap the button is disabled but stays in place, the price disappears with its group,
    // the level label is hidden itself, and the maxed-out sprite takes over.
    EXPECT_FALSE(garage->EngineUpgradeButton->isEnabled());
    EXPECT_FALSE(garage->EngineUpgradePrice->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(garage->EngineUpgradeLevel->gameObject()->activeSelf());
    EXPECT_TRUE(garage->EngineUpgratedSprite->gameObject()->activeSelf());
}

TEST_F(GarageScreen, RatingIsMeasuredAfterTheDelayAndRisesWithAnEngineUpgrade) {
    // Steps past the 0.3 s that the garage waits before measuring. No substitute test is set here,
    // so the rating comes from the garage's own measurement.
    fx.StepSeconds(0.6);
    const int before = Config::Game::PlayerVehiclePerformancedata.PerformanceRating;
    EXPECT_GT(before, 50);
    EXPECT_EQ(garage->PerformanceRatingValueLabel->text(), std::to_string(before));

    Player().SetCash(1000000);
    for (int i = 0; i < CarSetup().EngineUpgradeCount_(); ++i) garage->OnEngineUpgradeButtonClicked();
    // The clicks above happen without a frame between them, so a single wait of 0.4 s covers the
    // delay after the last one.
    fx.StepSeconds(0.4);
    EXPECT_GT(Config::Game::PlayerVehiclePerformancedata.PerformanceRating, before);
}

TEST_F(GarageScreen, RatingOfFixedFiguresUsesTheSetUpsHandling) {
    // Replaces the measurement with fixed figures, which leaves the car's handling as the one
    // input that RunRatingStep has to fetch from the setup.
    garage->SetPerformanceTest([](IVehicleControlInterface&) {
        VehiclePerformanceData d;
        d.AccTime = 5.0f;
        d.BrakingTime = 2.8f;
        d.TopSpeed = 240.6f;
        return d;
    });
    garage->RunRatingStep();
    VehiclePerformanceData expected;
    expected.AccTime = 5.0f;
    expected.BrakingTime = 2.8f;
    expected.TopSpeed = 240.6f;
    EXPECT_EQ(Config::Game::PlayerVehiclePerformancedata.PerformanceRating,
              CalculatePerformanceRating(expected, CarSetup().Handling()));
    // The comparison above uses the same function on both sides and would follow a change of
    // formula. This one pins the formula itself to a number for a handling of 1.5.
    EXPECT_EQ(CalculatePerformanceRating(expected, 1.5f), 292);
}

// Leaving the garage right after a car change, or changing the car while the garage is hidden,
// still leaves the race car's rating behind for the career list.
TEST_F(GarageScreen, AHiddenGarageWorksOutItsWaitingRatingAtOnce) {
    // Counts how often the garage measures, which tells a rating worked out at once from one still
    // waiting.
    int runs = 0;
    garage->SetPerformanceTest([&](IVehicleControlInterface&) {
        ++runs;
        VehiclePerformanceData d;
        d.AccTime = 5.0f;
        d.BrakingTime = 2.8f;
        d.TopSpeed = 240.6f;
        return d;
    });
    // This is static state shared with other tests. Clearing it ensures that a rating above 0
    // further down was produced here.
    Config::Game::PlayerVehiclePerformancedata = {};
    garage->RefreshVehiclePropertiesUIData(false);
    fx.StepSeconds(0.1);
    EXPECT_EQ(runs, 0);  // still waiting its 0.3 s
    garage->gameObject()->SetActive(false);
    EXPECT_EQ(runs, 1);
    EXPECT_GT(Config::Game::PlayerVehiclePerformancedata.PerformanceRating, 0);
    garage->RefreshVehiclePropertiesUIData(false);
    EXPECT_EQ(runs, 2);
    garage->gameObject()->SetActive(true);
    fx.StepSeconds(0.6);
    EXPECT_EQ(runs, 2);  // nothing was left waiting
}

TEST_F(GarageScreen, ACarNeedsMoreCashThanItsPrice) {
    // Same controller, different vehicle info: the garage now offers a car the player does not
    // own.
    garage->SetVehicle(controller, other, nullptr, false);
    Player().SetCash(12000);
    garage->OnPurchaseVehicleButtonClicked();
    EXPECT_FALSE(other->Owned());
    EXPECT_EQ(Player().Cash(), 12000);
    EXPECT_EQ(view->calls.back(), "NotEnoughCash");

    std::vector<std::string> bought;
    // Subscribed after the refused attempt, so the list is expected to hold one name for the one
    // purchase that goes through.
    garage->OnVehiclePurchasedEvent.Subscribe([&](std::string n) { bought.push_back(n); });
    Player().SetCash(12001);
    garage->OnPurchaseVehicleButtonClicked();
    // A car of 4,000 or more is asked about first.
    EXPECT_FALSE(other->Owned());
    // Asking leaves cash and ownership untouched. The purchase is carried out after the dialog's
    // OK, and the second of stepping gives it time to finish.
    ASSERT_TRUE(UIMessageBox::Instance()->IsOpen());
    UIMessageBox::Instance()->OnOkButtonClicked();
    fx.StepSeconds(1.0);
    EXPECT_TRUE(other->Owned());
    EXPECT_EQ(Player().Cash(), 1);
    EXPECT_EQ(Player().GameStat().MoneySpend(), 12000);
    // After the sale the garage reports the car to the view again, this time as owned, so that the
    // menu can switch what it shows.
    EXPECT_EQ(view->calls.back(), "Loaded bmw_1 owned");
    EXPECT_EQ(bought, std::vector<std::string>{"bmw_1"});
}

TEST_F(GarageScreen, PaintShowsOnAPressAndARejectRestoresTheStoredColourWhileAnAcceptPays) {
    const engine::Vector2 stored = CarSetup().BodyColorThumbPosition_();
    const engine::Color storedColor = info->BodyColor();
    engine::ui::UIWidget* buttons = garage->BodyColorChangeButtons.get();
    EXPECT_FALSE(buttons->gameObject()->activeSelf());

    ASSERT_TRUE(driver.Click("Root/Garage/BodyPicker"));
    fx.StepSeconds(0.1);
    EXPECT_TRUE(buttons->gameObject()->activeSelf());
    // The picked colour is written into the vehicle info as a preview, before anything is paid.
    // Rejecting therefore has to put the old colour back.
    const engine::Color picked = info->BodyColor();
    // Folds a colour into one number so that EXPECT_NE can compare it. The weights keep channels
    // from being mistaken for one another: pure red gives 1 and pure green 2, where a plain sum
    // gives 1 for both.
    EXPECT_NE(picked.r + picked.g * 2 + picked.b * 4, storedColor.r + storedColor.g * 2 + storedColor.b * 4);

    garage->OnRejectBodyColorButtonClicked();
    fx.StepSeconds(0.1);
    EXPECT_FALSE(buttons->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(picker->ThumbPosition().x, stored.x);
    EXPECT_FLOAT_EQ(info->BodyColor().r, storedColor.r);
    EXPECT_FLOAT_EQ(info->BodyColor().g, storedColor.g);

    ASSERT_TRUE(driver.Click("Root/Garage/BodyPicker"));
    // Read before the accept attempts, so that the position stored after payment can be compared
    // with what was picked.
    const engine::Vector2 chosen = picker->ThumbPosition();
    Player().SetCash(CarSetup().PaintUpgradeCost_() - 1);
    garage->OnAcceptBodyColorButtonClicked();
    EXPECT_EQ(view->calls.back(), "NotEnoughCash");
    // Unlike the colour, the thumb position in the vehicle info changes on a paid accept. After a
    // refusal it still marks the last paint that was paid for.
    EXPECT_FLOAT_EQ(info->BodyColorThumbPos().x, stored.x);

    Player().SetCash(CarSetup().PaintUpgradeCost_());
    // No new pick is made in between: the refused accept leaves the choice standing, and the same
    // one is now paid for and stored.
    garage->OnAcceptBodyColorButtonClicked();
    EXPECT_EQ(Player().Cash(), 0);
    EXPECT_FLOAT_EQ(info->BodyColorThumbPos().x, chosen.x);
    EXPECT_FLOAT_EQ(info->BodyColorThumbPos().y, chosen.y);
}

TEST_F(GarageScreen, PlatesRefuseTheSaveTextSeparatorsAndKeepTheStoredPlate) {
    // This plate must survive the refusals below, in the stored info as well as on the car.
    ASSERT_TRUE(garage->SubmitPlate("VD 2026"));
    EXPECT_EQ(info->Plate(), "VD 2026");
    EXPECT_EQ(CarSetup().Plate(), "VD 2026");
    EXPECT_EQ(garage->PlateLabel->text(), "VD 2026");
    // The three samples carry one separator each: an at sign, a percent sign and a semicolon.
    for (const char* bad : {"CASH@1", "50%", "A;B"}) {
        EXPECT_FALSE(garage->SubmitPlate(bad)) << bad;
        EXPECT_EQ(info->Plate(), "VD 2026") << bad;
        EXPECT_EQ(CarSetup().Plate(), "VD 2026") << bad;
    }
    // Markup in a plate shows as text.
    ASSERT_TRUE(garage->SubmitPlate("[ff0000]RED"));
    // Reads printedText, what the label draws, because the plain text would hold the brackets even
    // if they were taken as a colour code.
    EXPECT_EQ(garage->PlateLabel->printedText(), "[ff0000]RED");
}

TEST_F(GarageScreen, RideHeightStopsAtMinusThirtyFiveAndTwenty) {
    // The limits are not symmetric: 35 mm down but 20 mm up. The clicks run on to the limit, and
    // the car, the stored info and the label must agree there.
    for (int i = 0; i < 12; ++i) garage->OnDecreaseRideHeightButtonClicked();
    EXPECT_EQ(CarSetup().RideHeightAdjusment(), -35);
    EXPECT_EQ(info->RideHeight(), -35);
    EXPECT_EQ(garage->RideHeightTuneLabel->text(), "-35 MM");
    for (int i = 0; i < 20; ++i) garage->OnIncreaseRideHeightButtonClicked();
    EXPECT_EQ(CarSetup().RideHeightAdjusment(), 20);
    // Camber is checked at one end for each axle: the front stops at 10 going up, the rear at 0
    // going down.
    for (int i = 0; i < 30; ++i) garage->OnIncreaseFrontCamberButtonClicked();
    EXPECT_FLOAT_EQ(CarSetup().FrontCamberAdjustment(), 10.0f);
    for (int i = 0; i < 30; ++i) garage->OnDecreaseRearCamberButtonClicked();
    EXPECT_FLOAT_EQ(CarSetup().RearCamberAdjustment(), 0.0f);
}

// The tuning, paint and upgrade buttons sit on the owned car's panel; whatever reaches them, a
// car not owned is never changed or charged for.
TEST_F(GarageScreen, ACarNotOwnedIsNeitherUpgradedNorTunedNorPainted) {
    garage->SetVehicle(controller, other, nullptr, false);
    ASSERT_FALSE(other->Owned());
    Player().SetCash(100000);
    // Tuning values start from whatever the car's record holds, so they are remembered and
    // compared. The upgrades are expected to be at 0.
    const int ride = other->RideHeight();
    const float front = other->FrontCamber();
    const int gears = other->GearRatios();
    garage->OnEngineUpgradeButtonClicked();
    garage->OnBrakeUpgradeButtonClicked();
    garage->OnHandlingUpgradeButtonClicked();
    garage->OnDecreaseRideHeightButtonClicked();
    garage->OnIncreaseFrontCamberButtonClicked();
    garage->OnIncreaseGearRatioButtonClicked();
    // No colour has been picked at this point, so the accept handlers are called with nothing new
    // to store, and they still must not charge.
    garage->OnAcceptBodyColorButtonClicked();
    garage->OnAcceptRimColorButtonClicked();
    EXPECT_EQ(Player().Cash(), 100000);
    EXPECT_EQ(Player().GameStat().MoneySpend(), 0);
    EXPECT_EQ(other->EngineUpgrade(), 0);
    EXPECT_EQ(other->BrakeUpgrade(), 0);
    EXPECT_FLOAT_EQ(other->HandlingUpgrade(), 0.0f);
    EXPECT_EQ(other->RideHeight(), ride);
    EXPECT_FLOAT_EQ(other->FrontCamber(), front);
    EXPECT_EQ(other->GearRatios(), gears);
}

}  // namespace
}  // namespace vd::testing
