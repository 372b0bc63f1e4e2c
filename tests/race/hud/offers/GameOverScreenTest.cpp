#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/text/DisplayCulture.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "race/controller/GameScenario.h"
#include "race/hud/HudFixture.h"
#include "engine/ui/tween/TypewriterEffect.h"
#include "race/hud/offers/UIGameOverManager.h"

namespace {

using namespace vd;
using engine::ui::UILabel;
using Info = Config::Game::GameOverInfo;

class GameOverScreenTest : public vd::testing::HudFixture {
protected:
    // Both resets come first, because the results are static and would otherwise carry a previous
    // test's money or duel flag into this one.
    void SetUp() override {
        HudFixture::SetUp();
        Info::Reset();
        Info::ResetMultiplayer();
        screen = Add<UIGameOverManager>("GameOver");
        auto* g = screen->gameObject();
        // Walks over the addresses of the screen's fields and gives each a widget of its own, so
        // that a visibility check on one says nothing about another. A new field of the screen
        // that needs a widget has to be added to this list or to the label list below.
        for (auto* w : {&screen->MoneyGroup, &screen->MainButtonGroup, &screen->ScoreLevelGroup,
                        &screen->GameOverWatchVideoButton, &screen->HomeButton, &screen->CarrierContinueButton,
                        &screen->RestartButton, &screen->ShareButton, &screen->MultiplayerWidget,
                        &screen->PlayerGlowSprite, &screen->OpponentGlowSprite})
            *w = Make("Group", g);
        for (auto* l : {&screen->GameOverLabel, &screen->CarrierModeBonusLabel, &screen->PlayerNameLabel,
                        &screen->PlayerWinnerLabel, &screen->OpponentNameLabel, &screen->OpponentWinnerLabel,
                        &screen->DistanceMeterLabel, &screen->SpeedingMeterLabel, &screen->CloseOvertakeLabel,
                        &screen->OppositeLineLabel, &screen->OppositeLineLabelPF, &screen->MissionCompletedLabel,
                        &screen->MissionCompletedLabelText, &screen->DistanceMeterMoneyLabel,
                        &screen->SpeedingMeterMoneyLabel, &screen->CloseOvertakeMoneyLabel,
                        &screen->OppositeLineMoneyLabel, &screen->MissionCompletedMoneyLabel,
                        &screen->TotalMoneyEarnedLabel, &screen->BonusLabel1, &screen->BonusLabel2,
                        &screen->CashDoublerLabel})
            *l = Make<UILabel>("Label", g);
        auto* soundObject = engine::GameObject::Create("Sound");
        sound = soundObject->AddComponent<vd::testing::RecordingSound>();
        screen->SetSoundInterface(engine::Ref<IMenuSoundInterface>(sound));
        screen->SetServices(engine::Ref<IHudServices>(&services));
        fx.Step();
        // Starts the tests from the hidden state. This hide also counts as one request to take the
        // banner away, which later totals have to include.
        screen->Hide(0, 0, nullptr);
        fx.Step();
    }
    // Reads the object's own active flag, so it tells what the screen set on that widget and not
    // whether its parent group is shown.
    bool On(const UIGameOverManager::Widget& w) const { return w->gameObject()->activeSelf(); }
    bool On(const UIGameOverManager::Label& l) const { return l->gameObject()->activeSelf(); }

