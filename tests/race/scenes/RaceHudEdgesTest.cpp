#include <gtest/gtest.h>

#include <string>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "profile/PlayerData.h"
#include "race/hud/UIManager.h"
#include "race/hud/gauges/UICarrierMultiplayerGauge.h"
#include "tests/race/scenes/AssembledRace.h"

namespace vd {
namespace {

class RaceHudEdgesTest : public testing::AssembledRace {};

// The career's progress gauge runs its goal text and panel on objects that stay active whichever
// of its two layouts shows: a race in the top camera (the right-hand layout) starts every step.
TEST_F(RaceHudEdgesTest, TheProgressGaugeRunsItsStepsInEveryCameraMode) {
    for (int camera : {1, 2}) {
        SCOPED_TRACE(camera);
        testing::StartOnEmptyStore();
        GameScenario::ResetForTesting();
        PlayerData& profile = PlayerData::Instance();
        ASSERT_TRUE(profile.SetSelectedCarrierStage("LEVEL 1"));
        ASSERT_TRUE(profile.SetCameraMode(camera));
        engine::LogCapture log;
        ASSERT_NO_FATAL_FAILURE(Race(Mode::eCARRIER));
        script.Run(60 * 6);  // the goal text comes and goes, the panel slides in
        EXPECT_FALSE(log.Contains("couldn't be started")) << "a step of the gauge did not run";
        const std::string active = camera == 1 ? "ProgressGauge/Right/Progress" : "ProgressGauge/Centre/Progress";
        EXPECT_TRUE(Shown(active)) << active;
        EXPECT_EQ(Shown("ProgressGauge/Right"), camera == 1);
    }
}

}  // namespace
}  // namespace vd
