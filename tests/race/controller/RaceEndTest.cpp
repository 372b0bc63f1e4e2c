/*
 * Runs whole races in the test rig and checks how they end: by a crash, by the clock running out,
 * by reaching a career goal or by refusing an offer. A test starts a mode with Race, gets past the
 * start with CountDown, then sets distance, clock or crash by hand and steps time forward, because
 * the ending is a timed sequence. IsGameOver turns true first and the eGameOver state follows a
 * fraction of a second later, so the two are checked separately. Results are read back from the
 * profile, the static Info fields, the level objects and the calls that hud and services record.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/input/Input.h"
#include "localization/LocalizedTexts.h"
#include "profile/CarrierInfo.h"
#include "profile/Config.h"
#include "tests/race/RaceTestRig.h"

namespace vd {
namespace {

using Mode = GameScenario::EModeType;
using State = GameManager::EGameState;
using Answer = HeadlessRaceHud::EAnswer;
using Offer = HeadlessRaceHud::EOffer;
using Info = Config::Game::GameOverInfo;

class RaceEndTest : public testing::RaceTest {
protected:
    // A career race on the given level with its clock nearly out.
    void CareerRace(const char* level = "LEVEL 1") {
        // The level is selected before Race, because goal and clock come from it: LEVEL 1 starts
        // with 65 s and two goals of 1200. A failed ASSERT here returns from the helper, not from
        // the calling test.
        ASSERT_TRUE(Profile().SetSelectedCarrierStage(level));
        Race(Mode::eCARRIER);
        CountDown();
    }
    // Stops at whichever comes first, an open continue offer or the end of the race, so the caller
    // must check which one it got. The 20000 steps are a ceiling that turns a race that never ends
    // into a failure instead of a hang.
    void RunClockOut() {
        ASSERT_TRUE(fx.StepUntil(
            [this] { return hud->OpenOffer() == Offer::eContinue || gm->IsGameOver(); }, 20000));
    }
};

TEST_F(RaceEndTest, TimeModeCrashWithClockLeftContinuesAtOnceAfterTheSequence) {
    Race(Mode::eTIME);
    CountDown();
    car->Crash();
    EXPECT_EQ(gm->GameState(), State::eNothing);
    EXPECT_EQ(gm->NumOfCrash(), 1);
    EXPECT_EQ(hud->Calls.back(), "ShowCrackedScreen");
    // 0.8 s, the 0.5 s fade, 0.2 s: racing again with the car reset, no count-down.
    StepSeconds(1.45);
    // The two waits bracket the 1.5 s total: at 1.45 s the race must still be held, at 1.55 s it
    // must be running.
    EXPECT_EQ(gm->GameState(), State::eNothing);
    StepSeconds(0.1);
    EXPECT_EQ(gm->GameState(), State::eRacing);
    EXPECT_EQ(car->inits, 1);
    EXPECT_FALSE(gm->IsGameOver());
}

TEST_F(RaceEndTest, TimeModeClockOutFliesThenEndsTheRace) {
    Race(Mode::eTIME);
    CountDown();
    gm->SetRaceClockValue(0.5f);
    // The clock running out does not end the race directly: the state first goes to eNothing while
    // the 1.2 s camera flight plays, and IsGameOver stays false until the flight is over.
    ASSERT_TRUE(fx.StepUntil([this] { return gm->GameState() == State::eNothing; }, 100));
    EXPECT_EQ(testing::RaceLog().back(), "CameraGameOver 1.2");
    EXPECT_FALSE(gm->IsGameOver());
    // Just longer than the 1.2 s flight. The menu needs a further wait, so the state is checked
    // only after another 0.5 s.
    StepSeconds(1.25);
    EXPECT_TRUE(gm->IsGameOver());
    StepSeconds(0.5);
    EXPECT_EQ(gm->GameState(), State::eGameOver);
    EXPECT_EQ(Info::GameOverType, LocalizedTexts::TimeIsUp(0));
    EXPECT_EQ(hud->Calls.back(), "ShowGameOverMenu");
    // Escape now leaves for the menu.
    fx.TapKey(engine::KeyCode::Escape);
    EXPECT_EQ(services.menuLoads, 1);
}

TEST_F(RaceEndTest, EndlessHasOneExtraLifeThenTheNextCrashEndsTheRace) {
    // The answer is handed to Race as a setup step, so it is in place before the crash and no
    // offer has to be answered by hand.
    Race(Mode::eINFINITE, 2, [](HeadlessRaceHud& h) { h.ExtraLifeAnswer = Answer::eAccept; });
    CountDown();
    car->Crash();
    // Already set when Crash() returns, before any time has passed, so the second crash finds the
    // extra life spent.
    EXPECT_TRUE(gm->ExtraLifeUsed());
    StepSeconds(1.25);
    EXPECT_EQ(gm->GameState(), State::eRacing);
    EXPECT_FALSE(gm->IsGameOver());

    car->Crash();
    StepSeconds(1.25);
    EXPECT_TRUE(gm->IsGameOver());
    StepSeconds(0.4);
    EXPECT_EQ(gm->GameState(), State::eGameOver);
    EXPECT_EQ(Info::GameOverType, LocalizedTexts::Crahsed(0));
    // The crash that the extra life made good counts too.
    EXPECT_EQ(gm->NumOfCrash(), 2);
    // Sent to the background on the game-over screen: nothing to pause.
    gm->OnApplicationPause(true);
    EXPECT_EQ(gm->GameState(), State::eGameOver);
    EXPECT_FALSE(hud->PauseMenuShown());
}

TEST_F(RaceEndTest, EscapeWithTheExtraLifeOfferOpenRejectsItAndEndsTheRace) {
    Race(Mode::eINFINITE);
    CountDown();
    car->Crash();
    StepSeconds(1.25);
    // The offer must be open before the key is pressed, as the test is about Escape acting as the
    // refusal of an offer.
    ASSERT_EQ(hud->OpenOffer(), Offer::eExtraLife);
    fx.TapKey(engine::KeyCode::Escape);
    EXPECT_TRUE(gm->IsGameOver());
}

TEST_F(RaceEndTest, AnUnansweredExtraLifeOfferTimesOutAfterThreeAndAHalfSeconds) {
    Race(Mode::eINFINITE);
    CountDown();
    car->Crash();
    StepSeconds(1.25);
    ASSERT_EQ(hud->OpenOffer(), Offer::eExtraLife);
    // 3.4 s and then 3.6 s in total bracket the 3.5 s limit, counted from an offer that is already
    // open.
    StepSeconds(3.4);
    EXPECT_FALSE(gm->IsGameOver());
    StepSeconds(0.2);
    EXPECT_TRUE(gm->IsGameOver());
}

TEST_F(RaceEndTest, CareerLevelOneGoalClockAndCompletion) {
    CareerRace();
    EXPECT_FLOAT_EQ(gm->RemainingRaceTimer().Interval(), 65.0f);
    EXPECT_EQ(testing::RaceLog().back(), "SetCheckPointData 2 1200");
    // A goal counts when the distance is beyond it, not when it is equal: 1200 passes nothing and
    // 1201 passes the first. The same edge is tested at 2400 and 2401 for the second goal, which
    // completes the level.
    car->distance = 1200;
    fx.Step();
    auto* career = gm->gameObject()->GetComponent<CarrierModeManager>();
    EXPECT_EQ(career->PassedCheckPoints(), 0);
    const float clock = gm->RemainingRaceTime();
    car->distance = 1201;
    fx.Step();
    EXPECT_EQ(career->PassedCheckPoints(), 1);
    // Passing the goal adds 35 s to what is left, not to a fresh clock. The tolerance covers the
    // time the step itself takes off.
    EXPECT_NEAR(gm->RemainingRaceTime(), clock + 35.0f, 0.1f);
    car->distance = 2400;
    fx.Step();
    EXPECT_FALSE(career->Completed());
    car->distance = 2401;
    fx.Step();
    EXPECT_TRUE(career->Completed());
    EXPECT_TRUE(career->CompletedWithBonus());
    EXPECT_TRUE(gm->IsGameOver());
    const CarrierInfo* level = CarrierInfo::FindCarrierInfo("LEVEL 1");
    EXPECT_TRUE(level->Done());
    EXPECT_TRUE(level->DoneWithBonus());
    // Completion moves the furthest level on at once, before the game-over screen is reached.
    EXPECT_EQ(Profile().CurrentCarrierStage(), "LEVEL 2");
    EXPECT_EQ(Info::MissionCompleted, LocalizedTexts::Ok(0));
    EXPECT_EQ(Info::MissionCompletedMoney, level->Price());
    EXPECT_EQ(Info::TotalGoldEarned, level->Bonus());
    // Gold starts at zero here, so the total equals the bonus alone; the level's price is shown as
    // mission money instead.
    EXPECT_EQ(Profile().Gold(), level->Bonus());
    StepSeconds(0.5);
    EXPECT_EQ(gm->GameState(), State::eGameOver);
    EXPECT_EQ(Info::GameOverType, LocalizedTexts::Level(0) + " 1 " + LocalizedTexts::Completed(0));
}

TEST_F(RaceEndTest, ALevelDoneWithBonusNeverPaysItsBonusAgain) {
    CarrierInfo* level = CarrierInfo::FindCarrierInfo("LEVEL 1");
    // Marked before the race starts, so that the level can still be completed but the bonus no
    // longer counts as earned.
    level->SetDoneWithBonus(true);
    CareerRace();
    car->distance = 1201;
    fx.Step();
    car->distance = 2401;
    fx.Step();
    auto* career = gm->gameObject()->GetComponent<CarrierModeManager>();
    EXPECT_TRUE(career->Completed());
    EXPECT_FALSE(career->CompletedWithBonus());
    EXPECT_EQ(Profile().Gold(), 0);
    EXPECT_EQ(Info::TotalGoldEarned, 0);
}

// Plays one career race per row and collects the offers made until the race ends. With 10 gold the
// costs 1, 3 and 5 take 9 and leave 1. With 4 gold, 1 and 3 leave nothing, so the offer at 5 does
// not come.
TEST_F(RaceEndTest, ContinueOffersCostOneThreeFiveAgainstTheGoldHeld) {
    struct Case {
        int gold;
        std::vector<int> offered;  // costs offered, each accepted with gold when it can be paid
        int goldLeft;
    };
    const Case cases[] = {
        {0, {1}, 0},         // the first offer always comes, without the gold choice
        {1, {1}, 0},         // 3 gold not held: no second offer
        {4, {1, 3}, 0},      // 5 not held
        {10, {1, 3, 5}, 1},  // no fourth
    };
    for (const Case& c : cases) {
        Profile().SetGold(c.gold);
        // Starts a new race per row, so the cost begins again at 1 whatever the previous row
        // reached.
        CareerRace();
        std::vector<int> offered;
        for (;;) {
            RunClockOut();
            if (gm->IsGameOver()) break;
            offered.push_back(hud->LastContinueCost());
            // Compared before answering, because accepting takes the gold and would change the
            // right-hand side.
            EXPECT_EQ(hud->LastContinueGoldHidden(), Profile().Gold() < hud->LastContinueCost());
            // Answer returns false when the choice is not on show, which happens with 0 gold at
            // the first offer; the race then has to be ended by a refusal.
            if (!hud->Answer(Answer::eAccept)) {
                // The gold choice is hidden: refusing ends the race.
                hud->Answer(Answer::eReject);
                break;
            }
            EXPECT_TRUE(gm->RemainingRaceTimer().IsRunning());
            EXPECT_FLOAT_EQ(gm->RemainingRaceTimer().Interval(), 20.0f);
            // Without a car reset the count-down runs again.
            EXPECT_EQ(gm->GameState(), State::eCountingForStart);
            CountDown();
        }
        // Holds for both ways out of the loop: no further offer, or the refusal.
        EXPECT_TRUE(gm->IsGameOver()) << c.gold;
        EXPECT_EQ(offered, c.offered) << c.gold;
        EXPECT_EQ(Profile().Gold(), c.goldLeft) << c.gold;
        EXPECT_GE(Profile().Gold(), 0);
    }
}

TEST_F(RaceEndTest, AContinueByVideoGivesTwentySecondsAndLosesTheBonus) {
    services.videoReady = true;
    CareerRace();
    RunClockOut();
    ASSERT_EQ(hud->OpenOffer(), Offer::eContinue);
    EXPECT_TRUE(hud->LastContinueVideoShown());
    ASSERT_TRUE(hud->Answer(Answer::eWatchVideo));
    EXPECT_EQ(services.videosShown, 1);
    EXPECT_FLOAT_EQ(gm->RemainingRaceTimer().Interval(), 20.0f);
    CountDown();
    // One jump beyond both goals, at 1200 and 2400, with two steps given to count them. The level
    // is completed, but the continue has cost it the bonus, so the gold stays at zero.
    car->distance = 2500;
    fx.Step(2);
    auto* career = gm->gameObject()->GetComponent<CarrierModeManager>();
    EXPECT_TRUE(career->Completed());
    EXPECT_FALSE(career->CompletedWithBonus());
    EXPECT_EQ(Profile().Gold(), 0);

    // A video not watched to its end is a refusal.
    services.videoWatched = false;
    CareerRace();
    RunClockOut();
    ASSERT_TRUE(hud->Answer(Answer::eWatchVideo));
    EXPECT_TRUE(gm->IsGameOver());
}

// After the first game over, a further crash and a second refusal must not pay money or count a
// game again.
TEST_F(RaceEndTest, GameOverRunsOncePerRace) {
    Race(Mode::eINFINITE);
    CountDown();
    // Gives the race some earnings, so that a second payout would show in the cash.
    car->distance = 1000;
    Profile().SetCash(0);
    gm->PauseRace(false);
    gm->SetPausedState(true);
    // Through the extra-life refusal.
    gm->OnBackKey();
    car->Crash();
    StepSeconds(1.25);
    hud->Answer(Answer::eReject);
    ASSERT_TRUE(gm->IsGameOver());
    const int cash = Profile().Cash();
    const int games = Profile().GameStat().NumberOfGamesPlayed();
    // Both triggers that led to the first game over are repeated, followed by enough time for a
    // crash sequence to finish.
    car->Crash();
    hud->RejectExtraLifeMenu();
    StepSeconds(2.0);
    EXPECT_EQ(Profile().Cash(), cash);
    EXPECT_EQ(games, 1);
    EXPECT_EQ(Profile().GameStat().NumberOfGamesPlayed(), 1);
}

TEST_F(RaceEndTest, BoardsAndBestScoresByModeAndWay) {
    // Way and mode decide the board and the stored best score: a two-way time race goes to
    // TIME_TWO and MaxTimeScoreTwoWay, and TIME_ONE must stay absent.
    ASSERT_TRUE(GameScenario::Instance().SetModeType(Mode::eTIME));
    ASSERT_TRUE(GameScenario::Instance().SetWayType(GameScenario::EWayType::eTWO_WAY));
    Race(Mode::eTIME);
    CountDown();
    // Speed held over 100 steps builds up a score above zero; the distance is set separately and
    // is reported as it stands, 777.
    car->speed = 150.0f;
    car->distance = 777;
    fx.Step(100);
    gm->SetRaceClockValue(0.01f);
    ASSERT_TRUE(fx.StepUntil([this] { return gm->IsGameOver(); }, 500));
    const int s = Info::Score;
    EXPECT_GT(s, 0);
    EXPECT_EQ(Profile().MaxTimeScoreTwoWay(), s);
    // A map keeps one entry per board name, so this checks values, not how often a board was
    // reported.
    std::map<std::string, long long> boards(services.scores.begin(), services.scores.end());
    EXPECT_EQ(boards.at("TIME_TWO"), s);
    EXPECT_EQ(boards.at("DISTANCE"), 777);
    EXPECT_EQ(boards.at("DRIVER"), Profile().GameStat().DriverScore());
    EXPECT_EQ(boards.count("TIME_ONE"), 0u);
}

TEST_F(RaceEndTest, TheWatchVideoButtonPaysTheEarningsOnceMore) {
    services.videoReady = true;
    Profile().SetCash(0);
    Race(Mode::eINFINITE);
    CountDown();
    car->distance = 10000;  // 750 cash, paid twice
    car->Crash();
    StepSeconds(1.25);
    hud->Answer(Answer::eReject);
    ASSERT_TRUE(gm->IsGameOver());
    EXPECT_EQ(Info::TotalMoneyEarned, 1500);
    EXPECT_EQ(Profile().Cash(), 1500);
    // Pays the doubled sum again, not the plain 750: 1500 + 1500 = 3000. The shown total and the
    // statistics must rise with the cash.
    gm->OnGameOverWatchVideoButtonClicked();
    EXPECT_EQ(Profile().Cash(), 3000);
    EXPECT_EQ(Info::TotalMoneyEarned, 3000);
    EXPECT_EQ(Profile().GameStat().MoneyEarned(), 3000);
    EXPECT_EQ(hud->Calls.back(), "DuplicateGameOverEarnings");

    // Not watched: nothing.
    services.videoWatched = false;
    gm->OnGameOverWatchVideoButtonClicked();
    EXPECT_EQ(Profile().Cash(), 3000);
}

TEST_F(RaceEndTest, WithMilesADistanceLevelsGoalLandsOnATenthOfAMileOnce) {
    CarrierInfo* level = nullptr;
    // Takes the first eTime level that is not a multiple of 1600, the length of a mile here, since
    // a whole number of miles would not show the rounding.
    for (CarrierInfo* candidate : CarrierInfo::GetCarrierInfoList())
        if (candidate->Type() == CarrierInfo::ECarrierInfoType::eTime &&
            candidate->Distance() % 1600 != 0) {
            level = candidate;
            break;
        }
    ASSERT_NE(level, nullptr);
    const int metres = level->Distance();
    Profile().SetUnits(1);
    CareerRace(level->Name().c_str());
    EXPECT_EQ(level->Distance(), RaceResults::MilesDistance(metres));
    // The second race starts from the goal already converted by the first, which must not shift it
    // again.
    CareerRace(level->Name().c_str());
    EXPECT_EQ(level->Distance(), RaceResults::MilesDistance(metres));
    // The race start changed the level object itself, so the goal in metres is put back for later
    // users of the list.
    level->SetDistance(metres);
}

}  // namespace
}  // namespace vd
