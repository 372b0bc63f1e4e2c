/*
 * Checks where CameraController puts the camera, which lens it uses and how it moves the listener,
 * by stepping a fake clock frame by frame. SetUp hangs four anchors on a car at (1.67, 0, 100) and
 * hands them to the controller's Init. A test then sets its follow data, picks a view by number
 * and steps a frame before it reads the pose. The expected values are written as sums of anchor,
 * base offset and follow data, so a changed constant shows up in one term. The game-over tests
 * count completions to prove how a flight ends.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "tests/race/RaceFakes.h"
#include "tests/world/WorldFixture.h"
#include "world/cameras/CameraController.h"

namespace vd::testing {
namespace {

using Mode = CameraController::ECameraMode;

class CameraControllerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The listener test reckons in metres per frame, so the frame length must stay at 1/60 s:
        // 30 m/s then covers 0.5 m a frame.
        fx.SetFrameTime(1.0 / 60.0);
        auto* carObject = engine::GameObject::Create("Car");
        car = carObject->AddComponent<FakeVehicle>();
        carObject->transform()->SetPosition({1.67f, 0.0f, 100.0f});
        // The offsets are local to the car, so Back at (0, 0.5, -2) stands at (1.67, 0.5, 98) in
        // the world.
        auto anchor = [&](const char* name, engine::Vector3 local) {
            auto* t = engine::GameObject::Create(name, carObject->transform())->transform();
            t->SetLocalPosition(local);
            return t;
        };
        top = anchor("Top", {0.0f, 1.0f, 0.0f});
        driver = anchor("Driver", {-0.35f, 1.1f, 0.2f});
        hood = anchor("Hood", {0.0f, 1.2f, 1.5f});
        back = anchor("Back", {0.0f, 0.5f, -2.0f});

        auto* camObject = engine::GameObject::Create("Camera");
        camObject->SetTag(engine::Camera::kMainCameraTag);
        camera = camObject->AddComponent<engine::Camera>();
        // The high view is expected to keep this 55, while the chase and inside views take theirs
        // from the follow data.
        camera->fieldOfView = 55.0f;
        controller = camObject->AddComponent<CameraController>();
        listener = engine::GameObject::Create("Listener")->transform();
        controller->AudioListnerObject = listener;
        flare = engine::GameObject::Create("SunFlare")->transform();
        controller->LensFlare = flare;
        controller->Init(top, driver, hood, back, car);
    }

    FakeVehicle* car = nullptr;
    engine::Transform *top = nullptr, *driver = nullptr, *hood = nullptr, *back = nullptr;
    engine::Transform *listener = nullptr, *flare = nullptr;
    engine::Camera* camera = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, HighViewSitsOverTheRoadCentreWhateverTheLane) {
    CameraFollowData data;
    data.TFRacer.CameraHeight = 0.5f;
    data.TFRacer.CameraFar = -1.0f;
    data.TFRacer.CameraTilt = 4.0f;
    controller->SetCameraFollowData(data);
    controller->SetCameraMode(1);
    fx.Step();
    const engine::Vector3 p = controller->transform()->position();
    // The car is at x = 1.67, yet the camera stays at 0: this view ignores the anchor's x and
    // takes its y and z.
    EXPECT_FLOAT_EQ(p.x, 0.0f);
    EXPECT_FLOAT_EQ(p.y, 1.0f + 9.0f + 0.5f);
    EXPECT_FLOAT_EQ(p.z, 100.0f - 7.5f - 1.0f);
    EXPECT_NEAR(controller->transform()->eulerAngles().x, 40.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 55.0f);
    EXPECT_FLOAT_EQ(flare->position().z, p.z);  // the sun flare rides with the camera
}

TEST_F(CameraControllerTest, NearClipAndFieldOfViewPerMode) {
    CameraFollowData data;
    data.Back.CameraFOV = 70.0f;
    data.Inside.CameraFOV = 65.0f;
    controller->SetCameraFollowData(data);
    struct Case {
        int mode;
        float nearClip, fov;
    };
    // The rows run on one controller, so each starts from the lens the row before it left. Mode 0
    // follows mode 4 and must show the same 0.12 and 65.
    const Case cases[] = {{1, 0.3f, 55.0f}, {2, 0.3f, 70.0f}, {3, 0.12f, 65.0f},
                          {4, 0.12f, 65.0f}, {0, 0.12f, 65.0f}};
    for (const Case& c : cases) {
        controller->SetCameraMode(c.mode);
        fx.Step();
        EXPECT_FLOAT_EQ(camera->nearClipPlane, c.nearClip) << c.mode;
        EXPECT_FLOAT_EQ(camera->fieldOfView, c.fov) << c.mode;
    }
    // No frame is stepped before the check, so the near clip must be right when GameOver returns.
    // A flight may also start without a completion.
    controller->GameOver(10.0f, 1.0f, nullptr);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.12f);
}

TEST_F(CameraControllerTest, ChaseAndCockpitPoses) {
    CameraFollowData data;
    data.Back.CameraStrafe = 0.2f;
    data.Back.CameraHeight = -7.0f;
    data.Back.CameraFar = 1.0f;
    data.Inside.CameraFar = 0.1f;
    data.Shake = {0.0f, 0.05f, 0.0f};
    controller->SetCameraFollowData(data);
    controller->SetCameraMode(2);
    fx.Step();
    engine::Vector3 p = controller->transform()->position();
    EXPECT_NEAR(p.x, 1.67f + 0.2f, 1e-4f);
    // Anchor, base height, follow data and shake add up: 0.5 + 10 - 7 + 0.05 = 3.55.
    EXPECT_NEAR(p.y, 0.5f + 10.0f - 7.0f + 0.05f, 1e-4f);
    EXPECT_NEAR(p.z, 98.0f - 10.0f + 1.0f, 1e-4f);
    EXPECT_NEAR(controller->transform()->eulerAngles().x, 3.0f, 1e-3f);

    controller->SetCameraMode(3);
    fx.Step();
    p = controller->transform()->position();
    // Back.CameraStrafe of 0.2 must not leak into this view, so x is the driver anchor's 1.32
    // alone.
    EXPECT_NEAR(p.x, 1.67f - 0.35f, 1e-4f);
    EXPECT_NEAR(p.z, 100.2f + 0.1f, 1e-4f);
    controller->SetCameraMode(4);
    fx.Step();
    // The hood view shares Inside.CameraFar with the driver view; just the anchor differs, 101.5
    // instead of 100.2.
    EXPECT_NEAR(controller->transform()->position().z, 101.5f + 0.1f, 1e-4f);
}

TEST_F(CameraControllerTest, GameOverFlightEndsAfterItsDurationWithTheCompletion) {
    controller->SetCameraMode(2);
    fx.Step();
    const float z0 = controller->transform()->position().z;
    int completed = 0;
    controller->GameOver(30.0f, 1.0f, [&] { ++completed; });
    fx.StepSeconds(0.5);
    EXPECT_EQ(controller->CameraMode(), Mode::GameOver);
    // Half of a one-second flight at 30 m/s is 15 m. The tolerance of 0.6 leaves room for one
    // frame of 0.5 m.
    EXPECT_NEAR(controller->transform()->position().z, z0 + 15.0f, 0.6f);
    // This brings the flight to 1.05 s, just past its end.
    fx.StepSeconds(0.55);
    EXPECT_EQ(controller->CameraMode(), Mode::Nothing);
    EXPECT_EQ(completed, 1);
    const float stopped = controller->transform()->position().z;
    fx.Step(5);
    // Exact equality is meant: after the flight not even a small drift is allowed.
    EXPECT_EQ(controller->transform()->position().z, stopped);
}

TEST_F(CameraControllerTest, GameOverWithDurationZeroEndsBeforeItReturns) {
    int completed = 0;
    controller->GameOver(30.0f, 0.0f, [&] { ++completed; });
    // No frame is stepped, so the mode change and the completion must both happen inside the call.
    EXPECT_EQ(controller->CameraMode(), Mode::Nothing);
    EXPECT_EQ(completed, 1);
}

TEST_F(CameraControllerTest, SwitchingViewDuringTheFlightDropsTheCompletion) {
    int completed = 0;
    controller->GameOver(30.0f, 0.5f, [&] { ++completed; });
    fx.StepSeconds(0.2);
    controller->SetCameraMode(3);
    fx.StepSeconds(1.0);
    EXPECT_EQ(controller->CameraMode(), Mode::Inside);
    EXPECT_EQ(completed, 0);
    // A later flight is not ended by the cancelled one.
    controller->GameOver(30.0f, 1.0f, [&] { ++completed; });
    // 0.6 s is past the cancelled flight's 0.5 s but short of the new one's 1.0 s, so a leftover
    // end would show here.
    fx.StepSeconds(0.6);
    EXPECT_EQ(controller->CameraMode(), Mode::GameOver);
    fx.StepSeconds(0.5);
    EXPECT_EQ(completed, 1);
}

TEST_F(CameraControllerTest, ListenerTrailsTheCameraAndShiftsWithIt) {
    car->speed = 30.0f * 3.6f;  // 0.5 m per frame at 60 fps: below the floor of 0.8
    controller->SetCameraMode(1);
    fx.Step();
    const engine::Vector3 cam = controller->transform()->position();
    listener->SetPosition(cam - engine::Vector3{0.0f, 0.0f, 2.0f});
    fx.Step();
    // The gap shrinks by 1.05 m in this one frame, from 2 m to 0.95 m.
    EXPECT_NEAR(controller->transform()->position().z - listener->position().z, 2.0f - 1.05f, 1e-4f);
    fx.Step(60);
    const float gap = controller->transform()->position().z - listener->position().z;
    controller->SetCameraMode(0);
    // No frame runs between the two gap readings, so Shift itself must move the listener along
    // with the camera.
    controller->Shift(-400.0f);
    EXPECT_NEAR(controller->transform()->position().z - listener->position().z, gap, 1e-3f);
    fx.Step();
    // Ahead of the camera the listener creeps by 0.4 / k^2 toward a point k ahead.
    EXPECT_LT(std::abs(controller->transform()->position().z - listener->position().z), 1.0f);
}

}  // namespace
}  // namespace vd::testing
