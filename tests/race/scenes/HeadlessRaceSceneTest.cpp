/*
 * Runs the headless race twice, with and without its presentation, and checks which camera ends up
 * following the player's car. Each test builds an engine fixture, resets the stored profile and
 * the scenario, starts the race from the game's content, then advances it by calling BeforeStep
 * ahead of the fixture's Step in each frame. Positions are compared along z, the direction of
 * travel, so a camera behind the car has the smaller z.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/race/HeadlessRaceContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "profile/Config.h"
#include "race/controller/GameScenario.h"
#include "race/scenes/HeadlessRaceScene.h"
#include "tests/profile/ProfileFixture.h"
#include "vehicle/PlayerVehicleController.h"
#include "vehicle/wheels/SkidmarkManager.h"
#include "world/cameras/CameraController.h"
#include "world/environment/TimeOfDayManager.h"

namespace vd {
namespace {

// The headless race with the race's own presentation: its camera chases the player's car in the
// chase view, also across the floating origin's shifts, which move camera and car together.
TEST(HeadlessRaceScene, TheRaceCameraChasesTheCarAcrossOriginShifts) {
    engine::testkit::EngineFixture fx{1.0 / Config::Game::TargetFrameRate, Config::Game::TimeScale};
    testing::StartOnEmptyStore();
    GameScenario::ResetForTesting();
    HeadlessRaceScene race;
    HeadlessRaceScene::Options options;
    options.density = 6.0f;
    options.playerSpeedKmh = 150.0f;
    std::string error;
    ASSERT_TRUE(race.Start(fx, HeadlessRaceContent::Game(), options, error)) << error;

    CameraController* camera = race.Camera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(engine::Camera::main(), camera->GetComponent<engine::Camera>());
    EXPECT_EQ(camera->CameraMode(), CameraController::ECameraMode::Outside);
    EXPECT_NE(engine::FindObjectOfType<TimeOfDayManager>(), nullptr);
    EXPECT_EQ(engine::CountObjectsOfType<SkidmarkManager>(), 1);

    // The pointer is kept for the whole run, so the car's object must outlive the loop.
    engine::Transform* car = race.Player()->GetTrasnform();
    int shifts = 0;
    float lastZ = car->position().z;
    for (int frame = 0; frame < 900; ++frame) {
        race.BeforeStep();
        fx.Step();
        const float z = car->position().z;
        // Driving forward raises z, so a drop of more than 100 within one frame counts as an
        // origin shift: 480 to 20 counts, 480 to 479 does not.
        if (z < lastZ - 100.0f) ++shifts;
        lastZ = z;
        if (frame < 30) continue;  // the chase view settles behind the car
        // Both positions are read after the same step; a shift that moved only one of them would
        // push the gap out of the 2 to 30 range.
        const engine::Vector3 gap = car->position() - camera->transform()->position();
        ASSERT_GT(gap.z, 2.0f) << frame;
        ASSERT_LT(gap.z, 30.0f) << frame;
    }
    // Without at least one shift the loop would pass having never tested that case.
    EXPECT_GE(shifts, 1);
}

// Without the presentation a plain camera follows the car and there is no race camera.
TEST(HeadlessRaceScene, WithoutThePresentationAPlainCameraFollows) {
    engine::testkit::EngineFixture fx{1.0 / Config::Game::TargetFrameRate, Config::Game::TimeScale};
    testing::StartOnEmptyStore();
    GameScenario::ResetForTesting();
    HeadlessRaceScene race;
    HeadlessRaceScene::Options options;
    // Presentation is on by default, as the test above relies on.
    options.presentation = false;
    std::string error;
    ASSERT_TRUE(race.Start(fx, HeadlessRaceContent::Game(), options, error)) << error;
    race.BeforeStep();
    fx.Step();
    EXPECT_EQ(race.Camera(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<CameraController>(), nullptr);
    // Stops here on null, since the next line dereferences the main camera.
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_LT(engine::Camera::main()->transform()->position().z, race.Player()->GetTrasnform()->position().z);
}

}  // namespace
}  // namespace vd
