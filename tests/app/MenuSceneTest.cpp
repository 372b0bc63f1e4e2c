#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "menus/dialogs/UIMessageBox.h"
#include "menus/MenuManager.h"
#include "menus/MenuManagerConnector.h"
#include "profile/PlayerData.h"
#include "race/GameScenario.h"
#include "tests/app/MenuSceneKit.h"

namespace vd {
namespace {

using S = EMenuState;
using testing::RealMenu;

bool Checked(engine::GameObject* go) {
    auto* toggle = go ? go->GetComponent<engine::ui::UIToggle>() : nullptr;
    return toggle && toggle->value();
}

// The summary names every choice in the text table's words, and each choice is a toggle of its
// group that the tap checks.
TEST_F(RealMenu, TheSummaryShowsTheChoicesInTheTextTablesWordsAndTheTappedTogglesAreChecked) {
    Play(R"(
        0 tap MainMenu/NextButton
        40 tap MainMenu/ModeSelectionMenu/FreeRide
        100 tap MainMenu/TrackSelectionMenu/HighWay
        160 tap MainMenu/ScenerioOptionsMenu/WayTypeWidget/TwoWay
    )", 200);
    ASSERT_EQ(view->MenuState(), S::eScenerioOptionsSelection);
    const std::string info = "ScenarioSelectionInfo/";
    EXPECT_EQ(Text(info + "SeletedModeSprite/Label"), "FREE");
    EXPECT_EQ(Text(info + "SeletedLevelSprite/Label"), "HIGHWAY");
    EXPECT_EQ(Text(info + "SeletedOptions1Sprite/Label"), "MORNING");
    EXPECT_EQ(Text(info + "SeletedOptions2Sprite/Label"), "TWO WAY");
    EXPECT_EQ(view->ShownMode(), MenuManager::kFreeRide);  // kept by name
    EXPECT_EQ(view->ShownWay(), "TwoWay");
    struct Expect {
        const char* path;
        bool on;
    };
    for (const Expect e : {Expect{"ModeSelectionMenu/FreeRide", true}, Expect{"ModeSelectionMenu/Infinite", false},
                           Expect{"TrackSelectionMenu/HighWay", true}, Expect{"TrackSelectionMenu/Desert", false},
                           Expect{"ScenerioOptionsMenu/TimeOfDayWidget/Morning", true},
                           Expect{"ScenerioOptionsMenu/WayTypeWidget/TwoWay", true},
                           Expect{"ScenerioOptionsMenu/WayTypeWidget/OneWay", false}})
        EXPECT_EQ(Checked(Node(e.path)), e.on) << e.path;
    EXPECT_EQ(GameScenario::Instance().WayType(), GameScenario::EWayType::eTWO_WAY);
}

// A fresh profile has the highway's evening locked: a touch that reaches the evening toggle under
// its cover, the view's handler and the presenter's choice all leave morning chosen.
TEST_F(RealMenu, ALockedEveningCannotBeChosenByAnyPath) {
    Play(R"(
        0 tap MainMenu/NextButton
        40 tap MainMenu/ModeSelectionMenu/Infinite
        100 tap MainMenu/TrackSelectionMenu/HighWay
    )", 160);
    ASSERT_EQ(view->MenuState(), S::eScenerioOptionsSelection);
    engine::GameObject* evening = Node("ScenerioOptionsMenu/TimeOfDayWidget/Evening");
    ASSERT_NE(evening, nullptr);
    evening->GetComponent<engine::ui::UIToggle>()->OnClick();
    view->OnEveningClicked();
    view->gameObject()->GetComponent<MenuManagerConnector>()->SelectEvening();
    run.Step(30);
    EXPECT_FALSE(Checked(evening));
    EXPECT_TRUE(Checked(Node("ScenerioOptionsMenu/TimeOfDayWidget/Morning")));
    EXPECT_EQ(view->ShownTimeOfDay(), "Morning");
    EXPECT_EQ(Text("ScenarioSelectionInfo/SeletedOptions1Sprite/Label"), "MORNING");
    EXPECT_EQ(GameScenario::Instance().TimeOfDayType(), GameScenario::ETimeOfDayType::eMORNING);
    // Bought, it is a choice like any other.
    PlayerData::Instance().SetCash(10000);
    Play("0 tap MainMenu/ScenerioOptionsMenu/TimeOfDayWidget/Evening/EveningPurchaseWidget\n"
         "20 tap MainMenu/ScenerioOptionsMenu/TimeOfDayWidget/Evening\n", 60);
    EXPECT_TRUE(Checked(evening));
    EXPECT_EQ(view->ShownTimeOfDay(), "Evening");
    EXPECT_EQ(GameScenario::Instance().TimeOfDayType(), GameScenario::ETimeOfDayType::eEVENING);
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

using S = EMenuState;

// The desktop game service signs its local player in at the menu's start; without one the
// player stays a guest and the one-against-one mode stays closed.
class SignedInMenu : public testing::RealMenu, public ::testing::WithParamInterface<const char*> {
protected:
    void BeforeBoot() override {
        const char* player = GetParam();
        services.games->SetLocalPlayer(player ? std::optional<std::string>(player) : std::nullopt);
    }
};

TEST_P(SignedInMenu, ShowsThePlayerOrTheGuestAndOpensTheOneAgainstOneModeOnlyToAPlayer) {
    const bool signedIn = GetParam() != nullptr;
    EXPECT_EQ(Text("Header/PlayerNameLabel"), signedIn ? "ZOË [[FF0000]" : "GUEST");
    auto* avatar = Node("Header/PlayerAvatarTexture")->GetComponent<engine::ui::UITexture>();
    ASSERT_NE(avatar, nullptr);
    EXPECT_NE(avatar->mainTexture(), nullptr);  // the guest picture stands in either way
    Play(R"(
        0 tap MainMenu/NextButton
        40 tap MainMenu/ModeSelectionMenu/Multiplayer
    )", 100);
    if (signedIn) {
        EXPECT_EQ(view->MenuState(), S::eTrackSelection);
        return;
    }
    EXPECT_TRUE(UIMessageBox::Instance()->IsOpen());  // "you need to be connected"
    Play("0 hold Escape 1\n", 40);
    EXPECT_FALSE(UIMessageBox::Instance()->IsOpen());
    EXPECT_EQ(view->MenuState(), S::eModeSelecttion);
}

INSTANTIATE_TEST_SUITE_P(Players, SignedInMenu, ::testing::Values("zoë [ff0000]", nullptr),
                         [](const auto& info) { return std::string(info.param ? "LocalPlayer" : "Guest"); });

}  // namespace
}  // namespace vd