    UIGameOverManager* screen = nullptr;
    vd::testing::RecordingSound* sound = nullptr;
    // Made while the fixture is constructed, before SetUp runs, so it already exists when SetUp
    // hands its address to the screen.
    vd::testing::RecordingServices& services = *Add<vd::testing::RecordingServices>("Services");
};

// The four amounts add up to 925 + 100 + 150 + 150 = 1325. The next totals, 1458 and 1750, are
// supplied as results and merely displayed, while the last one, 3500, is worked out by the screen
// as twice 1750.
TEST_F(GameOverScreenTest, EndlessRaceCountsTheRecordThenBonusRowsFollowEachOther) {
    GameScenario::Instance().SetModeType(GameScenario::EModeType::eINFINITE);
    Info::GameOverType = "CRASHED !";
    Info::DistanceTraveled = 12.34f;
    Info::SpeedingSeconds = 20;
    Info::CloseOvertakes = 15;
    Info::OppositeLineSeconds = 30;
    Info::DistanceTravelledMoney = 925;
    Info::SpeedingMoney = 100;
    Info::CloseOvertakeMoney = 150;
    Info::OppositeLineMoney = 150;
    Info::TotalMoney = 1325;
    Info::TotalMoneyBonus1 = 1458;
    Info::TotalMoneyBonus2 = 1750;
    Info::Bonus1String = "+ 10%   MANUAL";
    Info::Bonus2String = "+ 20%   NIGHT";
    Info::CashDoubler = true;
    int buttons = 0;
    screen->Show(0, 0, true, false, [&] { ++buttons; });
    EXPECT_EQ(services.mrecShown, 1);
    EXPECT_EQ(screen->GameOverLabel->text(), "CRASHED !");
    // Two frames are enough for the first count, and the first bonus row must still be off at that
    // point, because it waits 0.6 seconds.
    fx.Step(2);
    EXPECT_EQ(screen->DistanceMeterLabel->text(), "12.34");
    EXPECT_EQ(screen->SpeedingMeterLabel->text(), "20.0");
    EXPECT_EQ(screen->CloseOvertakeLabel->text(), "15");
    EXPECT_EQ(screen->OppositeLineLabelPF->text(), "S");
    EXPECT_EQ(screen->DistanceMeterMoneyLabel->text(), "925");
    EXPECT_EQ(screen->TotalMoneyEarnedLabel->text(), "1325");
    EXPECT_FALSE(On(screen->BonusLabel1));
    Run(0.6);
    EXPECT_TRUE(On(screen->BonusLabel1));
    EXPECT_EQ(screen->BonusLabel1->text(), "+ 10%   MANUAL");
    EXPECT_EQ(screen->TotalMoneyEarnedLabel->text(), "1458");
    EXPECT_FALSE(On(screen->BonusLabel2));
    // Each stage waits 0.6 s after the previous count, which itself takes a frame or two.
    Run(0.65);
    EXPECT_EQ(screen->TotalMoneyEarnedLabel->text(), "1750");
    EXPECT_FALSE(On(screen->CashDoublerLabel));
    // The buttons come only after the last stage. Here that is the cash doubler, so the callback
    // has not run even though both bonus totals are shown.
    EXPECT_EQ(buttons, 0);
    Run(0.65);
    EXPECT_TRUE(On(screen->CashDoublerLabel));
    EXPECT_EQ(screen->TotalMoneyEarnedLabel->text(), "3500");
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(On(screen->MainButtonGroup));
    EXPECT_TRUE(On(screen->GameOverWatchVideoButton));
    EXPECT_TRUE(On(screen->HomeButton));
    EXPECT_FALSE(On(screen->CarrierContinueButton));
    ASSERT_EQ(services.events, std::vector<std::string>{"level_lose"});
    // The mode is expected as the first parameter of the event, under the name of its enumerator.
    EXPECT_EQ(services.params[0][0], (std::pair<std::string, std::string>{"mode", "eINFINITE"}));

    screen->Hide(0.18f, 0, nullptr);
    Run(0.3);
    EXPECT_FALSE(On(screen->MoneyGroup));
    EXPECT_EQ(services.mrecHidden, 2);  // the one of SetUp's hide and this one
}

TEST_F(GameOverScreenTest, WithTheEffectTheButtonsWaitForTheTitleToBeTypedOut) {
    auto* typewriter = screen->GameOverLabel->gameObject()->AddComponent<engine::ui::TypewriterEffect>();
    // The title has 11 characters, so at 20 a second it takes 0.55 seconds. Three frames fall well
    // inside that time, and the further 0.7 seconds go past it.
    typewriter->charsPerSecond = 20;
    screen->GameOverTypeWriterEffect = typewriter;
    Info::GameOverType = "TIME IS UP!";
    for (int round = 0; round < 2; ++round) {  // a second show replaces the handler, never adds one
        int buttons = 0;
        screen->Show(0, 0, true, true, [&] { ++buttons; });
        fx.Step(3);
        // The label already holds the whole title while it is being typed, so the text cannot be
        // used to tell whether the effect has finished.
        EXPECT_EQ(screen->GameOverLabel->text(), "TIME IS UP!");
        EXPECT_EQ(buttons, 0);  // the money has been counted, the title is still typing
        EXPECT_FALSE(On(screen->MainButtonGroup));
        Run(0.7);
        EXPECT_EQ(buttons, 1);
        EXPECT_TRUE(On(screen->MainButtonGroup));
        EXPECT_TRUE(On(screen->GameOverWatchVideoButton));
        // The screen is hidden and a frame passes before the next round, so the second Show starts
        // from the same state as the first.
        screen->Hide(0, 0, nullptr);
        fx.Step();
    }
    // One typing sound is asked for per show, which makes two for the two rounds.
    EXPECT_EQ(std::count(sound->calls.begin(), sound->calls.end(), "typing"), 2);
}

// No amounts are set after the reset, so no bonus stage adds its 0.6 seconds and the callback
// arrives within two frames. The third argument of Show is false here and the video button stays
// off.
TEST_F(GameOverScreenTest, NothingEarnedShowsTheButtonsAtOnce) {
    int buttons = 0;
    screen->Show(0, 0, false, false, [&] { ++buttons; });
    fx.Step(2);
    EXPECT_EQ(buttons, 1);
    EXPECT_FALSE(On(screen->GameOverWatchVideoButton));
}

TEST_F(GameOverScreenTest, ACompletedCareerLevelOffersTheVideoAnyway) {
    GameScenario::Instance().SetModeType(GameScenario::EModeType::eCARRIER);
    PlayerData::Instance().SetSelectedCarrierStage("LEVEL 3");
    Info::MissionCompletedMoney = 2000;
    Info::TotalMoney = 2000;
    // The third argument is false as in the test before, yet the video button appears, because the
    // level was completed. No frame is stepped before the checks: the choice of buttons and the
    // events are settled inside Show itself.
    screen->Show(0, 0, false, false, nullptr);
    EXPECT_TRUE(On(screen->GameOverWatchVideoButton));
    EXPECT_TRUE(On(screen->CarrierContinueButton));
    EXPECT_FALSE(On(screen->HomeButton));
    ASSERT_EQ(services.events, (std::vector<std::string>{"level_carrier_win", "level_win"}));
    // The index is the number at the end of the stage name, so LEVEL 3 is logged as 3.
    EXPECT_EQ(services.params[0][0], (std::pair<std::string, std::string>{"levelIndex", "3"}));
}

TEST_F(GameOverScreenTest, DuelQuitPenaltyCountsDownWithAStarAndPeerNamesStayPlainText) {
    // A culture with a decimal comma shows that the distance is formatted for the player: 0.2
    // becomes 0,20.
    DisplayCulture::Set("de-DE");
    Info::isMultiplayerRace = true;
    Info::MissionCompletedMoney = -500;
    Info::DistanceTravelledMoney = 15;
    // The penalty outweighs the 15 earned: -500 + 15 = -485. Counting has to work downwards and
    // keep the sign.
    Info::TotalMoney = -485;
    Info::DistanceTraveled = 0.2f;
    Info::PlayerName = "ME";
    Info::OpponentName = "[ff0000]BOSS[-]";
    Info::MultiplayerWin = false;
    screen->Show(0, 0, false, false, nullptr);
    fx.Step(2);
    EXPECT_EQ(screen->MissionCompletedLabel->text(), "*");
    EXPECT_EQ(screen->MissionCompletedMoneyLabel->text(), "-500");
    EXPECT_EQ(screen->TotalMoneyEarnedLabel->text(), "-485");
    EXPECT_EQ(screen->DistanceMeterLabel->text(), "0,20");
    EXPECT_EQ(screen->MissionCompletedLabelText->text(), "QUIT\nPENALTY");
    // Stripping the markup gives the name back with its brackets, so the label holds them as plain
    // characters and a name sent by the opponent cannot colour the text.
    EXPECT_EQ(engine::ui::StripMarkup(screen->OpponentNameLabel->text()), "[ff0000]BOSS[-]");
    EXPECT_EQ(screen->PlayerWinnerLabel->text(), "LOSER");
    EXPECT_EQ(screen->OpponentWinnerLabel->text(), "WINNER");
    EXPECT_TRUE(On(screen->OpponentGlowSprite));
    EXPECT_FALSE(On(screen->PlayerGlowSprite));
    EXPECT_TRUE(On(screen->HomeButton));
    EXPECT_FALSE(On(screen->RestartButton));
    // A duel logs neither a win nor a loss event, unlike the endless and career races above.
    EXPECT_TRUE(services.events.empty());
}

}  // namespace
