/*
 * Drives the race HUD's manager through its menus, gauges, warnings and crash overlays, using
 * plain widgets and recorders for sound and ads. SetUp fills the fields and the services before
 * the first frame, so the manager starts with everything in place. Most tests then call a show or
 * hide method with a callback, wait less or more than the transition takes, and compare the
 * callback's flag with the active flags of the widgets. The ad and sound recorders are shared by
 * the whole test, so counts are compared with a value taken just before the call.
 */
#include <gtest/gtest.h>

#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "race/controller/GameScenario.h"
#include "race/hud/HudFixture.h"
#include "race/hud/UIManager.h"

namespace {

using namespace vd;
using engine::GameObject;
using engine::ui::UILabel;
using Mode = GameScenario::EModeType;

class UIManagerTest : public vd::testing::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        hud = Add<UIManager>("HUD");
        auto* soundObject = GameObject::Create("Sound");
        sound = soundObject->AddComponent<vd::testing::RecordingSound>();
        // The manager is handed the object, not the component, and has to reach the recorder
        // through it.
        hud->SoundControllerObject = soundObject;
        hud->BGSprite = Make("Background", nullptr, 0, 0, 1280, 720);
        hud->PauseMenu = Make("PauseMenu", nullptr, 0, 0, 600, 400);
        // Placed flush with the left edge: centre -490 less half the width of 300 is -640, half of
        // the 1280 screen. The right gauges mirror this.
        hud->LeftGauges = Make("LeftGauges", nullptr, -490, -40, 300, 300);
        hud->RightGauges = Make("RightGauges", nullptr, 490, -40, 300, 300);
        hud->DownButtonsWidget = Make("Down", nullptr, 0, -250, 1280, 220);
        hud->SelectorButtonWidget = Make("Selector", nullptr, -590, 120, 100, 100);
        hud->N2OButtonWidget = Make("Nitro", nullptr, 590, 120, 100, 100);
        // The two crash overlays start switched off, unlike the panels above, which are made
        // active and left to the manager to hide.
        hud->CrackedTexture = Make("Cracked", nullptr, 0, 0, 1280, 720, false);
        hud->BloodScreenTexture = Make("Blood", nullptr, 0, 0, 1280, 720, false);
        hud->TimeWidget = Make("Time");
        hud->DistanceWidget = Make("Distance");
        hud->ScoreWidget = Make("Score");
        hud->TimeLabel = Make<UILabel>("TimeLabel", hud->TimeWidget->gameObject());
        hud->TimeLabelPF = Make<UILabel>("TimeLabelPF", hud->TimeWidget->gameObject());
        hud->SetServices(engine::Ref<IHudServices>(&services));
        // Runs after all the wiring, so the manager's start-up sees complete fields.
        fx.Step();
    }
    bool On(const UIManager::Widget& w) const { return w->gameObject()->activeSelf(); }

    UIManager* hud = nullptr;
    vd::testing::RecordingSound* sound = nullptr;
    // Created while the fixture is constructed, before SetUp, when root is still null; the object
    // therefore has no parent. The engine already exists because the base class holds it.
    vd::testing::RecordingServices& services = *Add<vd::testing::RecordingServices>("Services");
};

TEST_F(UIManagerTest, StartsWithEverythingButTheRaceReadOutsHidden) {
    EXPECT_FALSE(On(hud->PauseMenu));
    EXPECT_FALSE(On(hud->BGSprite));
    EXPECT_FALSE(On(hud->LeftGauges));
    EXPECT_FALSE(On(hud->RightGauges));
    EXPECT_TRUE(On(hud->DownButtonsWidget));  // the driving buttons stay until racing ends
}

TEST_F(UIManagerTest, PauseShowsAndHidesTheMrecEachTimeWithTheMenuInPlace) {
    // Two rounds, so that state left over from the first opening, such as a shifted menu or a
    // used-up callback, would show in the second.
    for (int round = 1; round <= 2; ++round) {
        bool shown = false;
        const int shownBefore = services.mrecShown, hiddenBefore = services.mrecHidden;
        hud->ShowPauseMenu([&] { shown = true; });
        // Opening may ask for the ad more than once, while closing must hide it exactly once.
        EXPECT_GT(services.mrecShown, shownBefore);
        EXPECT_TRUE(On(hud->PauseMenu));
        // Checked before any frame runs: the menu is at its final place from the start and does
        // not slide in.
        EXPECT_FLOAT_EQ(hud->PauseMenu->transform()->localPosition().x, 0.0f);
        Run(0.1);
        // Opening takes between 0.1 and 0.2 s, and the callback waits for its end. Closing is
        // bracketed the same way, with the menu still active halfway.
        EXPECT_FALSE(shown);
        Run(0.1);
        EXPECT_TRUE(shown);
        EXPECT_TRUE(On(hud->BGSprite));
        hud->OnPauseResumeButtonCliced();
        EXPECT_EQ(services.mrecHidden, hiddenBefore + 1);
        Run(0.1);
        EXPECT_TRUE(On(hud->PauseMenu));
        Run(0.1);
        EXPECT_FALSE(On(hud->PauseMenu));
        EXPECT_FALSE(On(hud->BGSprite));
    }
    hud->OnPauseButtonClicked();
    EXPECT_EQ(sound->calls.back(), "button");
}

