/*
 * Checks the rules that the mode objects from RaceModes::Make give a race: fixed answers, starting
 * grid, overtake rewards, what follows a crash, career goals and traffic density. The first test
 * asks the modes alone; the RaceModeTest cases hand them a RaceModeParts bundle and read the
 * effect back from the clock, the car, the world or the shared RaceLog. A mode gets its parts anew
 * with every call, while the clock and car behind them live for the whole test, so loops reset the
 * values they compare. The scenario and the display culture are shared state that tests set before
 * relying on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/text/DisplayCulture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "profile/CarrierInfo.h"
#include "race/controller/IRaceClock.h"
#include "race/modes/RaceModes.h"
#include "tests/race/RaceTestRig.h"

namespace vd {
namespace {

using Mode = GameScenario::EModeType;
using Crash = IRaceMode::ECrash;
using After = IRaceMode::EAfterCrash;
using Ending = IRaceMode::EEnding;
using Branch = IRaceMode::EGameOverBranch;
using Level = CarrierInfo::ECarrierInfoType;

// A clock that does not run by itself, so any change in its value comes from the mode under test
// or from the test.
class ClockPart : public engine::Behaviour, public IRaceClock {
public:
    // The interval changes through SetRaceClockInterval alone, which lets a test tell a newly set
    // clock from added seconds.
    float value = 50.0f, interval = 0.0f;
    float RaceClockValue() const override { return value; }
    void SetRaceClockValue(float seconds) override { value = seconds; }
    // Setting the interval also refills the clock: 90 makes both interval and value 90, whereas
    // SetRaceClockValue leaves the interval as it was.
    void SetRaceClockInterval(float seconds) override { interval = value = seconds; }
};

// The parts a mode is handed, each a scene object of its own, without a race around them.
class RaceModeTest : public testing::RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        // Popup texts hold decimals, so the culture is fixed for expectations such as "0.1s.".
        DisplayCulture::Set("en-US");
        car = engine::GameObject::Create("Car")->AddComponent<testing::ScriptedCar>();
        clock = engine::GameObject::Create("Clock")->AddComponent<ClockPart>();
        // The world and the career manager share this object; the car, the clock and the
        // controller have one each.
        auto* controllerObject = engine::GameObject::Create("Controller");
        world = controllerObject->AddComponent<testing::RecordingWorld>();
        career = controllerObject->AddComponent<CarrierModeManager>();
        controller =
            engine::GameObject::Create("GameManager")->AddComponent<testing::FakeGameManager>();
    }
    void TearDown() override {
        DisplayCulture::Reset();
        RaceTest::TearDown();
    }
    // The bundle holds plain pointers and owns nothing. Copies made for separate calls lead to the
    // same clock and car, so effects add up across calls. The level stays null for modes that race
    // without a career level.
    RaceModeParts Parts(CarrierInfo* level = nullptr) const {
        RaceModeParts parts;
        parts.controller = controller;
        parts.clock = clock;
        parts.car = car;
        parts.career = career;
        parts.level = level;
        parts.world = world;
        return parts;
    }
    // Depends on the order of the career list and gives null when no level has the type. Tests
    // that read the level's numbers assert on it first.
    static CarrierInfo* FirstLevelOf(Level type) {
        for (CarrierInfo* level : CarrierInfo::GetCarrierInfoList())
            if (level->Type() == type) return level;
        return nullptr;
    }

    testing::ScriptedCar* car = nullptr;
    ClockPart* clock = nullptr;
    CarrierModeManager* career = nullptr;
    testing::FakeGameManager* controller = nullptr;
};

// Needs no scene, since these answers depend on the mode alone. Multiplayer is the one row that
// refuses to start.
TEST(RaceModes, EachModeAnswersItsFixedRules) {
    // An empty clockSeconds means that the mode names no fixed time; the career takes its time
    // from the level in Init. withOffer and withoutOffer are the answers of WhenRaceCannotGoOn for
    // true and false.
    struct Case {
        Mode mode;
        bool refuses, scored, nitroOffer, clockEnds, shifts, carOnlyPause, pauseAbandons;
        std::optional<float> clockSeconds;
        float scoreFactor;
        Crash crash;
        Ending withOffer, withoutOffer;
        Branch branch;
    };
    const Case cases[] = {
        {Mode::eCARRIER, false, true, true, true, true, false, false, std::nullopt, 4e-6f,
         Crash::eCrashSequence, Ending::eContinueOffer, Ending::eGameOver, Branch::eCareer},
        {Mode::eINFINITE, false, true, true, false, true, false, false, 100.0f, 2.6e-6f,
         Crash::eExtraLife, Ending::eFlyThenGameOver, Ending::eFlyThenGameOver, Branch::eEndless},
        {Mode::eTIME, false, true, true, true, true, false, false, 100.0f, 4e-6f,
         Crash::eCrashSequence, Ending::eFlyThenGameOver, Ending::eGameOver, Branch::eTime},
        // The free ride ends the endless way, double-earnings offer included.
        {Mode::eFREE, false, false, true, false, true, false, false, 100.0f, 4e-6f,
         Crash::eCrashSequence, Ending::eFlyThenGameOver, Ending::eFlyThenGameOver,
         Branch::eEndless},
        {Mode::eMULTIPLAYER, true, true, false, false, false, true, true, 100.0f, 4e-6f,
         Crash::eCrashSequence, Ending::eContinueOffer, Ending::eGameOver, Branch::eMultiplayer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GameScenario::ToString(c.mode));
        const std::unique_ptr<IRaceMode> rules = RaceModes::Make(c.mode);
        EXPECT_EQ(rules->Type(), c.mode);
        // The refusal is a text, and an empty one means that the race may start.
        EXPECT_EQ(!rules->Refusal().empty(), c.refuses);
        EXPECT_EQ(rules->IsScored(), c.scored);
        EXPECT_EQ(rules->OffersNitro(), c.nitroOffer);
        EXPECT_EQ(rules->ClockOutEndsRace(), c.clockEnds);
        EXPECT_EQ(rules->ShiftsOrigin(), c.shifts);
        EXPECT_EQ(rules->HudPauseHoldsOnlyTheCar(), c.carOnlyPause);
        EXPECT_EQ(rules->PauseAbandonsRace(), c.pauseAbandons);
        EXPECT_EQ(rules->RaceClockSeconds(), c.clockSeconds);
        EXPECT_FLOAT_EQ(rules->ScoreFactor(), c.scoreFactor);
        EXPECT_EQ(rules->OnFatalCrash(), c.crash);
        EXPECT_EQ(rules->WhenRaceCannotGoOn(true), c.withOffer);
        EXPECT_EQ(rules->WhenRaceCannotGoOn(false), c.withoutOffer);
        EXPECT_EQ(rules->GameOverBranch(), c.branch);
    }
    // A mode number outside the enumeration races by the career's rules.
    EXPECT_EQ(RaceModes::Make(static_cast<Mode>(9))->Type(), Mode::eCARRIER);
}

// The seed is one of 0 to 21; 21 walks the sequences like 0.
TEST_F(RaceModeTest, SinglePlayerRacesStartOnLaneIndexTwoWithOneOfTheTwentyTwoSeeds) {
    for (Mode mode : {Mode::eCARRIER, Mode::eINFINITE, Mode::eTIME, Mode::eFREE}) {
        // Made anew for each mode, so every one of the four has to produce the full range by
        // itself.
        std::vector<bool> seen(22, false);
        const std::unique_ptr<IRaceMode> rules = RaceModes::Make(mode);
        // With even odds, 600 draws miss a given seed with a chance of (21/22)^600, below 1e-12,
        // so a failure points at the range and not at bad luck. Far fewer draws would make the
        // test flaky.
        for (int i = 0; i < 600; ++i) {
            const RaceGrid grid = rules->Grid();
            EXPECT_FLOAT_EQ(grid.playerX, 1.67f);
            // These two bounds are asserted, not just expected, because the seed is used below as
            // an index into 22 entries.
            ASSERT_GE(grid.seed, 0);
            ASSERT_LE(grid.seed, 21);
            seen[static_cast<std::size_t>(grid.seed)] = true;
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 22) << GameScenario::ToString(mode);
    }
}

// OnOvertake does two things: it returns the popup text and applies the reward to the clock or the
// car. The two can differ: on a point-based career level, combo 2 shows "200" while the clock
// still gains 0.1 s. Endless shows points and changes neither; multiplayer adds nitro, 1 at combo
// 1 and 1.4 at combo 3.
TEST_F(RaceModeTest, AnOvertakeBuysTimeShowsPointsOrAddsNitroByMode) {
    CarrierInfo* pointBased = FirstLevelOf(Level::ePointBased);
    CarrierInfo* checkpoints = FirstLevelOf(Level::eCheckPoint);
    ASSERT_NE(pointBased, nullptr);
    ASSERT_NE(checkpoints, nullptr);
    // The gains are differences from the starting values set in the loop, 50 for the clock and 10
    // for the nitro.
    struct Case {
        Mode mode;
        CarrierInfo* level;
        int combo;
        std::string text;
        float clockGain, nitroGain;
    };
    const Case cases[] = {
        {Mode::eINFINITE, nullptr, 3, "300", 0.0f, 0.0f},
        {Mode::eTIME, nullptr, 2, "0.1s.", 0.1f, 0.0f},
        {Mode::eCARRIER, checkpoints, 2, "0.1s.", 0.1f, 0.0f},
        {Mode::eCARRIER, pointBased, 2, "200", 0.1f, 0.0f},
        {Mode::eMULTIPLAYER, nullptr, 1, "1% NOS", 0.0f, 1.0f},
        {Mode::eMULTIPLAYER, nullptr, 3, "1.4% NOS", 0.0f, 1.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GameScenario::ToString(c.mode) + " combo " + std::to_string(c.combo));
        // The same clock and car serve every case, so both go back to their starting values or
        // gains would pile up.
        clock->value = 50.0f;
        car->nitroLevel = 10.0f;
        const std::unique_ptr<IRaceMode> rules = RaceModes::Make(c.mode);
        // The points passed in are 100 times the combo, so combo 3 hands over 300, the text
        // endless shows.
        EXPECT_EQ(rules->OnOvertake(Parts(c.level), c.combo, 100.0f * static_cast<float>(c.combo)),
                  c.text);
        EXPECT_NEAR(clock->value, 50.0f + c.clockGain, 1e-4f);
        EXPECT_NEAR(car->nitroLevel, 10.0f + c.nitroGain, 1e-4f);
    }
    // The popup's numbers follow the player's culture.
    DisplayCulture::Set("de-DE");
    EXPECT_EQ(RaceModes::Make(Mode::eTIME)->OnOvertake(Parts(), 1, 100.0f), "0,1s.");
}

// Time and career go on while time is left and head for game over without it; the free ride goes
// on either way. Endless has no row, since its fatal crash leads to an extra life instead of the
// crash sequence.
TEST_F(RaceModeTest, AfterTheCrashSequenceOnlyTheClockModesLookAtTheClock) {
    struct Case {
        Mode mode;
        After clockLeft, clockOut;
    };
    const Case cases[] = {
        {Mode::eTIME, After::eContinue, After::eBeforeGameOver},
        {Mode::eCARRIER, After::eContinue, After::eBeforeGameOver},
        {Mode::eFREE, After::eContinue, After::eContinue},
        // No room in this build: the opponent is never there to race on against.
        {Mode::eMULTIPLAYER, After::eEndMultiplayerGame, After::eEndMultiplayerGame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GameScenario::ToString(c.mode));
        const std::unique_ptr<IRaceMode> rules = RaceModes::Make(c.mode);
        clock->value = 0.5f;
        EXPECT_EQ(rules->AfterCrashSequence(Parts()), c.clockLeft);
        // Exactly 0 already counts as run out, the same as the -0.3 below.
        clock->value = 0.0f;
        EXPECT_EQ(rules->AfterCrashSequence(Parts()), c.clockOut);
        clock->value = -0.3f;
        EXPECT_EQ(rules->AfterCrashSequence(Parts()), c.clockOut);
    }
}

// One career object is used with several levels in turn. The goals come from the level in the
// parts of each call, not from the one given to Init.
TEST_F(RaceModeTest, CareerGoalsSetTheClockLayTheCheckpointsAndKeepPointsWithinTheCount) {
    const std::unique_ptr<IRaceMode> rules = RaceModes::Make(Mode::eCARRIER);
    CarrierInfo* checkpoints = FirstLevelOf(Level::eCheckPoint);
    ASSERT_NE(checkpoints, nullptr);
    rules->Init(Parts(checkpoints));
    // The level's time gets 30 seconds on top: a level of 60 would start the clock at 90.
    EXPECT_FLOAT_EQ(clock->interval, static_cast<float>(checkpoints->Time() + 30));
    car->SetZ(101.5f);
    rules->OnRaceStarted(Parts(checkpoints));
    EXPECT_EQ(testing::RaceLog().back(), "SetCheckPointData " +
                                             std::to_string(checkpoints->Count()) + " " +
                                             std::to_string(checkpoints->Distance()));

    CarrierInfo* distance = FirstLevelOf(Level::eTime);
    ASSERT_NE(distance, nullptr);
    // A level of type eTime gets a single checkpoint at its distance, hence the fixed 1 in the log
    // line.
    rules->OnRaceStarted(Parts(distance));
    EXPECT_EQ(testing::RaceLog().back(),
              "SetCheckPointData 1 " + std::to_string(distance->Distance()));
    // Other levels lay nothing.
    const std::size_t lines = testing::RaceLog().size();
    rules->OnRaceStarted(Parts(FirstLevelOf(Level::eOvertake)));
    EXPECT_EQ(testing::RaceLog().size(), lines);

    CarrierInfo* points = FirstLevelOf(Level::ePointBased);
    ASSERT_NE(points, nullptr);
    const float count = static_cast<float>(points->Count());
    // On a point-based level the score is held between 0 and the count: with a count of 5000, 5050
    // becomes 5000 and -1 becomes 0. A level of another type leaves 5050 as it is.
    EXPECT_FLOAT_EQ(rules->ClampScore(count + 50.0f, Parts(points)), count);
    EXPECT_FLOAT_EQ(rules->ClampScore(-1.0f, Parts(points)), 0.0f);
    EXPECT_FLOAT_EQ(rules->ClampScore(count + 50.0f, Parts(distance)), count + 50.0f);
    for (Mode mode : {Mode::eINFINITE, Mode::eTIME, Mode::eFREE, Mode::eMULTIPLAYER})
        EXPECT_FLOAT_EQ(RaceModes::Make(mode)->ClampScore(1e6f, Parts(points)), 1e6f);

    // The results read the goals: not met yet.
    RaceResults::Race race;
    // Starts as true, so FillResults has to write false; a field it left untouched would fail the
    // check.
    race.CareerCompleted = true;
    rules->FillResults(race, Parts(checkpoints));
    EXPECT_FALSE(race.CareerCompleted);
    EXPECT_FALSE(race.CareerCompletedWithBonus);
}

// Starting the other three modes must add no line to the race log. For the duel the whole list of
// placed checkpoints is compared, so a second one would fail as well.
TEST_F(RaceModeTest, OnlyTheDuelPlacesTheFinishAtTheRaceDistance) {
    car->SetZ(11.5f);
    for (Mode mode : {Mode::eINFINITE, Mode::eTIME, Mode::eFREE}) {
        const std::size_t lines = testing::RaceLog().size();
        RaceModes::Make(mode)->OnRaceStarted(Parts());
        EXPECT_EQ(testing::RaceLog().size(), lines);
    }
    RaceModes::Make(Mode::eMULTIPLAYER)->OnRaceStarted(Parts());
    EXPECT_EQ(world->placedCheckPoints, std::vector<float>{3010.0f});
}

// Density is raised by 5 for part of each stretch: 4300 m still has 13, 4310 m has 18, 4970 m is
// back at 13, and 9310 m has 18 again.
TEST_F(RaceModeTest, EndlessTrafficThickensForAStretchEveryFiveKilometres) {
    const std::unique_ptr<IRaceMode> rules = RaceModes::Make(Mode::eINFINITE);
    GameScenario& scenario = GameScenario::Instance();
    // The setters can refuse a value, and without the right mode and base density the steps below
    // would mean nothing.
    ASSERT_TRUE(scenario.SetModeType(Mode::eINFINITE));
    ASSERT_TRUE(scenario.SetTrafficDensity(13.0f));
    const std::pair<int, float> steps[] = {{1000, 13}, {4300, 13}, {4310, 18}, {4500, 18},
                                           {4970, 13}, {9310, 18}, {9999, 18}, {14965, 13}};
    // Keep the rows in this order. One mode object and one scenario see them in turn, so each row
    // starts from the density the row before left behind.
    for (const auto& [metres, density] : steps) {
        car->distance = metres;
        rules->Tick(Parts());
        EXPECT_FLOAT_EQ(scenario.TrafficDensity(), density) << metres << " m";
    }
    // The other modes leave the density alone.
    car->distance = 4310;
    // Puts the base back at 4310 m, a distance where endless would raise it to 18, so a mode that
    // wrongly joined in would show.
    ASSERT_TRUE(scenario.SetTrafficDensity(13.0f));
    for (Mode mode : {Mode::eTIME, Mode::eFREE, Mode::eMULTIPLAYER}) {
        RaceModes::Make(mode)->Tick(Parts());
        EXPECT_FLOAT_EQ(scenario.TrafficDensity(), 13.0f);
    }
}

}  // namespace
}  // namespace vd
