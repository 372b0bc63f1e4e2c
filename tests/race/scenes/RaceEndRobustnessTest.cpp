#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "profile/PlayerData.h"
#include "race/hud/UIManager.h"
#include "tests/race/scenes/AssembledRace.h"

namespace vd {
namespace {

// What ends racing, from the moment it happens.
enum class Ending {
    kEndlessFirstCrash,     // 1.2 s flight, then the extra-life offer
    kEndlessLaterCrash,     // after the extra life: 1.2 s flight, then the game over
    kTimeClockOut,          // 1.2 s flight, then the game over
    kTimeCrashClockLeft,    // 0.8 s + 0.5 s fade + 0.2 s, then racing again on the lane
    kTimeCrashClockRunsOut, // the same, the clock ends meanwhile: then a 1.2 s flight and the end
    kCareerCrashClockLeft,  // as the time race
    kCareerClockOut,        // the continue offer at once
    kFreeCrash,             // as the time race: a free ride goes on
};
enum class Press { kCameraKey, kCameraButton, kPauseButton, kApplicationPause };
enum class Outcome { kRacing, kExtraLifeOffer, kContinueOffer, kGameOver };

struct Case {
    Ending ending;
    Press press;
    float at;  // real seconds after the ending began
};

const char* Name(Ending e) {
    switch (e) {
        case Ending::kEndlessFirstCrash: return "EndlessFirstCrash";
        case Ending::kEndlessLaterCrash: return "EndlessLaterCrash";
        case Ending::kTimeClockOut: return "TimeClockOut";
        case Ending::kTimeCrashClockLeft: return "TimeCrashClockLeft";
        case Ending::kTimeCrashClockRunsOut: return "TimeCrashClockRunsOut";
        case Ending::kCareerCrashClockLeft: return "CareerCrashClockLeft";
        case Ending::kCareerClockOut: return "CareerClockOut";
        case Ending::kFreeCrash: return "FreeCrash";
    }
    return "?";
}
const char* Name(Press p) {
    switch (p) {
        case Press::kCameraKey: return "CameraKey";
        case Press::kCameraButton: return "CameraButton";
        case Press::kPauseButton: return "PauseButton";
        case Press::kApplicationPause: return "ApplicationPause";
    }
    return "?";
}

Outcome Expected(Ending e) {
    switch (e) {
        case Ending::kEndlessFirstCrash: return Outcome::kExtraLifeOffer;
        case Ending::kCareerClockOut: return Outcome::kContinueOffer;
        case Ending::kTimeCrashClockLeft:
        case Ending::kCareerCrashClockLeft:
        case Ending::kFreeCrash: return Outcome::kRacing;
        default: return Outcome::kGameOver;
    }
}

GameScenario::EModeType ModeOf(Ending e) {
    using M = GameScenario::EModeType;
    switch (e) {
        case Ending::kEndlessFirstCrash:
        case Ending::kEndlessLaterCrash: return M::eINFINITE;
        case Ending::kCareerCrashClockLeft:
        case Ending::kCareerClockOut: return M::eCARRIER;
        case Ending::kFreeCrash: return M::eFREE;
        default: return M::eTIME;
    }
}

// Every point of each sequence worth a press: in the flight, before and after the background
// comes, and just before the sequence decides.
std::vector<Case> Cases() {
    const std::vector<std::pair<Ending, std::vector<float>>> points{
        {Ending::kEndlessFirstCrash, {0.3f, 0.7f, 1.1f}},
        {Ending::kEndlessLaterCrash, {0.3f, 1.1f}},
        {Ending::kTimeClockOut, {0.3f, 1.1f}},
        {Ending::kTimeCrashClockLeft, {0.3f, 0.7f, 1.0f, 1.45f}},
        {Ending::kTimeCrashClockRunsOut, {0.3f, 1.7f}},
        {Ending::kCareerCrashClockLeft, {0.3f, 1.0f}},
        {Ending::kCareerClockOut, {0.1f}},
        {Ending::kFreeCrash, {0.3f, 1.0f}},
    };
    std::vector<Case> cases;
    for (const auto& [ending, at] : points)
        for (Press press : {Press::kCameraKey, Press::kCameraButton, Press::kPauseButton, Press::kApplicationPause})
            for (float t : at) cases.push_back({ending, press, t});
    return cases;
}

class RaceEndRobustnessTest : public testing::AssembledRace, public ::testing::WithParamInterface<Case> {
protected:
    UIManager* Facade() const { return engine::FindObjectOfType<UIManager>(); }
    void Crash() { gm->Vehicle()->OnCrashEvent().Invoke(engine::Vector3{0, 0, 1}, {}, true); }
    bool PauseMenuShown() const { return Shown("PauseMenu"); }
    bool OfferOpen(Outcome o) const {
        UIManager* facade = Facade();
        return facade && (o == Outcome::kExtraLifeOffer ? facade->IsExtraLifeActive() : facade->IsGameOverContinueActive());
    }
    // Steps until `done`, failing on any frame that races (or runs the world) under the pause
    // menu.
    bool RunWatching(const std::function<bool()>& done, double seconds) {
        return script.RunUntil(
            [&] {
                if (PauseMenuShown() && (gm->GameState() == State::eRacing || engine::Time::timeScale() > 0.1f))
                    ADD_FAILURE() << "racing under the pause menu at frame " << script.frame();
                return done();
            },
            static_cast<int>(seconds * 60));
    }
};

TEST_P(RaceEndRobustnessTest, APressDuringTheEndOfRacingStillReachesItsOutcome) {
    const Case c = GetParam();
    PlayerData& profile = PlayerData::Instance();
    if (c.ending == Ending::kCareerCrashClockLeft || c.ending == Ending::kCareerClockOut) {
        ASSERT_TRUE(profile.SetSelectedCarrierStage("LEVEL 1"));
        ASSERT_TRUE(profile.SetGold(5));  // the continue offer's gold panel shows
    }
    ASSERT_NO_FATAL_FAILURE(Race(ModeOf(c.ending)));
    script.Run(120);

    if (c.ending == Ending::kEndlessLaterCrash) {
        // The extra life, taken: the next fatal crash ends the race.
        Crash();
        ASSERT_TRUE(script.RunUntil([&] { return OfferOpen(Outcome::kExtraLifeOffer); }, 120));
        script.Run(20);
        script.Tap(script.frame(), "RaceHud/Offers/ExtraLife/Panel/Yes");
        ASSERT_TRUE(script.RunUntil([&] { return gm->GameState() == State::eRacing; }, 240));
        script.Run(60);
    }
    // The ending begins.
    switch (c.ending) {
        case Ending::kTimeClockOut:
        case Ending::kCareerClockOut:
            gm->SetRaceClockValue(0.01f);
            ASSERT_TRUE(script.RunUntil([&] { return gm->GameState() != State::eRacing; }, 30));
            break;
        case Ending::kTimeCrashClockRunsOut:
            gm->SetRaceClockValue(0.2f);  // out before the first press
            Crash();
            break;
        default:
            Crash();
            break;
    }
    const int start = script.frame();
    const int pressAt = start + static_cast<int>(std::lround(c.at * 60.0f));
    switch (c.press) {
        case Press::kCameraKey: script.Hold(pressAt, engine::KeyCode::C, 1); break;
        case Press::kCameraButton: script.TapAt(pressAt, PointOf("TopButtons/Camera")); break;
        case Press::kPauseButton: script.TapAt(pressAt, PointOf("TopButtons/Pause")); break;
        case Press::kApplicationPause:
            // Minimised, and shown again a moment later.
            script.At(pressAt, [&] { fx.engine().NotifyPause(true); });
            script.At(pressAt + 20, [&] { fx.engine().NotifyPause(false); });
            break;
    }
    script.Run(pressAt + 25 - script.frame());
    const bool pausedByThePress = gm->GameState() == State::ePaused;

    const Outcome expected = Expected(c.ending);
    switch (expected) {
        case Outcome::kRacing:
            // Racing again at once, or, paused meanwhile, paused until the player resumes.
            ASSERT_TRUE(RunWatching([&] { return gm->GameState() == State::eRacing; }, 3.0) || pausedByThePress)
                << "state " << static_cast<int>(gm->GameState());
            if (gm->GameState() != State::eRacing) {
                RunWatching([] { return false; }, 3.0);  // the crash plays out under the menu
                EXPECT_EQ(gm->GameState(), State::ePaused);
                EXPECT_TRUE(PauseMenuShown());
                EXPECT_LE(engine::Time::timeScale(), 0.1f);
                script.Tap(script.frame(), "RaceHud/PauseMenu/Resume");
                ASSERT_TRUE(RunWatching([&] { return gm->GameState() == State::eRacing; }, 5.0));
            }
            EXPECT_FALSE(PauseMenuShown());
            EXPECT_NEAR(engine::Time::timeScale(), 1.2f, 1e-4f);
            EXPECT_FALSE(gm->IsGameOver());
            break;
        case Outcome::kExtraLifeOffer:
        case Outcome::kContinueOffer:
            ASSERT_TRUE(RunWatching([&] { return OfferOpen(expected); }, 4.0)) << "no offer";
            script.Run(20);
            EXPECT_FALSE(PauseMenuShown()) << "the pause menu gave way to the offer";
            // Left unanswered, the offer lapses into the game over.
            ASSERT_TRUE(RunWatching([&] { return gm->GameState() == State::eGameOver; }, 6.0));
            break;
        case Outcome::kGameOver:
            ASSERT_TRUE(RunWatching([&] { return gm->GameState() == State::eGameOver; }, 6.0))
                << "state " << static_cast<int>(gm->GameState());
            break;
    }
    if (expected != Outcome::kRacing) {
        EXPECT_FALSE(PauseMenuShown()) << "no pause menu over the game-over screen";
        EXPECT_EQ(profile.GameStat().NumberOfGamesPlayed(), 1) << "the results are stored";
        // The game over takes the background with it only when the player leaves.
        EXPECT_TRUE(Shown("Background"));
    }
    ExpectNoFaults();
}

INSTANTIATE_TEST_SUITE_P(EveryPress, RaceEndRobustnessTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(Name(info.param.ending)) + "_" + Name(info.param.press) + "_At" +
                                    std::to_string(static_cast<int>(std::lround(info.param.at * 100))) + "cs";
                         });

// After a refused extra life the game over follows: the background stays between the offer and
// the screen, and the pause button, tapped in that gap, opens no pause menu over it.
class RaceEndGapTest : public testing::AssembledRace {};

TEST_F(RaceEndGapTest, NoPauseMenuOpensBetweenARefusedExtraLifeAndTheGameOverScreen) {
    ASSERT_NO_FATAL_FAILURE(Race(Mode::eINFINITE));
    script.Run(60);
    gm->Vehicle()->OnCrashEvent().Invoke(engine::Vector3{0, 0, 1}, {}, true);
    ASSERT_TRUE(script.RunUntil([&] { return engine::FindObjectOfType<UIManager>()->IsExtraLifeActive(); }, 120));
    script.Run(20);
    script.Tap(script.frame(), "RaceHud/Offers/ExtraLife/Panel/No");
    const engine::Vector2 pause = PointOf("TopButtons/Pause");
    bool backgroundLeft = false;
    for (int f = 1; f <= 30; ++f) script.TapAt(script.frame() + 6 * f, pause);
    ASSERT_TRUE(script.RunUntil(
        [&] {
            backgroundLeft = backgroundLeft || !Shown("Background");
            return gm->GameState() == State::eGameOver;
        },
        240));
    script.Run(120);
    EXPECT_FALSE(backgroundLeft) << "the background flickered out between the offer and the screen";
    EXPECT_FALSE(Shown("PauseMenu"));
    EXPECT_EQ(gm->GameState(), State::eGameOver);
    ExpectNoFaults();
}

}  // namespace
}  // namespace vd