TEST_F(UIManagerTest, TheTimeLabelTurnsRedBelowTenSecondsAndBackWhenTimeIsAdded) {
    hud->HandleLastSecond(10, 10.2f);
    EXPECT_FALSE(hud->TimeWarningOn());
    EXPECT_FALSE(sound->ticking);
    // With a limit of 10, 10.2 s left is no warning and 9.9 s is. Colour, outline and ticking
    // sound switch together.
    hud->HandleLastSecond(10, 9.9f);
    EXPECT_TRUE(hud->TimeWarningOn());
    EXPECT_TRUE(sound->ticking);
    EXPECT_EQ(hud->TimeLabel->color(), Config::Menu::RedColor);
    EXPECT_EQ(hud->TimeLabelPF->effectColor, Config::Menu::RedColor);
    // 9 s left plus a bonus of 5 makes 14 s: the warning has to be undone, not merely left to run
    // out.
    hud->HandleLastSecond(10, 9.0f + 5.0f);
    EXPECT_FALSE(hud->TimeWarningOn());
    EXPECT_FALSE(sound->ticking);
    EXPECT_EQ(hud->TimeLabel->color(), Config::Menu::GreenColor);
}

TEST_F(UIManagerTest, ReadOutsFollowTheRaceMode) {
    struct Case {
        Mode mode;
        bool time, distance, score;
    };
    // One HUD goes through all modes in turn, so Init must switch read-outs back on as well as
    // off: time is hidden by the first case and needed by the second. The mode is set before Init,
    // which takes the layout from it.
    for (const Case& c : {Case{Mode::eCARRIER, false, true, true}, Case{Mode::eTIME, true, true, true},
                          Case{Mode::eINFINITE, false, true, true}, Case{Mode::eMULTIPLAYER, false, true, true},
                          Case{Mode::eFREE, false, true, false}}) {
        GameScenario::Instance().SetModeType(c.mode);
        hud->Init();
        EXPECT_EQ(On(hud->TimeWidget), c.time) << static_cast<int>(c.mode);
        EXPECT_EQ(On(hud->DistanceWidget), c.distance) << static_cast<int>(c.mode);
        EXPECT_EQ(On(hud->ScoreWidget), c.score) << static_cast<int>(c.mode);
    }
}

TEST_F(UIManagerTest, PanelsSlideInFromTheirEdgesAndHidingWithoutButtonsNeverCompletes) {
    bool shown = false;
    hud->ShowGamePlayMenu(true, [&] { shown = true; });
    // Off the left edge: -(640 - 490 + 150) - 20 from its place.
    EXPECT_FLOAT_EQ(hud->LeftGauges->transform()->localPosition().x, -490.0f - 320.0f);
    EXPECT_FLOAT_EQ(hud->RightGauges->transform()->localPosition().x, 490.0f + 320.0f);
    Run(0.25);
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(hud->LeftGauges->transform()->localPosition().x, -490.0f);

    bool hidden = false;
    // With false the gauges leave but the driving buttons stay, and the callback is not called
    // even after 0.5 s. Code that waits for it must pass true.
    hud->HideGamePlayMenu(false, [&] { hidden = true; });
    Run(0.5);
    EXPECT_FALSE(On(hud->LeftGauges));
    EXPECT_TRUE(On(hud->DownButtonsWidget));
    EXPECT_FALSE(hidden);
    hud->HideGamePlayMenu(true, [&] { hidden = true; });
    Run(0.25);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(On(hud->N2OButtonWidget));
}

TEST_F(UIManagerTest, WithBloodOffACrashShowsOnlyTheCrackAndCompletesOnce) {
    // The same counter runs through showing and hiding: one overlay or two, each call completes
    // once, giving 1 and then 2. The second round also shows that the crack can come back after it
    // was hidden.
    for (bool blood : {false, true}) {
        PlayerData::Instance().SetShowBlood(blood);
        int done = 0;
        hud->ShowCrackedScreen(true, [&] { ++done; });
        Run(0.25);
        EXPECT_TRUE(On(hud->CrackedTexture));
        EXPECT_EQ(On(hud->BloodScreenTexture), blood);
        EXPECT_EQ(done, 1);
        hud->HideCrackedScreen(1.5f, 0, [&] { ++done; });
        // Just past the 1.5 s given to the hide call.
        Run(1.6);
        EXPECT_EQ(done, 2);
        EXPECT_FALSE(On(hud->CrackedTexture));
    }
}

TEST_F(UIManagerTest, ContinueOfferDarkensTheScreenAndAcceptingLightsItAgain) {
    auto* dialog = Add<UIGameOverContinue>("Continue");
    dialog->GameOverContinueWidget = Make("Gold", dialog->gameObject(), 0, 0, 400, 200, false);
    dialog->GameOverContinueVideoWidget = Make("Video", dialog->gameObject(), 0, -200, 400, 200, false);
    // Assigned after the manager has already started, so the manager has to read this field when
    // the offer is shown.
    hud->mGameOverContinue = dialog;
    fx.Step();
    int accepted = 0;
    const int mrec = services.mrecShown;
    // Only the accept callback is given; the other three are empty and this path must not need
    // them.
    hud->ShowGameOverContinueMenu(3.5f, 1, false, false, [&] { ++accepted; }, {}, {}, {});
    EXPECT_EQ(services.mrecShown, mrec + 1);
    Run(0.25);
    EXPECT_TRUE(On(hud->BGSprite));
    EXPECT_TRUE(hud->IsGameOverContinueActive());
    // Accepting has to close the offer and lift the dark background as well as run the callback.
    dialog->OnAcceptButtonClicked();
    Run(0.5);
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(On(hud->BGSprite));
    EXPECT_FALSE(hud->IsGameOverContinueActive());
}

}  // namespace
