/*
 * Plays the menu through scripted taps and keys and checks what the player sees, the stored cash,
 * the menu state and the scenario chosen. Profile values are set before Load, which builds the
 * menu, finds its manager and counts load requests. Script lines begin with a frame number counted
 * from the start of the test, while the number given to a run is how many more frames to play.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "menus/MenuManager.h"
#include "menus/dialogs/ExitGameManager.h"
#include "menus/dialogs/UIMessageBox.h"
#include "profile/PlayerData.h"
#include "race/controller/GameScenario.h"
#include "tests/core/LayoutFixture.h"

namespace {

using namespace vd;
using engine::GameObject;
using S = EMenuState;

// The game's own menu file in a scene of its own, played by touches and keys.
class MenuLayoutTest : public vd::testing::LayoutFixture {
protected:
    void Load() {
        LoadMenu();
        view = Find("Menu")->GetComponent<MenuManager>();
        ASSERT_NE(view, nullptr);
        // The handler receives a progress callback but does not call it, so a load is counted and
        // no track is started.
        view->Events().OnLoadGameEvent.Subscribe([this](std::function<void(float)>) { ++loads; });
        fx.Step(2);
    }

    MenuManager* view = nullptr;
    int loads = 0;
};

TEST_F(MenuLayoutTest, EveryLayoutOfTheFolderBuilds) { EXPECT_TRUE(ScreenLayouts::CheckAll()); }

TEST_F(MenuLayoutTest, FreeRideOnABoughtDesertRaisesTheLoad) {
    PlayerData::Instance().SetCash(4000);
    Load();
    EXPECT_EQ(Text("Header/CashLabel"), "4000");
    EXPECT_EQ(Text("NextButton/Label"), "NEXT");
    ASSERT_TRUE(script.Load(R"(
        0 tap MainMenu/NextButton
        40 tap MainMenu/ModeSelectionMenu/FreeRide
        100 tap MainMenu/TrackSelectionMenu/Desert/DesertPurchaseWidget
        140 tap MainMenu/MessageBox/Panel/Ok
        190 tap MainMenu/TrackSelectionMenu/Desert
        250 tap MainMenu/NextButton
    )"));
    // A purchase of 4,000 is asked about first.
    script.At(139, [&] { EXPECT_EQ(PlayerData::Instance().Cash(), 4000); });
    // Between the Ok at 140 and the next tap at 190. The price is the whole 4000, so cash falls to
    // exactly 0.
    script.At(185, [&] {
        EXPECT_EQ(PlayerData::Instance().Cash(), 0);
        EXPECT_EQ(Text("Header/CashLabel"), "0");
    });
    script.At(249, [&] { EXPECT_EQ(view->MenuState(), S::eScenerioOptionsSelection); });
    script.Run(270);
    ExpectNoFaults();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(GameScenario::Instance().Level(), "Desert");
    EXPECT_EQ(GameScenario::Instance().ModeType(), GameScenario::EModeType::eFREE);
}

TEST_F(MenuLayoutTest, EscapeOnTheMainMenuOpensTheExitDialogAndAgainCancelsIt) {
    Load();
    auto* exitDialog = Find("ExitDialog")->GetComponent<ExitGameManager>();
    Play("0 down Escape\n1 up Escape\n", 30);
    EXPECT_TRUE(exitDialog->IsOpen());
    // The first Play used frames 0 to 29, so this one starts its script at 30.
    Play("30 down Escape\n31 up Escape\n", 40);
    EXPECT_FALSE(exitDialog->IsOpen());
    EXPECT_EQ(view->MenuState(), S::eMainMenu);
}

}  // namespace
