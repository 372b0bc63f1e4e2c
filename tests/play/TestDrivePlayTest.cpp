#include <gtest/gtest.h>

#include <string>

#include "app/Options.h"
#include "app/TestDriveScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "race/recording/GhostVehicleController.h"
#include "race/recording/RecordFile.h"
#include "race/recording/Tools.h"
#include "race/testdrive/TestDrive.h"
#include "tests/play/PlayWindow.h"
#include "vehicle/physical/CarController.h"

namespace vd::testing {
namespace {

using engine::Color32;
using engine::KeyCode;

// The test drive in the window, driven on the keyboard: the red saloon pulls away from the start
// with a see-through ghost (a recording that accelerates alike) beside it on its left.
TEST(PlayTestDrive, TheCarPullsAwayWithItsGhostBeside) {
    PlayWindow play(false, false);
    ASSERT_EQ(play.error(), "");
    Recording::RecordData ghost;
    ghost.mObjectName = "Giulia";
    for (int i = 0; i < 60; ++i) {
        const float t = 0.16f * static_cast<float>(i);
        ghost.RecordList.push_back({{0, 0, 0.5f * 4.6f * t * t}, engine::Quaternion::identity(), 0, t});
    }
    ASSERT_TRUE(Recording::RecordFile::Write(ghost, *Recording::Tools::RecordPath("Highway_Giulia_srvl")));

    app::Options options;
    options.testDrive = "Giulia";
    options.replay = "Highway_Giulia_srvl";
    std::string error;
    ASSERT_TRUE(app::StartTestDrive(options, error)) << error;
    auto* drive = engine::FindObjectOfType<TestDrive>();
    ASSERT_NE(drive, nullptr);
    ASSERT_NE(drive->Ghost(), nullptr);

    play.input().Hold(play.input().frame() + 1, KeyCode::UpArrow, 150);
    play.input().Run(150);
    const engine::Texture2D shot = play.Shot();
    PlayWindow::Keep(shot, "test-drive");

    const engine::Vector3 car = drive->Car()->transform()->position();
    const engine::Vector3 beside = drive->Ghost()->transform()->position();
    EXPECT_GT(car.z, 10.0f);
    EXPECT_GT(drive->Car()->GetGear(), 0);
    EXPECT_NEAR(beside.x - car.x, -3.5f, 1.0f);
    EXPECT_NEAR(beside.z, car.z, 8.0f);
    EXPECT_TRUE(drive->GhostController()->IsGhostVehicleEnabled());

    // The car's red back fills the middle below the horizon; the ghost's cyan shows to its left.
    const auto red = [](Color32 c) { return c.r > 120 && c.r > c.g * 2 && c.r > c.b * 2; };
    const auto cyan = [](Color32 c) { return c.g > c.r + 30 && c.b > c.r + 30; };
    EXPECT_GT(Share(shot, 590, 385, 690, 430, red), 0.5);
    EXPECT_GT(Share(shot, 0, 300, 560, 720, cyan), 0.01);
    EXPECT_LT(Share(shot, 760, 300, 1280, 720, cyan), 0.001);
}

}  // namespace
}  // namespace vd::testing
