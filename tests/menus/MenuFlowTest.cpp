/*
 * Plays a main menu built in code through whole journeys: choosing mode, track and options, buying
 * unlocks, opening overlays, searching for a multiplayer game and going back. SetUp joins the
 * view, the purchase manager, the panels and the message box, after which a scripted touch, a key
 * or a direct handler call sets the menu moving. A move takes several frames, so a test waits for
 * the target state before its next step unless it means to act in mid-move. Cash and unlocks are
 * read and written through the shared PlayerData instance. A load request is only counted, which
 * leaves the menu in its transition state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/testing/ScriptedInput.h"
#include "engine/ui/events/UIBoxCollider.h"
#include "engine/ui/controls/UIButton.h"
#include "menus/MenuManager.h"
#include "menus/MenuPurchaseManager.h"
#include "menus/MenuTestKit.h"
#include "menus/dialogs/ExitGameManager.h"
#include "menus/dialogs/RateUsMenuManager.h"
#include "menus/dialogs/UIMessageBox.h"
#include "profile/PlayerData.h"
#include "race/controller/GameScenario.h"

namespace {

using namespace vd;
using engine::GameObject;
using S = EMenuState;

// A main menu built in code: the panels the flows cross, each with its buttons bound to the
// view's handlers, so the scripted input plays it by touches and keys.
class MenuFlowTest : public vd::testing::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        GameObject* menuObject = GameObject::Create("Menu");
        view = menuObject->AddComponent<MenuManager>();
        purchases = menuObject->AddComponent<MenuPurchaseManager>();
        view->SoundController = soundObject;
        purchases->SoundController = soundObject;

        // The view and the purchase manager must exist before this point, because Panel registers
        // in the view's widget table and the button handlers call both objects.
        Panel("MainDownMenu", {0, -310}, 1280, 100);
        Panel("MainRightMenu", {560, 0}, 160, 400);
        auto* next = Panel("NextButton", {560, -310}, 160, 80);
        Bind(next, [this] { view->OnNextButtonClicked(); });
        Bind(Panel("BackButton", {-560, -310}, 160, 80), [this] { view->OnBackButtonClicked(); });
        Panel("LeftMenuBackGround", {-500, 0}, 200, 500);
        Panel("ScenarioSelectionInfo", {-500, 100}, 200, 200);
        auto* modes = Panel("ModeSelectionMenu", {0, -100}, 900, 200);
        Bind(Child(modes, "Carrier", -300), [this] { view->OnCarrierModeClicked(); });
        Bind(Child(modes, "FreeRide", 0), [this] { view->OnFreeDriveModeClicked(); });
        Bind(Child(modes, "Multiplayer", 300), [this] { view->OnMultiplayerModeClicked(); });
        auto* tracks = Panel("TrackSelectionMenu", {0, -100}, 900, 200);
        Bind(Child(tracks, "HighWay", -300), [this] { view->OnHighwayClicked(); });
        auto* desert = Child(tracks, "Desert", 0);
        Bind(desert, [this] { view->OnDesertClicked(); });
        Bind(Child(tracks, "City", 300), [this] { view->OnCityClicked(); });
        // The covering purchase widget sits over the desert button.
        auto* buyDesert = Child(desert, "DesertPurchaseWidget", 0);
        // Child gives its widgets depth 1, so depth 5 puts this one in front of the desert button
        // and the tap lands here while the desert is locked.
        buyDesert->SetDepth(5);
        // Child does not register what it creates, so the covering widget is added by hand to be
        // found by name.
        view->Widgets["DesertPurchaseWidget"] = buyDesert;
        Bind(buyDesert, [this] { purchases->OnPurchaseDesertClicked(); });
        // The panels from here on carry no buttons. They give the menu something to slide in and
        // out, and the tests call the handlers for them directly.
        Panel("ScenerioOptionsMenu", {0, -100}, 900, 200);
        Panel("CarrierSelectionMenu", {0, -100}, 900, 200);
        Panel("MultiplayerSearchingMenu", {0, -100}, 900, 200);
        Panel("SettingsMenu", {0, 0}, 600, 400);
        Panel("StatsMenu", {0, 0}, 600, 400);
        Panel("GiftsMenu", {0, 0}, 600, 400);
        Panel("NotEnoughCashMenu", {0, 0}, 600, 400);
        view->Widgets["CashLabel"] = Label("Cash");

        box = GameObject::Create("MessageBox")->AddComponent<UIMessageBox>();
        box->RootWidget = Widget("Box", nullptr, 500, 300);
        box->SoundController = soundObject;

        GameScenario::Instance();
        // Counts the request and drops the callback it is given, so no race ever starts and the
        // number of loads can be checked.
        view->Events().OnLoadGameEvent.Subscribe([this](std::function<void(float)>) { ++loads; });
        // The new components get two frames before the locks are refreshed from the emptied store,
        // which leaves the desert covered at the start of a test.
        fx.Step(2);
        purchases->RefreshTrackEnabled();
    }

    // The name serves twice: it is the key in the view's widget table and the first part of the
    // path in a scripted tap.
    engine::ui::UIWidget* Panel(const std::string& name, engine::Vector2 at, int w, int h) {
        auto* widget = Widget(name, nullptr, w, h);
        widget->transform()->SetLocalPosition({at.x, at.y, 0});
        view->Widgets[name] = widget;
        return widget;
    }
    // The position is relative to the parent, so the buttons at -300, 0 and 300 stand side by side
    // and move with their panel.
    engine::ui::UIWidget* Child(engine::ui::UIWidget* parent, const std::string& name, float x) {
        auto* widget = Widget(name, parent->gameObject(), 200, 120);
        widget->transform()->SetLocalPosition({x, 0, 0});
        widget->SetDepth(1);
        return widget;
    }
    // The collider gives the widget an area that touches can hit and the button turns the hit into
    // the handler call; a tap needs both.
    void Bind(engine::ui::UIWidget* widget, std::function<void()> handler) {
        widget->gameObject()->AddComponent<engine::ui::UIBoxCollider>();
        widget->gameObject()->AddComponent<engine::ui::UIButton>()->onClick.Add(std::move(handler));
    }
    // Steps until the menu rests in the state (a move takes well under a second).
    bool Reach(S state) {
        // The limit of 120 frames is two seconds at 60 frames per second, so a menu that never
        // arrives fails the test and does not hang it.
        return fx.StepUntil([&] { return view->MenuState() == state; }, 120);
    }

    MenuManager* view = nullptr;
    MenuPurchaseManager* purchases = nullptr;
    UIMessageBox* box = nullptr;
    int loads = 0;
};

TEST_F(MenuFlowTest, FreeRideOnTheDesertBoughtOnTheWayRaisesTheLoad) {
    // Exactly the price of the desert, so a correct purchase ends at zero.
    PlayerData::Instance().SetCash(4000);
    engine::testkit::ScriptedInput script(fx);
    // Each line holds a frame number, an action and a target, with slashes leading to child
    // widgets. The gaps between frames leave room for the moves: the tap at 40 starts one that has
    // to be over by the check at 99. A slower transition would need larger numbers here and in the
    // checks.
    ASSERT_TRUE(script.Load(R"(
        0 tap NextButton
        40 tap ModeSelectionMenu/FreeRide
        110 tap TrackSelectionMenu/Desert/DesertPurchaseWidget
        160 tap TrackSelectionMenu/Desert
        220 tap NextButton
    )"));
    // Checks sit one frame ahead of the next tap, so they see the menu at rest from the previous
    // one.
    script.At(39, [&] { EXPECT_EQ(view->MenuState(), S::eModeSelecttion); });
    // The purchase widget covers the locked desert: the tap lands on it, and the view refuses
    // the desert itself through any other path too.
    script.At(99, [&] {
        EXPECT_EQ(view->MenuState(), S::eTrackSelection);
        view->OnDesertClicked();
        EXPECT_EQ(view->MenuState(), S::eTrackSelection);
    });
    // A purchase of 4,000 is asked about first.
    script.At(112, [&] {
        // The tap has only raised the question; nothing is charged until the player presses OK.
        EXPECT_EQ(PlayerData::Instance().Cash(), 4000);
        ASSERT_TRUE(box->IsOpen());
        box->OnOkButtonClicked();
    });
    script.At(159, [&] {
        EXPECT_EQ(PlayerData::Instance().Cash(), 0);
        EXPECT_TRUE(PlayerData::Instance().DesertTrackEnabled());
        EXPECT_EQ(PlayerData::Instance().GameStat().MoneySpend(), 4000);
        EXPECT_EQ(view->Label("CashLabel")->text(), "0");
        // The cover has to be gone by now, or the tap at frame 160 would hit it again and never
        // reach the desert button.
        EXPECT_FALSE(view->Widgets["DesertPurchaseWidget"].get()->gameObject()->activeSelf());
    });
    script.At(219, [&] {
        EXPECT_EQ(view->MenuState(), S::eScenerioOptionsSelection);
        EXPECT_EQ(view->ShownTrack(), "Desert");
        EXPECT_EQ(view->ShownMode(), MenuManager::kFreeRide);
    });
    script.Run(240);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(script.faults().empty()) << script.faults().front();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(view->MenuState(), S::eMenuTranstiton);  // stays while the race loads
}

TEST_F(MenuFlowTest, TooLittleCashOpensThePanelAndChangesNothing) {
    // One short of the price of 4000, the closest balance that must still be refused.
    PlayerData::Instance().SetCash(3999);
    view->OnNextButtonClicked();
    ASSERT_TRUE(Reach(S::eModeSelecttion));
    view->OnFreeDriveModeClicked();
    ASSERT_TRUE(Reach(S::eTrackSelection));
    purchases->OnPurchaseDesertClicked();
    ASSERT_TRUE(Reach(S::eNotEnoughCash));
    EXPECT_EQ(PlayerData::Instance().Cash(), 3999);
    EXPECT_FALSE(PlayerData::Instance().DesertTrackEnabled());
    // Closing the panel returns to the track selection where the purchase was tried, not to the
    // main menu.
    view->OnCloseNotEnoughCashButtonClicked();
    EXPECT_TRUE(Reach(S::eTrackSelection));
}

TEST_F(MenuFlowTest, AnOwnedUnlockIsNotChargedAgain) {
    // More than the price, so an unchanged balance means that ownership stopped the charge and not
    // a lack of cash.
    PlayerData::Instance().SetCash(10000);
    PlayerData::Instance().SetDesertTrackEnabled(true);
    purchases->OnPurchaseDesertClicked();
    EXPECT_EQ(PlayerData::Instance().Cash(), 10000);
}

TEST_F(MenuFlowTest, EveningAndNightUnlocksChargeTheChosenMapsPrice) {
    struct Case {
        const char* level;
        bool night;
        int price;
    };
    // Each row hands out exactly the expected price, so a balance of zero at the end proves the
    // amount. In the maps listed with both, night costs twice the evening: 4000 against 2000 on
    // the highway and 16000 against 8000 in the city.
    for (const Case& c : {Case{"Highway", true, 4000}, Case{"Desert", true, 8000}, Case{"City", true, 16000},
                          Case{"City", false, 8000}, Case{"Highway", false, 2000}}) {
        // An unlock kept from an earlier row would count as owned and not be charged, so the store
        // is emptied each time.
        vd::testing::StartOnEmptyStore();
        // The purchase handlers take no map argument; the level set in the scenario decides which
        // price applies.
        GameScenario::Instance().SetLevel(c.level);
        PlayerData::Instance().SetCash(c.price);
        c.night ? purchases->OnPurchaseNightClicked() : purchases->OnPurchaseEvenningClicked();
        // From 4,000 on the player is asked first.
        EXPECT_EQ(box->IsOpen(), c.price >= 4000) << c.level << c.night;
        if (box->IsOpen()) {
            EXPECT_EQ(PlayerData::Instance().Cash(), c.price);
            box->OnOkButtonClicked();
            // Gives the box time to finish hiding, so the next row's check of whether it opened is
            // not answered by this one.
            fx.StepSeconds(1.0);
        }
        EXPECT_EQ(PlayerData::Instance().Cash(), 0) << c.level << c.night;
    }
}

TEST_F(MenuFlowTest, HandlersDuringAMoveAndTheWaitBeforeAChoice) {
    view->OnNextButtonClicked();
    EXPECT_EQ(view->MenuState(), S::eMenuTranstiton);
    view->OnFreeDriveModeClicked();  // mode handler outside its state: nothing
    // The count is taken after the ignored mode click, so the difference of one belongs to the
    // Next press alone.
    const int sounds = sound->buttons;
    view->OnNextButtonClicked();  // only the sound
    EXPECT_EQ(sound->buttons, sounds + 1);
    ASSERT_TRUE(Reach(S::eModeSelecttion));
    EXPECT_EQ(view->ShownMode(), MenuManager::kEndlessMode);
    view->OnFreeDriveModeClicked();
    fx.StepSeconds(0.1);
    EXPECT_EQ(view->ShownMode(), MenuManager::kEndlessMode);  // still waiting its 0.15 s
    // Brings the total to 0.2 s, past the 0.15 s wait, so the chosen mode is now shown.
    fx.StepSeconds(0.1);
    EXPECT_EQ(view->ShownMode(), MenuManager::kFreeRide);
    ASSERT_TRUE(Reach(S::eTrackSelection));
    view->OnNextButtonClicked();  // proceeds at once with the shown track
    EXPECT_TRUE(Reach(S::eScenerioOptionsSelection));
    // Three Back presses retrace the journey one state at a time, each waiting for the previous
    // move to end.
    view->OnBackButtonClicked();
    EXPECT_TRUE(Reach(S::eTrackSelection));
    view->OnBackButtonClicked();
    EXPECT_TRUE(Reach(S::eModeSelecttion));
    view->OnBackButtonClicked();
    EXPECT_TRUE(Reach(S::eMainMenu));
}

TEST_F(MenuFlowTest, ALockedEveningFallsBackToMorningAndMidnightToEvening) {
    std::vector<int> changes;
    view->Events().OnTimeOfDayChanged.Subscribe([&](int i) { changes.push_back(i); });
    // Only the highway evening is unlocked. Midnight stays locked, so the earlier choice cannot be
    // kept.
    PlayerData::Instance().SetHighwayEveningEnabled(true);
    purchases->RefreshTrackEnabled();
    view->InitializeToggles("MiniCooper", 2, 0, 1, 0, 0, 0.5f);  // midnight chosen before
    EXPECT_EQ(view->ShownTimeOfDay(), "Midnight");
    view->OnNextButtonClicked();
    ASSERT_TRUE(Reach(S::eModeSelecttion));
    view->OnNextButtonClicked();
    ASSERT_TRUE(Reach(S::eTrackSelection));
    view->OnNextButtonClicked();
    ASSERT_TRUE(Reach(S::eScenerioOptionsSelection));
    // Midnight is index 2 and evening index 1. The single entry shows that the fallback was
    // announced once by the time the options were reached, without passing through any other
    // value.
    EXPECT_EQ(changes, std::vector<int>{1});
    // Night stays locked: its click does nothing.
    view->OnMidnightClicked();
    EXPECT_EQ(view->ShownTimeOfDay(), "Evening");
}

TEST_F(MenuFlowTest, EscapeWithTheMessageBoxOverTheOptionsClosesOnlyTheBox) {
    view->OnNextButtonClicked();
    ASSERT_TRUE(Reach(S::eModeSelecttion));
    view->OnNextButtonClicked();
    ASSERT_TRUE(Reach(S::eTrackSelection));
    view->OnNextButtonClicked();
    ASSERT_TRUE(Reach(S::eScenerioOptionsSelection));
    int closed = 0;
    // The closing action is the last argument, so the counter rises when Escape dismisses the box.
    box->ShowWithOneButton("", "over the options", "OK", {}, [&] { ++closed; });
    engine::testkit::ScriptedInput script(fx);
    // Press and release are separate events one frame apart, and the remaining frames let the box
    // finish hiding.
    ASSERT_TRUE(script.Load("0 down Escape\n1 up Escape\n"));
    script.Run(30);
    EXPECT_FALSE(box->IsOpen());
    EXPECT_EQ(closed, 1);
    // The same key press must not also reach the menu behind, where it would have gone back to the
    // tracks.
    EXPECT_EQ(view->MenuState(), S::eScenerioOptionsSelection);
    fx.TapKey(engine::KeyCode::Escape);  // now it acts as Back
    EXPECT_TRUE(Reach(S::eTrackSelection));
}

TEST_F(MenuFlowTest, MultiplayerWithoutTheGameServiceStaysOnTheModes) {
    view->OnNextButtonClicked();
    ASSERT_TRUE(Reach(S::eModeSelecttion));
    view->OnMultiplayerModeClicked();
    // Long enough to pass the 0.15 s wait after a mode click, so the refusal has already opened
    // the box.
    fx.StepSeconds(0.3);
    EXPECT_TRUE(box->IsOpen());
    // The mode is shown as chosen although the menu goes no further than the mode selection.
    EXPECT_EQ(view->ShownMode(), MenuManager::kMultiplayerMode);
    box->OnDoneButtonClicked();
    EXPECT_TRUE(Reach(S::eModeSelecttion));
}

TEST_F(MenuFlowTest, MultiplayerSearchReachesTheWaitingPanelAndBackCancelsOncePerPress) {
    int searches = 0, cancels = 0;
    view->Events().OnSearchMultiplayerGameEvent.Subscribe([&](int) { ++searches; });
    view->Events().OnCancelMultiplayerSearchEvent.Subscribe([&] { ++cancels; });
    // This call is what separates the test from the previous one: with sign-in and connection
    // reported as fine, the same click goes on to the tracks.
    view->SetAuthenticatedAndInternetConnectionOK(true);
    view->OnNextButtonClicked();
    ASSERT_TRUE(Reach(S::eModeSelecttion));
    view->OnMultiplayerModeClicked();
    ASSERT_TRUE(Reach(S::eTrackSelection));
    view->OnNextButtonClicked();
    ASSERT_TRUE(Reach(S::eScenerioOptionsSelection));
    view->OnNextButtonClicked();
    ASSERT_TRUE(Reach(S::eMultiplayerSearching));
    EXPECT_EQ(searches, 1);
    // Next is off while the search runs, so the player can only wait or go back.
    EXPECT_FALSE(view->NextEnabled());
    view->OnBackButtonClicked();
    view->OnBackButtonClicked();  // while the panel still slides out
    // Each press raises its own cancel event, even during the slide, so a subscriber has to cope
    // with being told twice. The state still goes back only one step.
    EXPECT_EQ(cancels, 2);
    EXPECT_TRUE(Reach(S::eScenerioOptionsSelection));
    EXPECT_EQ(loads, 0);
}

TEST_F(MenuFlowTest, OverlaysReturnToTheStateTheyWereOpenedFrom) {
    view->OnStatsButtonClicked();
    ASSERT_TRUE(Reach(S::eStats));
    view->OnCloseStatsButtonClicked();
    ASSERT_TRUE(Reach(S::eMainMenu));
    view->OnNextButtonClicked();
    ASSERT_TRUE(Reach(S::eModeSelecttion));
    view->OnSettingsButtonClicked();
    ASSERT_TRUE(Reach(S::eSettings));
    // The settings were opened from the mode selection, yet this way of closing goes to the main
    // menu and not back to where they were opened.
    view->CloseSettingsThenGoHome();
    EXPECT_TRUE(Reach(S::eMainMenu));
}

TEST_F(MenuFlowTest, HighScoresAndCountUps) {
    auto* one = Label("One");
    auto* two = Label("Two");
    auto* random = Label("Random");
    auto* invite = Label("Invite");
    view->Widgets["OneWayHighScore"] = one;
    view->Widgets["TwoWayHighScore"] = two;
    view->Widgets["RandomMultiplayerHighScore"] = random;
    view->Widgets["InviteMultiplayerHighScore"] = invite;
    view->SetHighScores(-1, 0, 5, 12);
    // The joined text reads as "-", "-", "5" and "12": both -1 and 0 are shown as a dash, and
    // positive scores as they are.
    EXPECT_EQ(one->text() + two->text() + random->text() + invite->text(), "--512");
    // The count-up finds text it cannot read as a number and still has to end on the exact target.
    view->Label("CashLabel")->SetText("not a number");
    view->SetCash(300, true, true, 0.5f);
    // Runs past the 0.5 s count, so the label is read after its last change.
    fx.StepSeconds(0.7);
    EXPECT_EQ(view->Label("CashLabel")->text(), "300");
}

TEST_F(MenuFlowTest, TheMenuOpenedOnTheCareerListSkipsTheMainMenu) {
    GameObject* other = GameObject::Create("Menu2");
    auto* second = other->AddComponent<MenuManager>();
    // Set before this menu has had its first frame, so it can start with the career list. None of
    // the panels are registered with it, which means the moves here also run without widgets.
    second->SetInitialState(S::eCarrierLevelSelection);
    EXPECT_TRUE(fx.StepUntil([&] { return second->MenuState() == S::eCarrierLevelSelection; }, 120));
    EXPECT_EQ(second->ShownMode(), MenuManager::kCarrierMode);
    second->OnNextButtonClicked();
    EXPECT_EQ(second->MenuState(), S::eMenuTranstiton);
}

}  // namespace
