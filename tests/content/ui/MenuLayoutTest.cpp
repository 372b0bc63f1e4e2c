#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/ui/ScreenLayouts.h"
#include "content/texts/TextTables.h"
#include "core/text/DisplayCulture.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/BuildList.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ScriptedInput.h"
#include "engine/ui/widgets/UILabel.h"
#include "menus/MenuManager.h"
#include "menus/dialogs/ExitGameManager.h"
#include "menus/dialogs/UIMessageBox.h"
#include "profile/PlayerData.h"
#include "profile/ProfileFixture.h"
#include "race/controller/GameScenario.h"

namespace {

using namespace vd;
using engine::GameObject;
using S = EMenuState;

// The game's own menu file in a scene of its own, played by touches and keys.
class MenuLayoutTest : public ::testing::Test {
protected:
    MenuLayoutTest() : fx(1.0 / 60.0, 1.0f) {}

    void SetUp() override {
        vd::testing::StartOnEmptyStore();
        DisplayCulture::Set("");
        engine::Screen::SetResolution(1280, 720);
        GameScenario::ResetForTesting();
        ScreenLayouts::RegisterBindings();
        ASSERT_TRUE(TextTables::RegisterAll());
    }
    void Load() {
        LayoutLoader::Result result;
        fx.LoadScene(engine::BuildList::IndexOf("Menu"), [&](engine::Scene) { result = ScreenLayouts::LoadMenu(); });
        ASSERT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors.front());
        root = result.root;
        view = root->transform()->Find("Menu")->gameObject()->GetComponent<MenuManager>();
        ASSERT_NE(view, nullptr);
        view->Events().OnLoadGameEvent.Subscribe([this](std::function<void(float)>) { ++loads; });
        fx.Step(2);
    }
    void TearDown() override { DisplayCulture::Reset(); }
    std::string Text(const std::string& path) {
        return root->transform()->Find(path)->gameObject()->GetComponent<engine::ui::UILabel>()->text();
    }

    engine::testkit::EngineFixture fx;
    GameObject* root = nullptr;
    MenuManager* view = nullptr;
    int loads = 0;
};

TEST_F(MenuLayoutTest, EveryLayoutOfTheFolderBuilds) { EXPECT_TRUE(ScreenLayouts::CheckAll()); }

TEST_F(MenuLayoutTest, FreeRideOnABoughtDesertRaisesTheLoad) {
    PlayerData::Instance().SetCash(4000);
    Load();
    EXPECT_EQ(Text("Header/CashLabel"), "4000");
    EXPECT_EQ(Text("NextButton/Label"), "NEXT");
    engine::testkit::ScriptedInput script(fx);
    ASSERT_TRUE(script.Load(R"(
        0 tap MainMenu/NextButton
        40 tap MainMenu/ModeSelectionMenu/FreeRide
        100 tap MainMenu/TrackSelectionMenu/Desert/DesertPurchaseWidget
        110 tap MainMenu/TrackSelectionMenu/Desert
        170 tap MainMenu/NextButton
    )"));
    script.At(105, [&] {
        EXPECT_EQ(PlayerData::Instance().Cash(), 0);
        EXPECT_EQ(Text("Header/CashLabel"), "0");
    });
    script.At(169, [&] { EXPECT_EQ(view->MenuState(), S::eScenerioOptionsSelection); });
    script.Run(190);
    for (const auto& fault : script.faults()) ADD_FAILURE() << fault;
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(GameScenario::Instance().Level(), "Desert");
    EXPECT_EQ(GameScenario::Instance().ModeType(), GameScenario::EModeType::eFREE);
}

TEST_F(MenuLayoutTest, EscapeOnTheMainMenuOpensTheExitDialogAndAgainCancelsIt) {
    Load();
    auto* exitDialog = root->transform()->Find("ExitDialog")->gameObject()->GetComponent<ExitGameManager>();
    engine::testkit::ScriptedInput script(fx);
    ASSERT_TRUE(script.Load("0 down Escape\n1 up Escape\n"));
    script.Run(30);
    EXPECT_TRUE(exitDialog->IsOpen());
    ASSERT_TRUE(script.Load("30 down Escape\n31 up Escape\n"));
    script.Run(40);
    EXPECT_FALSE(exitDialog->IsOpen());
    EXPECT_EQ(view->MenuState(), S::eMainMenu);
}

}  // namespace
