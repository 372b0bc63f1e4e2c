/*
 * Checks how IOManager turns keys, buttons, tilt and wheel values into what the car is given each
 * frame, and how it passes race and car values on to the HUD's output channels. Tests call Init on
 * the fixture, set an input, step one frame and read the fake car. Channel output is caught by a
 * probe that OutputNode components address by name through the binding registry. A frame is 0.02 s
 * of scaled time, and the expected ramp values are built on that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/DisplayCulture.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/binding/BindingRegistry.h"
#include "profile/PlayerData.h"
#include "race/RaceFakes.h"
#include "race/hud/controls/IOManager.h"
#include "race/hud/output/OutputNode.h"
#include "tests/core/LayoutFixture.h"

namespace {

using namespace vd;
using engine::GameObject;
using engine::KeyCode;
using vd::testing::FakeGameManager;
using vd::testing::FakeVehicle;

// Records "<channel>:<value>" for every channel it is bound to.
struct ChannelProbe : engine::Behaviour {
    std::vector<std::string> log;
};

// Offers a text and an on/off property for every channel from 0 to 20, named T or B plus the
// number, so a node can choose the one that fits its channel. The tag is captured by copy because
// the setters outlive the loop.
void RegisterChannelProbe() {
    auto type = engine::ui::BindingRegistry::Instance().Type<ChannelProbe>("ChannelProbe");
    for (int c = 0; c < 21; ++c) {
        const std::string tag = std::to_string(c) + ":";
        type.Property<std::string_view>("T" + std::to_string(c), [tag](ChannelProbe& p, std::string_view v) {
            p.log.push_back(tag + std::string(v));
        });
        type.Property<bool>("B" + std::to_string(c),
                            [tag](ChannelProbe& p, bool v) { p.log.push_back(tag + (v ? "on" : "off")); });
    }
}

class IOManagerTest : public vd::testing::LayoutFixture {
protected:
    // 60 frames a second at the race's time scale: 0.02 s of scaled time a frame.
    IOManagerTest() : LayoutFixture(1.2f) {}

    void SetUp() override {
        LayoutFixture::SetUp();
        RegisterChannelProbe();
        AddRaceFakes();
        io = IOManager::Instance();
        fx.Step(2);  // the first frame runs on the default frame time
    }

    // Enables the inputs last, after mode and source are set, so no frame runs with a half-made
    // setup.
    void Init(int mode, float sensitivity = 0.5f, bool phone = false) {
        io->Init(race, car, sensitivity, mode);
        io->SetPhoneInput(phone);
        io->SetInputsEnabled(true);
    }

    IOManager* io = nullptr;
};

TEST_F(IOManagerTest, NothingHappensBeforeInit) {
    fx.Step();
    // The throttle still has the value the fake car starts with, which shows that nothing was
    // written to it.
    EXPECT_EQ(car->throttle, -1);
    EXPECT_FALSE(io->Initiated());
}

TEST_F(IOManagerTest, BrakeRampsWhenPressedAndDropsAtOnceWhenReleased) {
    Init(2);
    io->OnBrakePressed();
    fx.Step();
    EXPECT_NEAR(car->brake, 0.12f, 1e-6);
    fx.Step();
    // Each frame covers 12 percent of what is left to 1: 0.12, then 0.12 + 0.88 * 0.12 = 0.2256.
    // Releasing has no ramp and gives exactly 0.
    EXPECT_NEAR(car->brake, 0.12f + 0.88f * 0.12f, 1e-6);
    io->OnBrakeReleased();
    fx.Step();
    EXPECT_EQ(car->brake, 0);
    // The hand brake the same, by its key.
    fx.PressKey(KeyCode::Q);
    fx.Step();
    EXPECT_NEAR(car->handBrake, 0.12f, 1e-6);
    fx.ReleaseKey(KeyCode::Q);
    fx.Step();
    EXPECT_EQ(car->handBrake, 0);
}

TEST_F(IOManagerTest, NitroGivesFullThrottleTargetWithTheThrottleReleased) {
    Init(2);
    io->OnNitroButtonPressed();
    fx.Step();
    // The throttle climbs by 12 a second, so one frame gives 0.24 although the throttle button was
    // never pressed.
    EXPECT_NEAR(car->throttle, 12 * 0.02f, 1e-6);
    EXPECT_TRUE(car->nitro);
}

TEST_F(IOManagerTest, SteeringBySourceAndMode) {
    struct Case {
        const char* what;
        int mode;
        bool phone;
        std::function<void()> hold;
        float expected;  // steering after one frame from 0, sensitivity 0.5
    };
    // Slope less constant comes to 1, so 1 g gives 1 * 0.5 * 11 = 5.5. The check after the loop
    // holds the constants to that.
    const float tilt1g = (1.0f * IOManager::kSlope - IOManager::kConstant) * 0.5f * 11;  // about 5.5
    // One frame from rest tells the sources apart. Desktop keys and buttons move by 0.1, phone
    // buttons by 0.0875, tilt by 0.6 of its target, and a wheel value arrives whole. When both
    // sides are held, left wins. The tilt case expects 3.3, so steering is not cut to 1 here.
    const std::vector<Case> cases{
        {"desktop, both buttons held: left", 2, false, [&] { io->OnTurnLeftPressed(); io->OnTurnRightPressed(); }, -0.1f},
        {"desktop, both arrows held: left", 0, false, [&] { fx.PressKey(KeyCode::LeftArrow); fx.PressKey(KeyCode::RightArrow); }, -0.1f},
        {"desktop, right arrow", 1, false, [&] { fx.PressKey(KeyCode::RightArrow); }, 0.1f},
        {"desktop, wheel mode: arrows do nothing", 4, false, [&] { fx.PressKey(KeyCode::LeftArrow); io->SetSteer(0.25f); }, 0.25f},
        {"phone, both buttons held: left", 3, true, [&] { io->OnTurnLeftPressed(); io->OnTurnRightPressed(); }, -0.5f * 0.175f},
        {"phone, buttons mode ignores the arrows", 2, true, [&] { fx.PressKey(KeyCode::LeftArrow); }, 0.0f},
        {"phone, tilt of 1 g", 0, true, [&] { fx.engine().input().SetAcceleration({1, 0, 0}); }, tilt1g * 0.6f},
        {"phone, tilt inside the dead zone", 1, true, [&] { fx.engine().input().SetAcceleration({0.005f, 0, 0}); }, 0.0f},
        {"phone, wheel mode: tilt does nothing", 5, true, [&] { fx.engine().input().SetAcceleration({1, 0, 0}); io->SetSteer(-0.5f); }, -0.5f},
    };
    for (const auto& c : cases) {
        Init(c.mode, 0.5f, c.phone);
        c.hold();
        fx.Step();
        EXPECT_NEAR(car->steer, c.expected, 1e-5) << c.what;
        // Disabling drops held buttons and brings steering to zero, which the next case relies on
        // as its starting point. Keys and acceleration belong to the engine and have to be put
        // back by hand.
        io->SetInputsEnabled(false);
        for (KeyCode k : {KeyCode::LeftArrow, KeyCode::RightArrow}) fx.ReleaseKey(k);
        fx.engine().input().SetAcceleration({0, -1, 0});
        fx.Step();
    }
    EXPECT_NEAR(tilt1g, 5.5f, 1e-5);
}

TEST_F(IOManagerTest, SensitivityMapsIntoItsRange) {
    // A straight line from 0.1 to 0.9: 0.1 + 0.8 * 0.5 = 0.5.
    for (auto [in, out] : std::vector<std::pair<float, float>>{{0, 0.1f}, {1, 0.9f}, {0.5f, 0.5f}}) {
        io->Init(race, car, in, 0);
        EXPECT_NEAR(io->Sensitivity(), out, 1e-6) << in;
    }
}

TEST_F(IOManagerTest, DisabledInputsHoldTheCarAndForgetTheButtons) {
    Init(2);
    io->OnThrottlePressed();
    io->OnBrakePressed();
    fx.PressKey(KeyCode::E);
    fx.Step();
    EXPECT_GT(car->throttle, 0);
    EXPECT_TRUE(car->selector);
    // Throttle and brake are still held at this point; only the key is let go by the test. The car
    // is stopped by the extra brake of 0.8, not by the normal one.
    io->SetInputsEnabled(false);
    fx.ReleaseKey(KeyCode::E);
    fx.Step();
    EXPECT_EQ(car->throttle, 0);
    EXPECT_EQ(car->brake, 0);
    EXPECT_FLOAT_EQ(car->extraBrake, 0.8f);
    EXPECT_EQ(car->steer, 0);
    EXPECT_FALSE(car->autoShift);
    EXPECT_FALSE(car->selector);
    // The buttons were released by the disable: enabling again does not drive on.
    io->SetInputsEnabled(true);
    fx.Step();
    EXPECT_EQ(car->throttle, 0);
    EXPECT_EQ(car->extraBrake, 0);
}

TEST_F(IOManagerTest, ShiftKeysActOnTheFrameTheyArePressedAndCTurnsTheCamera) {
    Init(2);
    fx.PressKey(KeyCode::W);
    fx.Step();
    EXPECT_TRUE(car->incrementGear);
    fx.Step();  // still held
    // A held key counts once. The flag has to be written back to false in the next frame, or the
    // car would go on changing up.
    EXPECT_FALSE(car->incrementGear);
    fx.ReleaseKey(KeyCode::W);
    fx.TapKey(KeyCode::C);
    EXPECT_EQ(race->calls, std::vector<std::string>{"ChangeCamera"});
}

TEST_F(IOManagerTest, PublishesTheReadOutsInChannelOrderAndForwardsTheEvents) {
    PlayerData::Instance().SetUnits(1);  // miles
    auto* go = GameObject::Create("Readouts");
    // Kept inactive until every node has its channel and names, so no node starts with its fields
    // half filled.
    go->SetActive(false);
    auto* probe = go->AddComponent<ChannelProbe>();
    for (int c : {0, 1, 2, 4, 5, 6, 7, 8, 9, 16, 17, 18, 19}) {
        auto* node = go->AddComponent<OutputNode>();
        node->channel = static_cast<EOutputChannel>(c);
        // Channels 16, 18 and 19 carry on/off values; 17 carries the multiplier and is bound as
        // text like the lower ones.
        node->componentName = "ChannelProbe";
        node->PropertyName = (c >= 16 && c != 17 ? "B" : "T") + std::to_string(c);
    }
    go->SetActive(true);
    car->rpm = 3000;
    car->speed = 160;
    car->gear = "S3";
    car->distance = 1234;
    car->reverseSeconds = 1.5f;
    car->nitroLevel = 40;
    car->highSpeedSeconds = 2.25f;
    race->remaining = 9.5f;
    race->score = 420;
    Init(2);
    fx.Step();
    // The first frame's output is dropped. The second must send every value again although none
    // has changed, which shows that read-outs are published each frame.
    probe->log.clear();
    fx.Step();
    // In miles, 160 / 1.6 gives 100.00, and 1234 becomes 1.234 / 1.6 = 0.77. Numbers have two
    // decimals, except the score, which is whole.
    EXPECT_EQ(probe->log, (std::vector<std::string>{"0:3000.00", "1:100.00", "2:S3", "4:9.50", "5:420", "6:0.77",
                                                    "7:1.50", "8:40.00", "9:2.25"}));
    probe->log.clear();
    // Events are forwarded at the moment they are raised, so no frame is stepped before the log is
    // read.
    car->reverseLine.Invoke(true);
    race->scoreMultiplied.Invoke(4);
    car->nitroAvailable.Invoke(false);
    car->highSpeed.Invoke(true);
    EXPECT_EQ(probe->log, (std::vector<std::string>{"16:on", "17:4", "18:off", "19:on"}));
}

TEST(IOManagerPitchTest, PitchFromTheAccelerationByQuadrant) {
    struct Case {
        engine::Vector3 a;
        float expected;
    };
    // Expected values are degrees divided by 180. A y of 0.5 is the sine of 30 degrees, and with z
    // positive the angle counts from the far side: 180 - 30 = 150. A y of 2 is treated as 1,
    // giving 90 degrees or 0.5.
    for (const Case& c : std::vector<Case>{{{0, -1, 0}, -0.5f},
                                           {{0, 0.5f, 0.5f}, 150.0f / 180},
                                           {{0, -0.5f, 0.5f}, -150.0f / 180},
                                           {{0, 0.5f, 0}, 0},
                                           {{0, 2, -1}, 0.5f}})
        EXPECT_NEAR(IOManager::GetPitchFromAccelorometer(c.a, 1, 0), c.expected, 1e-5) << c.a.y << " " << c.a.z;
    EXPECT_FLOAT_EQ(IOManager::GetPitchFromAccelorometer({0, 0.5f, 0.5f}, 2, 0.5f), 1);  // clamped
    // Moves from the first vector towards the second by the given share: x goes 0 to 2.5, y goes
    // 10 to 7.5, and z is equal in both and stays.
    const engine::Vector3 f = IOManager::LowPassFilter({0, 10, 4}, {10, 0, 4}, 0.25f);
    EXPECT_FLOAT_EQ(f.x, 2.5f);
    EXPECT_FLOAT_EQ(f.y, 7.5f);
    EXPECT_FLOAT_EQ(f.z, 4);
}

TEST_F(IOManagerTest, ACarDestroyedMidRaceIsNoLongerDriven) {
    Init(2);
    // IOManager still has the car from Init and its inputs are enabled, so the next frame would
    // drive it if it did not notice that the object is gone.
    engine::Destroy(car->gameObject());
    fx.Step();  // must not touch the dead car
    SUCCEED();
}

}  // namespace
