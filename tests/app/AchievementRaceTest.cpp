/*
 * Drives a car down the Highway scene in simulated time and reads back from the player's profile
 * which of three goals were reached. SetUp installs the goals and race settings, each test picks
 * the mode, and Drive loads the scene and returns once the distance is covered, so progress can be
 * read straight after it. The mode has to be chosen before Drive, since that is where the race
 * starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameContent.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"
#include "menus/achievements/ZorvAchievementManager.h"
#include "profile/PlayerData.h"
#include "race/controller/GameManager.h"
#include "race/controller/GameScenario.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/services/ServicesFixture.h"

namespace vd {
namespace {

using T = EACHIEVEMENTTYPE;
using State = GameManager::EGameState;

// The key gets a prefix here, so Goal("far", ...) has the ID ACHIEVEMENT_far, while Progress is
// asked for plain "far".
ZorvAchievement Goal(const std::string& key, T type, float threshold) {
    ZorvAchievement a;
    a.ID = "ACHIEVEMENT_" + key;
    a.AchievementType = type;
    a.AchieveThreshold = threshold;
    a.Reward = 100;
    return a;
}

float Progress(const std::string& key) { return PlayerData::Instance().GetAchievementPercentage(key); }

// The game's own race scenes as the executable registers them, driven by the automatic
// throttle: the goals are checked while the car drives, in every mode but free ride.
class AchievementRaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        testing::StartOnEmptyStore();
        GameScenario::ResetForTesting();
        // A fixed seed keeps the random choices of a race the same from run to run.
        engine::Random::InitState(2026);
        std::string error;
        ASSERT_TRUE(app::RegisterGame(error)) << error;
        // The distance goal of 150 lies between the 100 m and 170 m the tests drive; 900 is a
        // speed the car does not reach.
        AchievementSO::SetList({Goal("far", T::eMETERS, 150), Goal("quick", T::eSPEED, 40),
                                Goal("never", T::eSPEED, 900)});
        ASSERT_TRUE(PlayerData::Instance().SetAutomaticThrottle(true));
        ASSERT_TRUE(GameScenario::Instance().SetTrafficDensity(0.0f));
    }
    // The time scale is static and would otherwise carry over into the next test.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    // Loads the highway and drives until the car has gone the distance.
    void Drive(int meters) {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Highway"));
        fx.Step();
        GameManager* gm = engine::FindObjectOfType<GameManager>();
        ASSERT_NE(gm, nullptr);
        ASSERT_TRUE(fx.StepUntil([&] { return gm->GameState() == State::eRacing; }, 400));
        IVehicleControlInterface* car = gm->Vehicle();
        ASSERT_NE(car, nullptr);
        // At 60 steps a second this allows a minute of game time; a car that gets stuck fails the
        // test instead of hanging it.
        ASSERT_TRUE(fx.StepUntil([&] { return car->GetDistanceMeters() >= meters; }, 60 * 60));
        fx.StepSeconds(0.6);  // two more checks
    }

    // Declared before the engine, so the services are built first and destroyed last.
    testing::ServicesFixture services;
    engine::testkit::EngineFixture fx{1.0 / 60.0, 1.0f};
};

TEST_F(AchievementRaceTest, AnEndlessRaceReachesTheGoalsItDrivesPast) {
    ASSERT_TRUE(GameScenario::Instance().SetModeType(GameScenario::EModeType::eINFINITE));
    ASSERT_NO_FATAL_FAILURE(Drive(100));
    EXPECT_EQ(Progress("quick"), 100);  // well above 40 km/h by 100 m
    EXPECT_EQ(Progress("far"), 0);
    ASSERT_NO_FATAL_FAILURE(Drive(170));
    EXPECT_EQ(Progress("far"), 100);
    EXPECT_EQ(Progress("never"), 0);
}

TEST_F(AchievementRaceTest, FreeRideChecksNothing) {
    ASSERT_TRUE(GameScenario::Instance().SetModeType(GameScenario::EModeType::eFREE));
    // Long enough to pass both reachable goals in an endless race, so the zeros below come from
    // the mode alone.
    ASSERT_NO_FATAL_FAILURE(Drive(170));
    EXPECT_EQ(Progress("quick"), 0);
    EXPECT_EQ(Progress("far"), 0);
}

}  // namespace
}  // namespace vd
