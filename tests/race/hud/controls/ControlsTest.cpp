/*
 * Checks the path from touch or button to the car and the race: event forwarders, the choice of
 * control layout, the steering wheel and the drag detector. Forwarders and wheel feed the shared
 * IOManager, which hands its state to a fake vehicle when a frame is stepped, so a value read from
 * the car can be one frame behind the widget. Pointer input comes from a driver that presses and
 * moves in screen pixels. The fixture sets IOManager up in wheel mode, and a test that needs
 * buttons calls Init again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/core/MenuSoundFake.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Gestures.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/events/UIBoxCollider.h"
#include "engine/ui/events/UICamera.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/testing/UiDriver.h"
#include "profile/PlayerData.h"
#include "profile/ProfileFixture.h"
#include "race/RaceFakes.h"
#include "race/hud/controls/IOManager.h"
#include "race/hud/controls/UIControllerManager.h"
#include "race/hud/controls/UIDragDetector.h"
#include "race/hud/controls/UIEventForwarder.h"
#include "race/hud/controls/UISteeringWheel.h"

namespace {

using namespace vd;
using engine::GameObject;
using engine::Vector2;
using vd::testing::FakeGameManager;
using vd::testing::FakeVehicle;

struct FakeHud : engine::Behaviour, IHudFacade {
    // Borrowed from the test and must be set before a handler runs, since the calls below use it
    // unchecked.
    std::vector<std::string>* log = nullptr;
    void OnPauseButtonClicked() override { log->push_back("hud.OnPauseButtonClicked"); }
    void OnPauseResumeButtonCliced() override { log->push_back("hud.OnPauseResumeButtonCliced"); }
};

// A 1280 x 720 screen under a root of the same size: screen (640, 360) is the UI origin.
class ControlsTest : public ::testing::Test {
protected:
    ControlsTest() : fx(1.0 / 60.0, 1.2f) {}

    void SetUp() override {
        vd::testing::StartOnEmptyStore();
        engine::Screen::SetResolution(1280, 720);
        root = GameObject::Create("Root");
        root->AddComponent<engine::ui::UIRoot>();
        GameObject::Create("Camera", root->transform())->AddComponent<engine::ui::UICamera>();
        car = GameObject::Create("Car")->AddComponent<FakeVehicle>();
        race = GameObject::Create("Race")->AddComponent<FakeGameManager>();
        // Mode 4 takes steering from the wheel, so arrows and turn buttons do not interfere with
        // the wheel tests.
        IOManager::Instance()->Init(race, car, 0.5f, 4);
        IOManager::Instance()->SetInputsEnabled(true);
    }

    // Turns an offset from the screen centre into pixels: (100, 0) becomes (740, 360).
    static Vector2 Screen(float x, float y) { return {640 + x, 360 + y}; }

    engine::testkit::EngineFixture fx;
    // Built from fx, so it has to be declared after it.
    engine::testkit::UiDriver driver{fx};
    GameObject* root = nullptr;
    FakeVehicle* car = nullptr;
    FakeGameManager* race = nullptr;
};

TEST_F(ControlsTest, ForwarderHandlersReachTheirTargetsWithOrWithoutSound) {
    std::vector<std::string> calls;
    auto* hud = GameObject::Create("Hud")->AddComponent<FakeHud>();
    hud->log = &calls;
    auto* soundObject = GameObject::Create("Sound");
    auto* sound = soundObject->AddComponent<vd::testing::FakeMenuSound>();
    auto* withSound = GameObject::Create("Forwarder")->AddComponent<UIEventForwarder>();
    withSound->SoundControllerObject = soundObject;
    auto* silent = GameObject::Create("Silent")->AddComponent<UIEventForwarder>();
    // The forwarders are given neither the HUD nor the race; they have to reach both by themselves
    // once started.
    fx.Step(2);

    using F = UIEventForwarder;
    // One row per handler: the calls it must cause and the button sounds it must ask for. A
    // throttle press has an empty list, because it goes to neither of the two logging objects.
    struct Case {
        void (F::*handler)();
        std::vector<std::string> expected;
        int sounds;
    };
    const std::vector<Case> cases{
        {&F::OnPauseButtonClicked, {"hud.OnPauseButtonClicked", "PauseRace(true)", "SetPausedState(true)"}, 0},
        {&F::OnChangeCameraClicked, {"ChangeCamera"}, 1},
        {&F::OnPauseAbandonMultiplayerButtonClicked, {"hud.OnPauseResumeButtonCliced", "EndMultiplayerGame(110)"}, 1},
        {&F::OnPauseMenuButtonClicked, {"LoadMainMenu(false)"}, 1},
        {&F::OnPauseRestartButtonClicked, {"ReloadGame"}, 1},
        {&F::OnPauseContinueButtonClicked, {"hud.OnPauseResumeButtonCliced", "StartRace"}, 1},
        {&F::OnGameOverMainMenuButtonClicked, {"LoadMainMenu(false)"}, 1},
        {&F::OnGameOverRestartButtonClicked, {"ReloadGame"}, 1},
        {&F::OnGameOverRaceAgainButtonClicked, {"OnRaceAgainButtonClicked"}, 0},
        {&F::OnGameOverWatchVideoButtonClicked, {"OnGameOverWatchVideoButtonClicked"}, 0},
        {&F::OnGameOverCarrierContinueButtonClicked, {"LoadMainMenu(true)"}, 1},
        {&F::OnThrottlePressed, {}, 0},
    };
    for (F* forwarder : {withSound, silent}) {
        for (const auto& c : cases) {
            calls.clear();
            race->calls.clear();
            // The sound count is never cleared, so each case looks at the difference.
            const int before = sound->buttons;
            (forwarder->*c.handler)();
            // The facade's and the controller's calls, in the order they happened per object.
            std::vector<std::string> got = calls;
            // HUD calls are put before race calls, so a wrong order within one object fails, but
            // the order between the two objects is not tested.
            got.insert(got.end(), race->calls.begin(), race->calls.end());
            EXPECT_EQ(got, c.expected);
            // Without a sound object the handler still makes the same calls, just silently.
            EXPECT_EQ(sound->buttons - before, forwarder == withSound ? c.sounds : 0);
        }
    }
    // A race that has ended has nothing to pause: the button opens no menu over its screen.
    calls.clear();
    race->calls.clear();
    // The refusal has to come before the menu is opened, so neither log gets an entry.
    race->pauseAllowed = false;
    withSound->OnPauseButtonClicked();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(race->calls.empty());
}

TEST_F(ControlsTest, DrivingHandlersHoldTheMappingsButtons) {
    auto* forwarder = GameObject::Create("Forwarder")->AddComponent<UIEventForwarder>();
    // Mode 2 steers by buttons. Inputs are not enabled again here: the state set in SetUp has to
    // outlast a second Init.
    IOManager::Instance()->Init(race, car, 0.5f, 2);
    fx.Step(2);
    forwarder->OnBrakePressed();
    forwarder->OnTurnLeftPressed();
    forwarder->OnTurnRightPressed();
    fx.Step();
    // First step of the brake ramp: 12 percent of the way to 1 in one frame.
    EXPECT_NEAR(car->brake, 0.12f, 1e-6);
    EXPECT_LT(car->steer, 0);  // both turn buttons: left
    forwarder->OnBrakeReleased();
    fx.Step();
    EXPECT_EQ(car->brake, 0);
}

TEST_F(ControlsTest, ControllerManagerShowsTheLayoutOfTheModeAndTheManualGears) {
    auto* manager = GameObject::Create("Controls")->AddComponent<UIControllerManager>();
    std::vector<GameObject*> layouts;
    for (int i = 0; i < 6; ++i) {
        layouts.push_back(GameObject::Create("Layout" + std::to_string(i)));
        manager->Controllers.emplace_back(layouts.back());
    }
    auto* gears = GameObject::Create("Gears");
    manager->ManualGearButtons.emplace_back(gears);
    auto active = [&] {
        std::vector<bool> on;
        for (auto* l : layouts) on.push_back(l->activeSelf());
        return on;
    };
    // The mode is an index into Controllers. 3 lights the fourth layout alone; 9 is beyond the six
    // and switches all of them off.
    manager->SetControllerMode(3);
    EXPECT_EQ(active(), (std::vector<bool>{false, false, false, true, false, false}));
    manager->SetControllerMode(9);
    EXPECT_EQ(active(), std::vector<bool>(6, false));
    // True hides the manual gear buttons, false shows them.
    manager->SetGearboxUIController(true);
    EXPECT_FALSE(gears->activeSelf());
    manager->SetGearboxUIController(false);
    EXPECT_TRUE(gears->activeSelf());
}

class WheelTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        GameObject* area = GameObject::Create("Wheel", root->transform());
        auto* widget = area->AddComponent<engine::ui::UIWidget>();
        widget->SetDimensions(300, 300);
        area->AddComponent<engine::ui::UIBoxCollider>();
        // Called once the collider exists, to fit it to the 300 x 300 widget. The wheel then
        // covers pixels 490 to 790 across and 210 to 510 up.
        widget->ResizeCollider();
        auto* picture = GameObject::Create("Picture", area->transform())->AddComponent<engine::ui::UISprite>();
        wheel = area->AddComponent<UISteeringWheel>();
        wheel->ColliderWidget = widget;
        wheel->SteeeringWheel = picture;
        fx.Step(2);
    }
    // Holds the wheel at a point on its right and pushes upward (counter-clockwise) in steps.
    // Returns where the finger rests.
    Vector2 TurnLeft(int steps, float step) {
        Vector2 at = Screen(100, 0);
        // Right of the centre an upward push is tangential, so the whole move counts as turning.
        driver.Press(at);
        for (int i = 0; i < steps; ++i) {
            at.y += step;
            driver.Move(at);
            fx.Step();
        }
        // Handed back so that the caller can release at the same point, without a last jump of the
        // finger.
        return at;
    }
    UISteeringWheel* wheel = nullptr;
};

TEST_F(WheelTest, ATangentialDragTurnsItARadialOneDoesNot) {
    driver.Press(Screen(60, 0));
    // Moving straight out from the centre changes the distance but not the direction, so the angle
    // stays zero.
    for (float x : {70.f, 80.f, 90.f, 100.f, 110.f}) {
        driver.Move(Screen(x, 0));
        fx.Step();
    }
    EXPECT_FLOAT_EQ(wheel->Angle(), 0);
    driver.Release(Screen(110, 0));

    TurnLeft(1, 20);  // past the drag threshold in one move
    EXPECT_GT(wheel->Angle(), 0);
    // The car receives the wheel's value one frame after the wheel has written it.
    fx.Step();
    EXPECT_LT(car->steer, 0) << "counter-clockwise steers left";
    // Full lock is 90 degrees and left is negative: 9 degrees would steer by -0.1.
    EXPECT_FLOAT_EQ(car->steer, -wheel->Angle() / 90);
}

TEST_F(WheelTest, TurningIsLimitedInSpeedAndAngleAndTheWheelCentresAfterRelease) {
    TurnLeft(1, 2000);  // one huge move: 300 degrees a second for one 0.02 s frame
    EXPECT_NEAR(wheel->Angle(), 6, 1e-4);
    // At 6 degrees a frame the missing 84 take at least 14 frames. Forty leave plenty over, so
    // this also shows that the wheel stops at 90.
    const Vector2 last = TurnLeft(40, 2000);
    EXPECT_FLOAT_EQ(wheel->Angle(), 90);
    EXPECT_FLOAT_EQ(wheel->Steering(), -1);
    // While held it stays where the finger left it.
    fx.Step(5);
    EXPECT_FLOAT_EQ(wheel->Angle(), 90);
    driver.Release(last);
    fx.Step(14);  // 0.28 s of scaled time
    EXPECT_GT(wheel->Angle(), 0);
    fx.Step();  // 0.3 s
    EXPECT_FLOAT_EQ(wheel->Angle(), 0);
    fx.Step();  // the mapping hands the car what the wheel wrote in the frame before
    EXPECT_FLOAT_EQ(car->steer, 0);
}

TEST_F(WheelTest, SensitivityFollowsTheProfileWithinItsRange) {
    // The three points are not on one line: halfway between 0.1 and 0.77 would be 0.435, but 0.42
    // is expected, so plain interpolation between the ends would fail.
    for (auto [profile, expected] : std::vector<std::pair<float, float>>{{0, 0.1f}, {1, 0.77f}, {0.5f, 0.42f}}) {
        PlayerData::Instance().SetControllerSensitivity(profile);
        // A new wheel for each value, made after the profile is set, as it picks up its
        // sensitivity when it starts. It has no widget or picture and must start without them.
        auto* go = GameObject::Create("Another");
        auto* w = go->AddComponent<UISteeringWheel>();
        fx.Step();
        EXPECT_NEAR(w->Sensitivity(), expected, 1e-6) << profile;
        engine::Destroy(go);
    }
}

TEST_F(WheelTest, ResetCentresTheWheelAndTheSteering) {
    TurnLeft(10, 50);
    ASSERT_GT(wheel->Angle(), 0);
    auto* manager = GameObject::Create("Controls")->AddComponent<UIControllerManager>();
    manager->SteeringWheels.emplace_back(wheel);
    manager->Reset();
    // The driver never let go and no frame is run: Reset itself has to drop the finger, centre the
    // wheel and clear the steering in IOManager.
    EXPECT_EQ(wheel->Angle(), 0);
    EXPECT_TRUE(wheel->Released());
    EXPECT_EQ(IOManager::Instance()->SteerInput(), 0);
}

TEST_F(ControlsTest, DragDetectorRaisesOneFingerDrags) {
    GameObject* area = GameObject::Create("Orbit", root->transform());
    area->AddComponent<engine::ui::UIWidget>()->SetDimensions(400, 400);
    area->AddComponent<engine::ui::UIBoxCollider>();
    area->GetComponent<engine::ui::UIWidget>()->ResizeCollider();
    area->AddComponent<UIDragDetector>();
    fx.Step(2);
    std::vector<engine::DragGesture> drags;
    const int token = engine::Gestures::OnSingleFingerDrag().Subscribe([&](const engine::DragGesture& d) { drags.push_back(d); });
    driver.Drag(Screen(0, 0), Screen(100, 0), 4);
    // The event is static and the handler refers to the local list, so it must be removed before
    // the test ends.
    engine::Gestures::OnSingleFingerDrag().Unsubscribe(token);
    ASSERT_FALSE(drags.empty());
    const auto& last = drags.back();
    // Positions are given as a share of the screen: 740 / 1280 = 0.578 across and 360 / 720 = 0.5
    // up.
    EXPECT_NEAR(last.position.x, 740.0f / 1280.0f, 1e-5);
    EXPECT_NEAR(last.position.y, 0.5f, 1e-5);
    EXPECT_EQ(last.fingerCount, 1);
    EXPECT_EQ(last.fingerIndex, 0);
    EXPECT_FALSE(last.isMouse);
}

}  // namespace
