/*
 * Boots the real menu and drives it with input alone, then reads the outcome from the menu state,
 * the player profile and the message box. The mouse test is one chain: each screen must be left
 * again before the next click, because the later paths start from the main menu. The Escape test
 * plays timed scripts instead of window mouse events.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/SdlMouse.h"
#include "engine/ui/testing/UiDriver.h"
#include "menus/MenuManager.h"
#include "menus/dialogs/UIMessageBox.h"
#include "profile/PlayerData.h"
#include "profile/VehicleInfo.h"
#include "race/controller/GameScenario.h"
#include "tests/app/MenuSceneKit.h"

namespace vd {
namespace {

// The assembled menu (four layouts, each with its own camera) clicked through the window's own
// mouse backend: every click acts once.
class MenuMouseTest : public testing::RealMenu {
protected:
    void BeforeBoot() override { PlayerData::Instance().SetCash(10000); }
    // A click at the widget's centre, where a player would aim, through the SDL events.
    void Click(const std::string& path, int frames = 40) {
        // The fatal check ends only this helper, so after a failed one the calling test still runs
        // on to its own assertions.
        engine::testkit::UiDriver driver(run);
        engine::GameObject* go = driver.Find(path);
        const std::string why = driver.WhyNotTappable(go);
        ASSERT_EQ(why, "") << path;
        mouse.Click(driver.ScreenPointOf(go));
        // The frames let the menu react: at 1/60 s each, the default 40 give about 0.67 s, and 60
        // give 1 s.
        run.Step(frames);
    }
    // Built after the base fixture's engine and destroyed before it, so the reference to it stays
    // valid.
    engine::testkit::SdlMouse mouse{run};
};

TEST_F(MenuMouseTest, OneClickActsOnceOnTheGarageTheSettingsAndTheMessageBox) {
    Click("MainMenu/MainDownMenu/Garage", 60);
    ASSERT_EQ(view->MenuState(), EMenuState::eGarage);
    VehicleInfo* car = VehicleInfo::GetVehicleInfoByName(GameScenario::Instance().Vehicle());
    ASSERT_NE(car, nullptr);
    const int cash = PlayerData::Instance().Cash();
    auto* priceLabel = engine::testkit::UiDriver(run)
                           .Find("GarageScreen/Garage/Owned/Content/Upgrades/EngineUpgrade/EnginePriceGroup/EngineUpgradePrice")
                           ->GetComponent<engine::ui::UILabel>();
    // Copied before the click, so a label rewritten by the upgrade can't change the expected cost.
    const std::string price = priceLabel->text();
    Click("GarageScreen/Garage/Owned/Content/Upgrades/EngineUpgrade/EngineUpgradeButton");
    EXPECT_EQ(car->EngineUpgrade(), 5);  // one level
    // Compared as text, so the label must hold bare digits: 10000 falling to 9500 matches only
    // "500".
    EXPECT_EQ(std::to_string(cash - PlayerData::Instance().Cash()), price);
    Click("MainMenu/BackButton", 60);
    ASSERT_EQ(view->MenuState(), EMenuState::eMainMenu);

    Click("MainMenu/MainDownMenu/Settings");
    ASSERT_EQ(view->MenuState(), EMenuState::eSettings);
    const int language = PlayerData::Instance().Language();
    const int controller = PlayerData::Instance().ControllerMode();
    Click("MainMenu/SettingsMenu/Language");
    // Wraps over eight languages: 0 goes to 1 and 7 to 0, while a click acting twice from 0 would
    // give 2.
    EXPECT_EQ(PlayerData::Instance().Language(), (language + 1) % 8);
    Click("MainMenu/SettingsMenu/ControllerMode");
    // A fresh profile starts at 2, so one click gives 4.
    EXPECT_EQ(PlayerData::Instance().ControllerMode(), controller + 2);
    Click("MainMenu/SettingsMenu/Close");
    ASSERT_EQ(view->MenuState(), EMenuState::eMainMenu);

    Click("MainMenu/MainRightMenu/MoreGames");
    ASSERT_TRUE(UIMessageBox::Instance()->IsOpen());
    Click("MainMenu/MessageBox/Panel/Cancel");
    EXPECT_FALSE(UIMessageBox::Instance()->IsOpen());
}

// The calibration box keeps its buttons' answers on screen, and Escape closes it like any box.
using SettingsBoxes = testing::RealMenu;

TEST_F(SettingsBoxes, EscapeClosesTheCalibrationBox) {
    Play("0 tap MainMenu/MainDownMenu/Settings\n40 tap MainMenu/SettingsMenu/Calibrate\n"
         "80 tap MainMenu/MessageBox/Panel/Ok\n",
         100);
    // The box must still be open 20 frames after the Ok tap at frame 80, or Escape would have
    // nothing to close.
    ASSERT_TRUE(UIMessageBox::Instance()->IsOpen());
    Play("0 down Escape\n1 up Escape\n", 40);
    EXPECT_FALSE(UIMessageBox::Instance()->IsOpen());
    // Escape is used up by the box; the settings beneath stay open.
    EXPECT_EQ(view->MenuState(), EMenuState::eSettings);
}

}  // namespace
}  // namespace vd
