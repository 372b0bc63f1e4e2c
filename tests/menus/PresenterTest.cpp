/*
 * Drives the menu presenter together with the profile, the race scenario and the menu view, and
 * checks what reaches the labels and the stored values. A typical test writes the profile, lets
 * the components start with Start(), then calls the presenter's handlers as a button would. The
 * profile, the scenario, the game service and the link launcher are process-wide, so the fixture
 * resets the scenario, and a test that installs its own service or launcher removes it at the end.
 * Results that take time are awaited by stepping the engine clock.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Desktop.h"
#include "multiplayer/gameservice/NetworkUtils.h"
#include "services/gameservice/RtmOffline.h"
#include "localization/LocalizedStringBuilder.h"
#include "profile/CarrierInfo.h"
#include "menus/DailyBonusController.h"
#include "menus/GiftsController.h"
#include "menus/MenuManager.h"
#include "menus/MenuManagerConnector.h"
#include "menus/MenuTestKit.h"
#include "menus/StatsMenuManager.h"
#include "menus/dialogs/UIMessageBox.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "race/controller/GameScenario.h"

namespace {

using namespace vd;
using engine::GameObject;
using S = EMenuState;
using Scenario = GameScenario;

class PresenterTest : public vd::testing::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The scenario is shared by the whole process, so a mode or nitro chosen in one test would
        // otherwise carry over into the next.
        GameScenario::ResetForTesting();
        GameObject* menu = GameObject::Create("Menu");
        view = menu->AddComponent<MenuManager>();
        // Text() dereferences the label it looks up without a check, so a test that reads another
        // label has to register its name here first.
        for (const char* name : {"CashLabel", "CoinLabel", "OneWayHighScore", "TwoWayHighScore",
                                 "RandomMultiplayerHighScore", "InviteMultiplayerHighScore", "MultiplayerSearchingLabel"})
            view->Widgets[name] = Label(name);
        stats = menu->AddComponent<StatsMenuManager>();
        presenter = menu->AddComponent<MenuManagerConnector>();
        presenter->SoundController = soundObject;
    }
    // Two frames let the components start. Call it after the profile has been written, so that
    // whatever they read on starting is already in place.
    void Start() { fx.Step(2); }
    std::string Text(const char* name) { return view->Label(name)->text(); }

    MenuManager* view = nullptr;
    StatsMenuManager* stats = nullptr;
    MenuManagerConnector* presenter = nullptr;
};

// The nitro costs one gold: 2 becomes 1 after two calls, because the second finds it already in
// use. With no gold left the purchase is refused, the scenario stays without nitro and the menu
// moves to eNotEnoughCash.
TEST_F(PresenterTest, TheNitroIsChargedOnceAndWantsGold) {
    PlayerData::Instance().SetGold(2);
    Start();
    presenter->SetNitro();
    presenter->SetNitro();  // already bought: nothing more
    EXPECT_EQ(PlayerData::Instance().Gold(), 1);
    EXPECT_TRUE(GameScenario::Instance().UseNitro());
    EXPECT_EQ(Text("CoinLabel"), "1");
    // Without this the next call would count as already bought and would never reach the check for
    // gold.
    GameScenario::Instance().SetUseNitro(false);
    PlayerData::Instance().SetGold(0);
    presenter->SetNitro();
    EXPECT_FALSE(GameScenario::Instance().UseNitro());
    EXPECT_TRUE(fx.StepUntil([&] { return view->MenuState() == S::eNotEnoughCash; }, 60));
}

TEST_F(PresenterTest, HighScoresFollowTheMode) {
    PlayerData& p = PlayerData::Instance();
    p.SetMaxInfiniteScoreOneWay(-1);
    p.SetMaxInfiniteScoreTwoWay(12000);
    // The friend wins are part of this total, so the random label has to show 7 - 2 = 5 and the
    // invite label 2.
    p.SetMultiplayerRaceWins(7);
    p.SetFriendMultiplayerRaceWins(2);
    Start();
    presenter->SelectInfiniteMode();
    presenter->SetMenuHighScores();
    EXPECT_EQ(Text("OneWayHighScore") + "|" + Text("TwoWayHighScore"), "-|12000");
    presenter->SelectMultiplayerMode();
    presenter->SetMenuHighScores();
    // The joined text reads dash, dash, 5, 2: in multiplayer mode both infinite scores are
    // blanked, even the 12000 that was on show a moment ago.
    EXPECT_EQ(Text("OneWayHighScore") + Text("TwoWayHighScore") + Text("RandomMultiplayerHighScore") +
                  Text("InviteMultiplayerHighScore"),
              "--52");
    // Choosing multiplayer also settles the road and the traffic, with no further call from the
    // menu.
    EXPECT_EQ(GameScenario::Instance().WayType(), Scenario::EWayType::eTWO_WAY);
    EXPECT_EQ(GameScenario::Instance().TrafficDensity(), 10);
}

TEST_F(PresenterTest, TrafficSliderAndFreeRideAndLockedChoices) {
    Start();
    presenter->SetTraffic(0.5f);
    EXPECT_EQ(GameScenario::Instance().TrafficDensity(), 15);
    // Free ride brings its own density, which replaces the 15 just set by the slider.
    presenter->SelectFreeMode();
    EXPECT_EQ(GameScenario::Instance().TrafficDensity(), 13);
    presenter->SelectHiwghay();
    presenter->SelectDesert();  // locked: stays on the highway
    // Evening is locked as well, so the time of day stays at morning.
    presenter->SelectEvening();
    EXPECT_EQ(GameScenario::Instance().Level(), "Highway");
    EXPECT_EQ(GameScenario::Instance().TimeOfDayType(), Scenario::ETimeOfDayType::eMORNING);
    // The lock is looked up at each choice, so the same call succeeds as soon as the profile owns
    // the track.
    PlayerData::Instance().SetDesertTrackEnabled(true);
    presenter->SelectDesert();
    EXPECT_EQ(GameScenario::Instance().Level(), "Desert");
}

// The flag is a request for one opening only. It is cleared as soon as the connector is added,
// before a single frame runs, so a later menu opens normally; the move to the career list follows
// over the next frames.
TEST_F(PresenterTest, TheMenuOpensOnTheCareerListWhenTheRaceAskedForIt) {
    Config::Menu::LoadCarrierMenu = true;
    // The fixture's own presenter was added before the flag was set, so a second menu is needed to
    // pick the request up.
    GameObject* menu = GameObject::Create("Menu2");
    auto* second = menu->AddComponent<MenuManager>();
    menu->AddComponent<MenuManagerConnector>();
    EXPECT_FALSE(Config::Menu::LoadCarrierMenu);
    EXPECT_TRUE(fx.StepUntil([&] { return second->MenuState() == S::eCarrierLevelSelection; }, 120));
}

TEST_F(PresenterTest, DailyRewardsPayCashOrGoldIntoTheProfileAndStatistics) {
    auto* bonus = GameObject::Create("Bonus")->AddComponent<DailyBonusController>();
    std::int64_t now = 500'000'000;
    // A fixed time makes the outcome independent of the machine's date. The lambda refers to the
    // local variable, so that variable must outlive each use of the clock.
    bonus->SetClock([&] { return now; });
    presenter->mDailyBonusController = bonus;
    Start();
    ASSERT_TRUE(bonus->IsInitialized());
    const int cash = PlayerData::Instance().Cash();
    // The second argument picks the currency: (4, true) pays 2 gold and (3, false) pays 4000 cash.
    // Each payment must be booked twice, in the balance and in the earnings statistics.
    presenter->OnDailyBonus(4, true);
    presenter->OnDailyBonus(3, false);
    EXPECT_EQ(PlayerData::Instance().Gold(), 2);
    EXPECT_EQ(PlayerData::Instance().Cash(), cash + 4000);
    EXPECT_EQ(PlayerData::Instance().GameStat().GoldEarned(), 2);
    EXPECT_EQ(PlayerData::Instance().GameStat().MoneyEarned(), 4000);
    // The balance is right at once, but the cash label is only checked after it has been given two
    // seconds to reach the new amount.
    fx.StepSeconds(2.0);
    EXPECT_EQ(Text("CashLabel"), std::to_string(cash + 4000));
    EXPECT_EQ(Text("CoinLabel"), "2");
}

// The offline service never supplies an opponent. The search text appears during the event itself,
// and within half a second it gives way to the failure text with the next button enabled.
TEST_F(PresenterTest, AOneAgainstOneSearchOnTheDesktopEndsInTheFailureText) {
    NetworkUtils::ResetForTesting(std::make_unique<RtmOffline>());
    Start();
    GameScenario::Instance().SetMultiRaceType(Scenario::EMultiRaceType::eRANDOM);
    view->Events().OnSearchMultiplayerGameEvent.Invoke(0);
    EXPECT_EQ(Text("MultiplayerSearchingLabel"), LocalizedStringBuilder::Instance()->SearchingOpponent());
    fx.StepSeconds(0.5);
    EXPECT_EQ(Text("MultiplayerSearchingLabel"), LocalizedStringBuilder::Instance()->FailedTryAgain());
    EXPECT_TRUE(view->NextEnabled());
    // Drops the offline service, so that the following tests do not inherit it.
    NetworkUtils::ResetForTesting();
}

TEST_F(PresenterTest, StatisticsOfAFreshProfileAndInMiles) {
    CarrierInfo::CreateCarrierInfoInstance("LEVEL 1", 1, 1);
    PlayerData::Instance().SetCurrentCarrierStage("LEVEL 1");
    for (const char* name : {"StatsTotalDistanceValueLabel", "StatsReverseDirTimeValueLabel", "PointTotalDistanceLabel",
                             "PointTotalPointLabel", "PointCarrierLevelLabel", "PointTotalDistanceValueLabel"})
        stats->Labels[name] = Label(name);
    // The labels are written by this call, so it is repeated below after the profile has changed.
    stats->Initialize();
    auto text = [&](const char* n) { return stats->Label(n)->text(); };
    EXPECT_EQ(text("StatsTotalDistanceValueLabel"), "0.00");
    EXPECT_EQ(text("StatsReverseDirTimeValueLabel"), "0:00:00");
    EXPECT_EQ(text("PointCarrierLevelLabel"), "200");
    // The total adds the points for distance to those of the career level. Nothing has been driven
    // yet, so it equals the 200 of the level.
    EXPECT_EQ(text("PointTotalPointLabel"), "200");
    PlayerData::Instance().SetUnits(1);
    // The distance is kept in km whatever the unit. In miles it shows as 16 / 1.6 = 10.00; a
    // factor of 1.609 would give 9.94 and fail the test.
    PlayerData::Instance().GameStat().SetTotalDistanceTravelled(16.0f);
    // 3725.9 s is one hour, two minutes and 5.9 s. The fraction is cut off, not rounded, which
    // gives 1:02:05.
    PlayerData::Instance().GameStat().SetReverseDirTime(3725.9f);
    stats->Initialize();
    EXPECT_EQ(text("StatsTotalDistanceValueLabel"), "10.00");
    EXPECT_EQ(text("PointTotalDistanceValueLabel"), "10.00");
    EXPECT_EQ(text("PointTotalDistanceLabel"), "16");  // points from the km
    EXPECT_EQ(text("StatsReverseDirTimeValueLabel"), "1:02:05");
}

}  // namespace


namespace {

using namespace vd;

// Stands in for the system's way of opening links: it notes each command line and reports success
// without starting anything.
struct RecordingLauncher : engine::ILauncher {
    std::vector<std::vector<std::string>> launched;
    bool Launch(const std::vector<std::string>& argv) override {
        launched.push_back(argv);
        return true;
    }
};

// Each page pays 1000 once. The two quick Twitter clicks bring one payment and the YouTube click
// another, so cash rises by 2000; a further Twitter click after the payment adds nothing.
TEST_F(PresenterTest, PageGiftsArePaidOnceAndOpenOnlyThroughTheLauncher) {
    auto launcher = std::make_shared<RecordingLauncher>();
    engine::Desktop::SetLauncher(launcher);
    auto* gifts = presenter->gameObject()->AddComponent<GiftsController>();
    gifts->TWITTER_BROWSER_LINK = "https://example.org/vantor";
    gifts->YOUTUBE_BROWSER_LINK = "javascript:alert(1)";
    Start();
    const int cash = PlayerData::Instance().Cash();
    gifts->OnTwitterClicked();
    gifts->OnTwitterClicked();  // on its way: not paid twice
    gifts->OnYoutubeClicked();  // not a web link: nothing opens, the gift is paid all the same
    fx.StepSeconds(3.5);
    EXPECT_EQ(PlayerData::Instance().Cash(), cash + 2000);
    EXPECT_EQ(PlayerData::Instance().GameStat().MoneyEarned(), 2000);
    EXPECT_TRUE(PlayerData::Instance().FreeCashTwitter());
    gifts->OnTwitterClicked();
    fx.StepSeconds(2.5);
    EXPECT_EQ(PlayerData::Instance().Cash(), cash + 2000);
    // Four clicks lead to a single launch: the repeated Twitter clicks and the link that is not a
    // web address open nothing.
    ASSERT_EQ(launcher->launched.size(), 1u);
    // Only the last argument is compared, so the test does not depend on the words in front of the
    // link.
    EXPECT_EQ(launcher->launched[0].back(), "https://example.org/vantor");
    EXPECT_EQ(Text("CashLabel"), std::to_string(cash + 2000));
    // The launcher is process-wide, so it is taken out again before the next test.
    engine::Desktop::SetLauncher(nullptr);
}

}  // namespace
