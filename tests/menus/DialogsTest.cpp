/*
 * Tests the rate prompt, the exit dialog and the daily bonus, each as a component built in code
 * over an emptied player store. Dialog tests step frames past the fades and compare what is stored
 * during a closing slide with what is stored after it. Bonus tests move a clock of their own,
 * separate from the frame clock, and rebuild the controller to imitate a new menu start. What
 * passes from one start to the next is the data in PlayerData, while the fixture's lists gather
 * events across all the starts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "menus/DailyBonusController.h"
#include "menus/MenuTestKit.h"
#include "menus/dialogs/ExitGameManager.h"
#include "menus/dialogs/RateUsMenuManager.h"
#include "menus/dialogs/UIMessageBox.h"
#include "profile/PlayerData.h"
#include "profile/RemoteConfig.h"

namespace {

using namespace vd;
using engine::GameObject;

class DialogsTest : public vd::testing::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The box is never handed to a dialog here; it only has to exist before the exit dialog
        // needs to ask its download question.
        box = GameObject::Create("MessageBox")->AddComponent<UIMessageBox>();
        box->RootWidget = Widget("Box", nullptr, 500, 300);
    }
    static void RemoteRateUs(bool on) {
        RemoteConfig::Values values;
        values.rateUsEnabled = on ? 1 : 0;
        RemoteConfig::Instance()->SetValues(values);
    }
    UIMessageBox* box = nullptr;
};

TEST_F(DialogsTest, RateUsRuleTable) {
    struct Case {
        int status, played, lastWarned;
        bool remote;
        bool warn;
    };
    // Status 0 or 1 warns once more than 10 games have passed since the last warning: 25 - 15 = 10
    // stays quiet and 26 - 15 = 11 warns. Status -1 stays quiet even after 100 games, and so does
    // any count with the remote switch off.
    const std::vector<Case> cases{
        {0, 10, 0, true, false}, {0, 11, 0, true, true},   {0, 50, 0, false, false},
        {1, 25, 15, true, false}, {1, 26, 15, true, true}, {-1, 100, 0, true, false},
    };
    for (const Case& c : cases) {
        // Every row starts from an empty store, so nothing written for one row decides the next.
        vd::testing::StartOnEmptyStore();
        RemoteRateUs(c.remote);
        PlayerData::Instance().SetRateUsStatus(c.status);
        PlayerData::Instance().GameStat().SetNumberOfGamesPlayed(c.played);
        PlayerData::Instance().SetLastRateUsWarnNumGamePlayed(c.lastWarned);
        EXPECT_EQ(RateUsMenuManager::ShouldWarn(), c.warn) << c.status << " " << c.played;
    }
    // The remote values sit in a shared instance outside the fixture, so the switch is turned off
    // again for whatever runs next.
    RemoteRateUs(false);
}

TEST_F(DialogsTest, RateUsAnswersAndTheBackKeyDuringAClose) {
    RemoteRateUs(true);
    PlayerData::Instance().GameStat().SetNumberOfGamesPlayed(20);
    auto* rate = GameObject::Create("RateUs")->AddComponent<RateUsMenuManager>();
    rate->MenuRoot = Widget("RatePanel");
    int closes = 0;
    rate->OnClosedEvent.Subscribe([&] { ++closes; });
    fx.Step();
    rate->FadeInUI(0.18f, 0);
    fx.StepSeconds(0.3);
    EXPECT_EQ(PlayerData::Instance().LastRateUsWarnNumGamePlayed(), 20);  // postpones the prompt
    rate->OnNeverButtonClicked();
    rate->OnCloseButtonClicked();  // back key during the closing slide
    // During the slide the status reads 1, and the -1 of the refusal is stored only when the slide
    // ends. The close press in between therefore cannot replace the player's answer.
    EXPECT_EQ(PlayerData::Instance().RateUsStatus(), 1);
    fx.StepSeconds(0.3);
    EXPECT_EQ(PlayerData::Instance().RateUsStatus(), -1);  // the answer writes its own status last
    EXPECT_FALSE(rate->IsOpen());
    EXPECT_GE(closes, 1);
    RemoteRateUs(false);
}

TEST_F(DialogsTest, ExitDialogDownloadAsksAndDecliningReopens) {
    auto* exitDialog = GameObject::Create("Exit")->AddComponent<ExitGameManager>();
    exitDialog->MenuRoot = Widget("ExitPanel");
    exitDialog->SoundController = soundObject;
    fx.Step();
    exitDialog->FadeInUI(0.18f, 0);
    EXPECT_TRUE(exitDialog->IsOpen());
    fx.StepSeconds(0.3);
    exitDialog->OnDownloadButtonClicked();
    // The 0.3 s covers the 0.18 s fade, after which the exit dialog has given way to the question
    // in the message box.
    fx.StepSeconds(0.3);
    EXPECT_FALSE(exitDialog->IsOpen());
    ASSERT_TRUE(box->IsOpen());
    box->OnCancelButtonClicked();
    fx.StepSeconds(0.3);
    EXPECT_TRUE(exitDialog->IsOpen());
    exitDialog->OnCancelButtonClicked();
    EXPECT_TRUE(exitDialog->IsOpen());  // cleared only when the slide ends
    fx.StepSeconds(0.3);
    EXPECT_FALSE(exitDialog->IsOpen());
}

class DailyBonusTest : public vd::testing::MenuTest {
protected:
    static constexpr std::int64_t kDay = 86400;
    void SetUp() override {
        MenuTest::SetUp();
        Make();
    }
    void Make() {
        bonus = GameObject::Create("DailyBonus")->AddComponent<DailyBonusController>();
        // The lambda reads the member at each call, so a test moves time by assigning to now.
        // Stepping frames alone leaves the bonus clock where it is.
        bonus->SetClock([this] { return now; });
        bonus->MenuRoot = Widget("BonusPanel");
        for (int i = 0; i < 7; ++i) {
            bonus->DoneLabels.emplace_back(Label("Done" + std::to_string(i)));
            bonus->TimeLabels.emplace_back(Label("Time" + std::to_string(i)));
        }
        auto* holder = Widget("Buttons");
        bonus->GetButtons.emplace_back(Widget("Get", holder->gameObject()));
        bonus->OnDailyBonusReadyEvent.Subscribe([this](bool ready) { readies.push_back(ready); });
        bonus->OnDailyBonusEvent.Subscribe([this](int day, bool doubled) {
            auto reward = bonus->RewardOf(day, doubled);
            // Packs both currencies into one number: 1000 cash is 1000 and 2 gold is 200000. The
            // cash rewards expected here stay below 100000, so the two cannot be confused.
            paid.push_back(reward.cash + 100000 * reward.gold);
        });
    }
    // A new menu start at the given time.
    void Restart(std::int64_t at) {
        now = at;
        // The old controller is destroyed and a frame is run before its successor is made. Make
        // then replaces the pointer and subscribes again, because subscriptions belong to the
        // controller that was destroyed.
        engine::Destroy(bonus->gameObject());
        fx.Step();
        Make();
        bonus->Initialize();
    }
    std::int64_t Start() const { return PlayerData::Instance().DailyBonusCurrentTime(); }
    int Current() const { return PlayerData::Instance().DailyBonusCurrentDay(); }
    int Waiting() const { return PlayerData::Instance().DailyBonusBonusDay(); }

    // Large enough that setting the clock back five days still leaves a positive time.
    std::int64_t now = 400'000'000;
    DailyBonusController* bonus = nullptr;
    std::vector<bool> readies;
    std::vector<int> paid;
};

TEST_F(DailyBonusTest, FirstRunBonusAfter120SecondsSwitchesTheClaimButtonsOn) {
    bonus->Initialize();
    // A first run is dated as if the period had begun 86400 - 120 = 86280 seconds ago, which
    // leaves two minutes to the first bonus.
    EXPECT_EQ(PlayerData::Instance().DailyBonusCurrentTime(), now - 86280);
    EXPECT_EQ(bonus->GetNextDailyBonusSeconds(), 120);
    EXPECT_FALSE(bonus->GetButtonsActive());
    bonus->FadeInUI(0.18f, 0);
    now += 119;
    // The bonus is noticed during a frame, so each change of the clock needs a step before the
    // check; 119 seconds is still one short.
    fx.Step();
    EXPECT_EQ(Waiting(), -1);
    now += 1;
    fx.Step();
    EXPECT_EQ(Waiting(), 1);
    EXPECT_EQ(readies, std::vector<bool>{true});
    EXPECT_TRUE(bonus->GetButtonsActive());  // while the panel is open
    bonus->GetDayBonus();
    bonus->GetDayBonus();  // nothing waits any more
    // A single payment after two claims shows that the first claim used up the waiting bonus.
    EXPECT_EQ(paid, std::vector<int>{1000});
}

TEST_F(DailyBonusTest, TheLadderOverSevenDaysThenAMissedDayAndTheClockMovedBack) {
    bonus->Initialize();
    const std::int64_t start = PlayerData::Instance().DailyBonusCurrentTime();
    for (int day = 1; day <= 8; ++day) {
        // Each visit comes one hour into the next period, counted from the start read before the
        // loop, so the offsets do not drift as the stored start changes.
        Restart(start + day * kDay + 3600);
        // The ladder stops at day 7, so the eighth visit offers the seventh reward again.
        ASSERT_EQ(Waiting(), std::min(day, 7)) << day;
        EXPECT_TRUE(bonus->GetButtonsActive());
        bonus->CompleteGetDaily(day == 4);
    }
    // 1000, 2000, 4000, 1 gold doubled, 8000, 10000, 2 gold, and day 7 again.
    EXPECT_EQ(paid, (std::vector<int>{1000, 2000, 4000, 200000, 8000, 10000, 200000, 200000}));
    EXPECT_EQ(Current(), 7);
    // Fifty hours later: the streak is broken.
    Restart(Start() + 50 * 3600);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(Waiting(), -1);
    EXPECT_EQ(readies.back(), false);
    // Fifty hours are two whole days and 2 hours, and 24 - 2 leaves 22 hours to the next bonus.
    EXPECT_EQ(bonus->GetNextDailyBonusSeconds(), 22 * 3600);
    // A day's bonus left unclaimed at the next period's end also breaks it.
    Restart(Start() + 30 * 3600);
    EXPECT_EQ(Waiting(), 1);
    // Thirty hours pass one day boundary by 6 hours, leaving 24 - 6 = 18.
    EXPECT_EQ(bonus->GetNextDailyBonusSeconds(), 18 * 3600);
    Restart(Start() + 30 * 3600);
    EXPECT_EQ(Waiting(), -1);
    // The clock set back resets too.
    Restart(Start() + 30 * 3600);
    ASSERT_EQ(Waiting(), 1);
    Restart(Start() - 5 * kDay);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(Waiting(), -1);
}

TEST_F(DailyBonusTest, DayTilesShowDoneWaitingAndCountdowns) {
    bonus->Initialize();
    // Current day 5 with bonus day 4 still waiting puts all the tile kinds on one panel: days 1 to
    // 3 done, day 4 claimable with neither label, days 5 and 6 counting down.
    PlayerData::Instance().SetDailyBonusCurrentDay(5);
    PlayerData::Instance().SetDailyBonusBonusDay(4);
    bonus->FadeInUI(0.18f, 0);
    fx.StepSeconds(0.3);
    auto on = [](const engine::Ref<engine::ui::UIWidget>& w) { return w.get()->gameObject()->activeSelf(); };
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(on(bonus->DoneLabels[i])) << i;
    EXPECT_FALSE(on(bonus->DoneLabels[3]));
    EXPECT_FALSE(bonus->TimeLabels[3].get()->gameObject()->activeSelf());
    EXPECT_EQ(bonus->TimeLabels[4].get()->text(), "0:02:00");
    // Day 6 comes one full day after day 5, so its label shows the same two minutes plus 24 hours.
    // The fade does not shorten either, as the bonus clock stands still.
    EXPECT_EQ(bonus->TimeLabels[5].get()->text(), "24:02:00");
}

}  // namespace
