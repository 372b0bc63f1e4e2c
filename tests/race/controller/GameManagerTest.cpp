/*
 * Drives a real GameManager frame by frame and checks its set-up order, count-down, pausing,
 * scoring, origin shift, overtake combos and endless traffic. A test loads a race through the rig,
 * usually steps past the count-down, changes the car's read-outs or presses a key, then steps
 * again and looks at the controller, the HUD's call list, the world's record or the profile. Two
 * clocks matter throughout: stepping is in real seconds, while a running race has a time scale of
 * 1.2.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "profile/CarrierInfo.h"
#include "tests/race/RaceTestRig.h"

namespace vd {
namespace {

using Mode = GameScenario::EModeType;
using State = GameManager::EGameState;
using testing::RaceLog;

// Adds nothing to the rig; it gives these tests a suite name of their own.
class GameManagerTest : public testing::RaceTest {};

// Position of the first exact match, or -1. As -1 sorts before every real position, callers check
// that the first line of a sequence was found before comparing.
int IndexOf(const std::string& line) {
    const auto& log = RaceLog();
    const auto it = std::find(log.begin(), log.end(), line);
    return it == log.end() ? -1 : static_cast<int>(it - log.begin());
}

TEST_F(GameManagerTest, SetUpPlacesTheCarSeedsAndInitialisesTrafficCameraRoadInOrder) {
    Race(Mode::eINFINITE, 6);  // DesertNight
    EXPECT_EQ(GameScenario::Instance().Level(), "Desert");
    const engine::Vector3 p = car->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 1.67f);
    EXPECT_FLOAT_EQ(p.z, 0.0f);
    EXPECT_GE(gm->Seed(), 0);
    EXPECT_LE(gm->Seed(), 21);  // 21 walks the sequences like 0
    const int traffic = IndexOf("InitTraffic"), camera = IndexOf("InitCamera"),
              road = IndexOf("InitRoad Desert");
    // This one check covers all three lines: the camera must come after a found position and the
    // road after the camera, so neither can be -1.
    ASSERT_GE(traffic, 0);
    EXPECT_LT(traffic, camera);
    EXPECT_LT(camera, road);
    EXPECT_EQ(hud->Calls.front(), "Init");
    EXPECT_TRUE(IOManager::Instance()->Initiated());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.2f);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);

    EXPECT_EQ(gm->GameState(), State::eCountingForStart);
    EXPECT_FLOAT_EQ(gm->RemainingRaceTimer().Interval(), 100.0f);
    // 3.8 units at 1.4 a real second.
    StepSeconds(2.6);
    // 2.6 s is 3.64 units, short of 3.8; the further 0.2 s makes 3.92 and the race starts.
    EXPECT_EQ(gm->GameState(), State::eCountingForStart);
    StepSeconds(0.2);
    EXPECT_EQ(gm->GameState(), State::eRacing);
    EXPECT_EQ(car->startRaces, 1);
    EXPECT_TRUE(IOManager::Instance()->InputsEnabled());
    EXPECT_TRUE(hud->GamePlayMenuShown());
}

// The race the parameters describe goes down once, in the set-up order: to the car as it is
// placed, then to the traffic, then to the road; nothing below reads the parameters itself.
TEST_F(GameManagerTest, TheRaceGoesDownToTheCarTheTrafficAndTheRoadInTheSetUpOrder) {
    GameScenario& scenario = GameScenario::Instance();
    // The mode is set before the other choices because in career mode they would become overrides
    // and not reach the profile. Race sets the same mode again and keeps the rest, since the store
    // is emptied in SetUp only.
    ASSERT_TRUE(scenario.SetModeType(Mode::eTIME));
    ASSERT_TRUE(scenario.SetWayType(GameScenario::EWayType::eTWO_WAY));
    ASSERT_TRUE(scenario.SetTimeOfDayType(GameScenario::ETimeOfDayType::eEVENING));
    ASSERT_TRUE(scenario.SetTrafficDensity(14.0f));
    Race(Mode::eTIME, 6);  // DesertNight
    const int placed = IndexOf("car.SetRaceContext"), traffic = IndexOf("InitTraffic"),
              road = IndexOf("InitRoad Desert");
    ASSERT_GE(placed, 0);
    EXPECT_LT(placed, traffic);
    EXPECT_LT(traffic, road);
    // The three copies were taken at different moments of the set-up, so equal values show that
    // one description reached them all.
    for (const RaceContext* race : {&car->race, &world->traffic, &world->road}) {
        EXPECT_EQ(race->Level, "Desert");
        EXPECT_EQ(race->Mode, Mode::eTIME);
        EXPECT_TRUE(race->IsTwoWay());
        EXPECT_EQ(race->TimeOfDay, GameScenario::ETimeOfDayType::eEVENING);
        EXPECT_TRUE(race->HeadlightsNeeded());
        EXPECT_FLOAT_EQ(race->TrafficDensity, 14.0f);
    }
}

// The endless run's thicker stretch reaches the traffic as well as the race parameters.
TEST_F(GameManagerTest, EndlessDensityStepsReachTheTraffic) {
    Race(Mode::eINFINITE);
    CountDown();
    for (const auto& [metres, density] : {std::pair{4310, 18.0f}, std::pair{4970, 13.0f}}) {
        // The car does not move; changing the distance read-out is enough for the next step to
        // react.
        car->distance = metres;
        fx.Step();
        EXPECT_FLOAT_EQ(world->traffic.TrafficDensity, density) << metres;
        EXPECT_FLOAT_EQ(GameScenario::Instance().TrafficDensity(), density) << metres;
    }
}

TEST_F(GameManagerTest, AMultiplayerRaceRefusesToStartAndGoesBackToTheMenu) {
    Race(Mode::eMULTIPLAYER);
    EXPECT_EQ(gm->GameState(), State::eNothing);
    EXPECT_EQ(services.menuLoads, 1);
    // The recorded menu load leaves the scene in place, so these frames show that the controller
    // does not start the race afterwards.
    fx.Step(10);
    EXPECT_EQ(gm->GameState(), State::eNothing);
}

TEST_F(GameManagerTest, NitroIsOfferedDuringTheCountDownOnlyToAPlayerWithGold) {
    Race(Mode::eINFINITE);
    // The empty store holds no gold, so no offer opens.
    EXPECT_EQ(hud->OpenOffer(), HeadlessRaceHud::EOffer::eNone);

    // Gold has to be in the profile before the race loads. The scripted acceptance spends one
    // piece, 2 to 1, and fills the nitro to 100.
    Profile().SetGold(2);
    Race(Mode::eINFINITE, 2,
         [](HeadlessRaceHud& h) { h.BuyNitroAnswer = HeadlessRaceHud::EAnswer::eAccept; });
    EXPECT_EQ(Profile().Gold(), 1);
    EXPECT_FLOAT_EQ(car->GetNitroLevel(), 100.0f);

    // Left alone, the offer closes 0.3 s before the count-down ends.
    Race(Mode::eINFINITE);
    // The HUD is new with each race, so the earlier acceptance is not carried over and the offer
    // stays open. It closes between 3.4 s and 3.6 s, and the gold stays at 1.
    EXPECT_EQ(hud->OpenOffer(), HeadlessRaceHud::EOffer::eBuyNitro);
    StepSeconds(3.4);
    EXPECT_EQ(hud->OpenOffer(), HeadlessRaceHud::EOffer::eBuyNitro);
    StepSeconds(0.2);
    EXPECT_EQ(hud->OpenOffer(), HeadlessRaceHud::EOffer::eNone);
    EXPECT_EQ(Profile().Gold(), 1);
}

TEST_F(GameManagerTest, ChangeCameraCyclesThroughTheFourModesAndKeepsTheChoice) {
    Race(Mode::eINFINITE);
    // Starts from the last mode to show the wrap: 4 goes to 1, then 1 to 2. The choice must reach
    // both the profile and the world's camera.
    Profile().SetCameraMode(4);
    gm->ChangeCamera();
    EXPECT_EQ(Profile().CameraMode(), 1);
    EXPECT_EQ(world->cameraMode, 1);
    gm->ChangeCamera();
    EXPECT_EQ(Profile().CameraMode(), 2);
}

TEST_F(GameManagerTest, ScoreFollowsSpeedLaneAndScaledTime) {
    struct Case {
        float speed;
        float reverse;
        float perScaledSecond;
        int multiplier;
    };
    // 4e-6 x (v + 40)^3 x factor.
    const Case cases[] = {
        {70.0f, 0.0f, 0.0f, 1},
        {100.0f, 0.0f, 4e-6f * 140 * 140 * 140, 1},
        {100.0f, 1.0f, 4e-6f * 140 * 140 * 140 * 2.5f, 2},
        {120.0f, 1.0f, 4e-6f * 160 * 160 * 160 * 5.0f, 4},
    };
    for (const Case& c : cases) {
        // A new race for each case, so the score and the multiplier reached in one case do not
        // leak into the next.
        Race(Mode::eTIME);
        CountDown();
        std::vector<int> raised;
        gm->OnScoreMultiplied().Subscribe([&](int m) { raised.push_back(m); });
        car->speed = c.speed;
        car->reverseSeconds = c.reverse;
        const float before = gm->RawScore();
        fx.Step(50);  // one real second: 1.2 scaled seconds
        // The tolerance is a fixed 0.01 plus a share of the rate, since rounding over fifty
        // additions grows with the score: at 81.92 it is about 0.018.
        EXPECT_NEAR(gm->RawScore() - before, c.perScaledSecond * 1.2f,
                    0.01f + c.perScaledSecond * 1e-4f)
            << c.speed;
        if (c.multiplier == 1)
            EXPECT_TRUE(raised.empty());
        else
            EXPECT_EQ(raised, std::vector<int>{c.multiplier});
    }
}

TEST_F(GameManagerTest, ScoreReadsTruncatedTowardZero) {
    Race(Mode::eTIME);
    CountDown();
    car->speed = 100.0f;
    // At this speed a frame adds about 0.26 points, so the two loops stop between 99.5 and 99.8.
    // There truncation gives 99 where rounding would give 100, which is what tells the two apart.
    fx.StepUntil([this] { return gm->RawScore() > 99.0f; });
    while (gm->RawScore() < 99.5f) fx.Step();
    EXPECT_EQ(gm->Score(), static_cast<int>(gm->RawScore()));
}

TEST_F(GameManagerTest, TheOriginShiftsEverythingBy400MetresPast200) {
    Race(Mode::eINFINITE);
    CountDown();
    car->SetZ(200.0f);
    // Empties the lines of the set-up, so that an empty log after the step means no shift took
    // place. Exactly 200 is not yet past the limit.
    RaceLog().clear();
    fx.Step();
    EXPECT_TRUE(RaceLog().empty());
    car->SetZ(200.5f);
    fx.Step();
    EXPECT_FLOAT_EQ(car->transform()->position().z, -199.5f);
    const std::vector<std::string> expected{"ShiftRoads -400", "ShiftVehicles -400",
                                            "car.SetDeltaTransform", "ShiftSkidMarks -400",
                                            "ShiftCamera -400"};
    // Comparing the whole log checks the order and also that nothing else was called.
    EXPECT_EQ(RaceLog(), expected);
}

TEST_F(GameManagerTest, OvertakeCombosBuildWithinFourRealSecondsEvenWhilePaused) {
    Race(Mode::eINFINITE);
    CountDown();
    car->Overtake(true);
    StepSeconds(1.0);
    car->Overtake(false);
    StepSeconds(1.0);
    // Taken after two overtakes, so the difference is the third one alone: combo 3 times 100
    // points.
    const float before = gm->RawScore();
    car->Overtake(true);
    EXPECT_EQ(gm->OvertakeCombo(), 3);
    EXPECT_NEAR(gm->RawScore() - before, 300.0f, 0.01f);
    // The line holds the side, the popup and the combo; the right side is 1 and the left is -1.
    EXPECT_EQ(hud->Calls.back(), "Overtake 1 300 3");

    // The pause stops the world, not the combo's real-time window.
    fx.TapKey(engine::KeyCode::Escape);
    EXPECT_EQ(gm->GameState(), State::ePaused);
    // A very small scale and not zero, so anything that must run during a pause has to count real
    // time.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.00001f);
    EXPECT_TRUE(hud->PauseMenuShown());
    const float clock = gm->RemainingRaceTime();
    // 3.9 s is still inside the window and 4.1 s is past it. The running combo falls to 0 while
    // the best one stays at 3.
    StepSeconds(3.9);
    EXPECT_EQ(gm->OvertakeCombo(), 3);
    StepSeconds(0.2);
    EXPECT_EQ(gm->OvertakeCombo(), 0);
    EXPECT_FLOAT_EQ(gm->RemainingRaceTime(), clock);
    EXPECT_EQ(gm->MaxOvertakeCombo(), 3);

    // Escape again resumes through the count-down.
    fx.TapKey(engine::KeyCode::Escape);
    EXPECT_EQ(gm->GameState(), State::eCountingForStart);
    CountDown();
    car->Overtake(true);
    EXPECT_EQ(gm->OvertakeCombo(), 1);
}

TEST_F(GameManagerTest, OvertakePopupsByMode) {
    Race(Mode::eTIME);
    CountDown();
    const float clock = gm->RemainingRaceTime();
    car->Overtake(false);
    // In the time mode the popup shows the seconds won in place of points. No frame is stepped
    // between the two clock readings, so the whole difference is the bonus.
    EXPECT_EQ(hud->Calls.back(), "Overtake -1 0.1s. 1");
    EXPECT_NEAR(gm->RemainingRaceTime(), clock + 0.1f, 0.05f);
}

TEST_F(GameManagerTest, EscapeClosesTheNitroOfferFirstAndPausesNext) {
    Profile().SetGold(3);
    Race(Mode::eINFINITE);
    // The offer must be open for the first Escape to mean anything here; without gold that key
    // press would go to the pause.
    ASSERT_EQ(hud->OpenOffer(), HeadlessRaceHud::EOffer::eBuyNitro);
    fx.TapKey(engine::KeyCode::Escape);
    EXPECT_EQ(hud->OpenOffer(), HeadlessRaceHud::EOffer::eNone);
    // The first Escape is used up by the offer, so the count-down goes on. The gold still at 3 at
    // the end shows that closing is not buying.
    EXPECT_EQ(gm->GameState(), State::eCountingForStart);
    CountDown();
    fx.TapKey(engine::KeyCode::Escape);
    EXPECT_EQ(gm->GameState(), State::ePaused);
    EXPECT_EQ(Profile().Gold(), 3);
}

TEST_F(GameManagerTest, TheApplicationPauseOnlyPausesARaceUnderWay) {
    Race(Mode::eINFINITE);
    CountDown();
    gm->OnApplicationPause(true);
    EXPECT_EQ(gm->GameState(), State::ePaused);
    EXPECT_EQ(car->pauses, 1);
    // The return finds the pause time scale and leaves the race paused.
    gm->OnApplicationPause(false);
    EXPECT_EQ(gm->GameState(), State::ePaused);
    // Still one pause on the car: coming back neither resumes the race nor pauses it a second
    // time.
    EXPECT_EQ(car->pauses, 1);
    // The HUD's pause button pauses in the same way.
    gm->StartRace();
    CountDown();
    gm->PauseRace(true);
    gm->SetPausedState(true);
    EXPECT_EQ(gm->GameState(), State::ePaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.00001f);
}

TEST_F(GameManagerTest, EndlessTrafficThickensAroundTheFiveKilometreMarks) {
    Race(Mode::eINFINITE);
    CountDown();
    GameScenario& scenario = GameScenario::Instance();
    const struct {
        int metres;
        float density;
    } cases[] = {{4310, 18.0f}, {4970, 13.0f}, {9310, 18.0f}, {9970, 13.0f}};
    for (const auto& c : cases) {
        // Reset to a value no step writes, so the density read afterwards must come from this
        // frame and not from the case before.
        scenario.SetTrafficDensity(5.0f);
        car->distance = c.metres;
        fx.Step();
        EXPECT_FLOAT_EQ(scenario.TrafficDensity(), c.density) << c.metres;
    }
    scenario.SetTrafficDensity(5.0f);
    car->distance = 4330;
    fx.Step();
    // 4310 triggers the change and 4330 does not, so the density is written in a narrow stretch of
    // the road only. The value set here survives outside it.
    EXPECT_FLOAT_EQ(scenario.TrafficDensity(), 5.0f);
}

}  // namespace
}  // namespace vd
