#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"
#include "profile/Config.h"
#include "tests/profile/ProfileFixture.h"
#include "vehicle/PlayerVehicleController.h"
#include "vehicle/cockpit/CarInteriorController.h"
#include "vehicle/cockpit/HandsAnimator.h"
#include "vehicle/cockpit/hands.h"
#include "engine/time/Time.h"

namespace vd {
namespace {

// A car that only shows fixed figures (its own step is off).
class ShownCar : public PlayerVehicleController {
public:
    // Written directly by the tests and read through the overridden getters, so a figure reaches
    // the dashboard at the next step without any driving.
    float rpm = 0.0f, kmh = 0.0f;
    float GetRPM() const override { return rpm; }
    float GetSpeed() const override { return kmh; }
};

// Engine angles read from 0 to 360, so a tilt of -8 comes back as 352. This maps it to -8 again,
// and 180 itself stays 180.
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

// Builds a car with a complete cockpit whose parts are plain nodes, sprites and labels. The
// pointers are borrowed from the scene, which owns the objects.
class Cockpit : public ::testing::Test {
protected:
    engine::testkit::EngineFixture fx{1.0 / 60.0, 1.0f};
    ShownCar* car = nullptr;
    CarInteriorController* cockpit = nullptr;
    engine::GameObject *wheel = nullptr, *gear = nullptr, *handbrake = nullptr;
    engine::ui::UISprite *arc = nullptr, *low = nullptr, *mid = nullptr, *high = nullptr;
    engine::ui::UILabel *speed = nullptr, *gearText = nullptr;

    void SetUp() override {
        testing::StartOnEmptyStore();
        fx.LoadScene(2, [](engine::Scene) {});
        auto* root = engine::GameObject::Create("Car");
        // Held inactive until the references below are set, so the cockpit does not wake with half
        // of its parts.
        root->SetActive(false);
        car = root->AddComponent<ShownCar>();
        car->SetEnabled(false);
        auto* inside = engine::GameObject::Create("Cockpit", root->transform());
        auto part = [inside](const char* name) { return engine::GameObject::Create(name, inside->transform()); };
        wheel = part("SteeringWheel");
        gear = part("GearLever");
        handbrake = part("HandBrakeLever");
        auto sprite = [&](const char* name) { return part(name)->AddComponent<engine::ui::UISprite>(); };
        arc = sprite("Rpm");
        low = sprite("Low");
        mid = sprite("Mid");
        high = sprite("High");
        speed = part("Speed")->AddComponent<engine::ui::UILabel>();
        gearText = part("Gear")->AddComponent<engine::ui::UILabel>();
        cockpit = root->AddComponent<CarInteriorController>();
        cockpit->CarControl = engine::Ref<IVehicleControlInterface>(car);
        cockpit->SteeringWheel = wheel;
        cockpit->GearLever = gear;
        cockpit->HandBrakeLever = handbrake;
        cockpit->RpmSprite = arc;
        cockpit->LowRPMOn = low;
        cockpit->MidRPMOn = mid;
        cockpit->HighRPMOn = high;
        cockpit->SpeedLabel = speed;
        cockpit->GearLabel = gearText;
        cockpit->DashboardEnabled = true;
        root->SetActive(true);
        fx.Step();
    }
};

TEST_F(Cockpit, DashboardArcLampsAndSpeed) {
    // The arc rises by 0.408 between 6000 and 9000 rpm. It has a floor at the low end, 0.01 for
    // 100 rpm, but no cap at the top.
    EXPECT_NEAR(cockpit->RpmFill(6000.0f), 0.478f, 1e-5f);
    EXPECT_NEAR(cockpit->RpmFill(100.0f), 0.01f, 1e-6f);
    EXPECT_NEAR(cockpit->RpmFill(9000.0f), 0.886f, 1e-5f);  // not clamped

    struct Row {
        float rpm;
        bool low, mid, high;
    };
    // The lamps add up rather than replace one another: low is lit at 5000, mid joins at 6000, and
    // high needs more than 6750, so 6750 itself leaves it dark. The last row drops to 4500 to show
    // that lit lamps go out again.
    for (const Row& r : {Row{5000, true, false, false}, Row{6000, true, true, false},
                         Row{6750, true, true, false}, Row{6751, true, true, true}, Row{4500, false, false, false}}) {
        SCOPED_TRACE(r.rpm);
        car->rpm = r.rpm;
        fx.Step();
        EXPECT_EQ(low->enabled(), r.low);
        EXPECT_EQ(mid->enabled(), r.mid);
        EXPECT_EQ(high->enabled(), r.high);
    }
    car->rpm = 6000.0f;
    fx.Step();
    EXPECT_NEAR(arc->fillAmount(), 0.478f, 1e-5f);

    // Halves round to the even neighbour: 120.5 shows 120 while 121.5 shows 122. Plain rounding up
    // would give 121 for the first.
    for (auto [kmh, text] : std::vector<std::pair<float, const char*>>{{120.5f, "120"}, {121.5f, "122"}, {0.4f, "0"}}) {
        car->kmh = kmh;
        fx.Step();
        EXPECT_EQ(speed->text(), text);
    }
    EXPECT_EQ(gearText->text(), car->GetGearStr());
    // A speed that is not a number must still give a readable label.
    EXPECT_EQ(CarInteriorController::SpeedText(NAN), "0");
}

TEST_F(Cockpit, SteeringWheelAndLevers) {
    cockpit->SetSteer(1.0f);
    fx.Step();
    // Full steer turns the wheel by 47 degrees, and half steer to the other side by -23.5, so the
    // angle is proportional to the input.
    EXPECT_NEAR(Signed(wheel->transform()->localEulerAngles().z), 47.0f, 1e-3f);
    cockpit->SetSteer(-0.5f);
    fx.Step();
    EXPECT_NEAR(Signed(wheel->transform()->localEulerAngles().z), -23.5f, 1e-3f);

    // The gear lever tips 8 degrees and is back at rest after two legs of 0.1 s.
    auto swing = [&](bool up) {
        // Requests one shift, then returns the largest tilt seen with its sign. The 15 frames last
        // 0.25 s, longer than both legs together, so the lever is at rest again when the next
        // swing begins.
        up ? cockpit->ShiftGearUp() : cockpit->ShiftGearDown();
        float furthest = 0.0f;
        for (int i = 0; i < 15; ++i) {
            const float x = Signed(gear->transform()->localEulerAngles().x);
            // Compares sizes but stores the signed angle, since shifting up tips the lever to -8
            // and shifting down to +8.
            if (std::fabs(x) > std::fabs(furthest)) furthest = x;
            fx.Step();
        }
        return furthest;
    };
    EXPECT_NEAR(swing(true), -8.0f, 1e-3f);
    EXPECT_NEAR(Signed(gear->transform()->localEulerAngles().x), 0.0f, 1e-3f);
    EXPECT_NEAR(swing(false), 8.0f, 1e-3f);
    EXPECT_NEAR(Signed(gear->transform()->localEulerAngles().x), 0.0f, 1e-3f);

    // The handbrake lever follows its smoothed value; disabling rests everything.
    for (int i = 0; i < 30; ++i) {
        // The value is sent again in each frame, as a held control would be; 30 frames give the
        // smoothing half a second to settle.
        cockpit->SetHandbrake(1.0f);
        fx.Step();
    }
    EXPECT_NEAR(cockpit->HandbrakeValue(), 1.0f, 1e-3f);
    EXPECT_NEAR(Signed(handbrake->transform()->localEulerAngles().x), -10.0f, 0.05f);
    cockpit->SetEnabled(false);
    EXPECT_FLOAT_EQ(cockpit->HandbrakeValue(), 0.0f);
    EXPECT_NEAR(Signed(gear->transform()->localEulerAngles().x), 0.0f, 1e-4f);
    cockpit->SetSteer(1.0f);  // a disabled cockpit ignores the steering
    cockpit->SetEnabled(true);
    fx.Step();
    // The wheel still shows the -0.5 sent before: 0.5 x 47 = 23.5. Had the call made while
    // disabled been stored, it would read 47.
    EXPECT_NEAR(Signed(wheel->transform()->localEulerAngles().z), -23.5f, 1e-3f);
}

// Builds a driver with one anchor for each place the right hand can go, plus the elbows. The
// follow target is the point the right hand tracks; it changes parent when the hand moves to
// another place.
class Hands : public ::testing::Test {
protected:
    engine::testkit::EngineFixture fx{1.0 / 60.0, 1.0f};
    HandsAnimator* hands = nullptr;
    engine::Transform* follow = nullptr;
    // Callbacks add different amounts, such as 1, 10, 100 and 1000, so the sum tells which of them
    // ran.
    int shifts = 0;

    void SetUp() override {
        testing::StartOnEmptyStore();
        fx.LoadScene(2, [](engine::Scene) {});
        auto* driver = engine::GameObject::Create("Driver");
        auto anchor = [driver](const char* name, engine::Vector3 at) {
            auto* t = engine::GameObject::Create(name, driver->transform())->transform();
            t->SetLocalPosition(at);
            return t;
        };
        hands = driver->AddComponent<HandsAnimator>();
        hands->leftHandSteer = anchor("LeftSteer", {-0.2f, 0.6f, 0.4f});
        hands->rightHandSteer = anchor("RightSteer", {0.2f, 0.6f, 0.4f});
        hands->rightHandGear = anchor("Gear", {0.45f, 0.2f, 0.2f});
        hands->rightHandHandbrake = anchor("Handbrake", {0.45f, 0.1f, -0.2f});
        hands->leftElbow = anchor("LeftElbow", {-0.4f, 0.3f, 0.0f});
        hands->rightElbow = anchor("RightElbow", {0.4f, 0.3f, 0.0f});
        follow = engine::GameObject::Create("Follow", hands->rightHandSteer.get())->transform();
        hands->rightHandFollow = follow;
        fx.Step();
    }
    using S = HandsAnimator::RightHandState;
};

TEST_F(Hands, ShiftWaitsForTheHandThenReturnsToTheWheel) {
    EXPECT_FALSE(hands->IsHandOnGear());
    hands->ShiftGear(2, [this] { ++shifts; });
    EXPECT_EQ(hands->State(), S::GOING_TO_GEAR);
    // A second shift while the hand travels is dropped.
    hands->ShiftGear(3, [this] { shifts += 10; });
    // Three frames, far less than the trip takes, so the callback must not have run yet.
    fx.StepSeconds(0.05);
    EXPECT_EQ(shifts, 0);
    int frames = 0;
    // The increment is never zero, so it merely counts how often the condition is asked. The limit
    // below allows 27 of these: 27 / 60 is 0.45 s, just under 1 / 2.2 = 0.4545 s.
    ASSERT_TRUE(fx.StepUntil([&] { return ++frames && hands->State() == S::ON_GEAR; }));
    EXPECT_LE(frames / 60.0f, 1.0f / 2.2f);  // lands within 1 / 2.2 s
    // Exactly 1 shows that the first callback ran once and the second request was dropped;
    // otherwise the sum would be 11.
    EXPECT_EQ(shifts, 1);
    EXPECT_EQ(hands->State(), S::ON_GEAR);
    EXPECT_TRUE(hands->IsHandOnGear());
    EXPECT_EQ(follow->parent(), hands->rightHandGear.get());
    EXPECT_NEAR(follow->position().x, 0.45f, 1e-4f);

    // On the lever: a shift happens at once and restarts the half second.
    fx.StepSeconds(0.3);
    // The hand has already rested 0.3 s. Without a restart the half second would end 0.2 s from
    // here, yet after another 0.4 s the hand is still on the lever; at 0.55 s it has left.
    hands->ShiftGear(4, [this] { shifts += 100; });
    EXPECT_EQ(shifts, 101);
    fx.StepSeconds(0.4);
    EXPECT_EQ(hands->State(), S::ON_GEAR);
    fx.StepSeconds(0.15);
    EXPECT_EQ(hands->State(), S::GOING_TO_STEER);
    // The way back fits into half a second, as one trip takes 1 / 2.2 s.
    fx.StepSeconds(0.5);
    EXPECT_EQ(hands->State(), S::ON_STEERING);
    EXPECT_EQ(follow->parent(), hands->rightHandSteer.get());

    // The goals of the animation pass: left hand on the wheel, right on the follow target.
    fx.Step();
    const HandIkGoals& goals = hands->IkGoals();
    EXPECT_NEAR(goals.leftHand.position.x, -0.2f, 1e-5f);
    EXPECT_NEAR(goals.rightHand.position.x, 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(goals.rightHand.positionWeight, 1.0f);
    EXPECT_NEAR(goals.rightElbow.position.x, 0.4f, 1e-5f);
}

TEST_F(Hands, HandbrakeAbandonsAGearTrip) {
    hands->ShiftGear(2, [this] { ++shifts; });
    fx.StepSeconds(0.1);
    hands->Handbrake(true, [this] { shifts += 10; });
    EXPECT_EQ(hands->State(), S::GOING_TO_HANDBRAKE);
    // A trip at this pace takes 1 / (2.2 x 1.5), about 0.30 s, so 0.35 s is enough, whereas the
    // normal pace would need 0.45 s.
    fx.StepSeconds(0.35);  // 1.5 times as fast
    EXPECT_EQ(hands->State(), S::ON_HANDBRAKE);
    EXPECT_EQ(shifts, 10) << "the gear request is abandoned";
    EXPECT_TRUE(hands->IsHandOnHandbrake());
    hands->Handbrake(true, [this] { shifts += 1000; });  // already there: nothing
    // A release needs no callback, so an empty one is passed.
    hands->Handbrake(false, {});
    EXPECT_EQ(hands->State(), S::GOING_TO_STEER);
    fx.StepSeconds(0.5);
    EXPECT_EQ(hands->State(), S::ON_STEERING);
    EXPECT_EQ(shifts, 10);
}

TEST_F(Hands, CarShiftsAtOnceWhenTheDriverIsHiddenAndDisablingResets) {
    hands->ShiftGear(2, {});
    fx.StepSeconds(0.1);
    // Disabled in the middle of a trip: the hand is put straight back on the wheel, with the
    // follow target at zero offset from the steering anchor, instead of finishing the move.
    hands->SetEnabled(false);
    EXPECT_EQ(hands->State(), S::ON_STEERING);
    EXPECT_EQ(follow->parent(), hands->rightHandSteer.get());
    EXPECT_NEAR(follow->localPosition().magnitude(), 0.0f, 1e-6f);
    hands->SetEnabled(true);
    hands->gameObject()->SetActive(false);
    // The hand is on the wheel, yet the answer is true, so a caller that waits for the hand is not
    // held up by a hidden driver.
    EXPECT_TRUE(hands->IsHandOnGear());
    hands->ShiftGear(2, [this] { ++shifts; });
    EXPECT_EQ(shifts, 0) << "an inactive driver takes no request: the car shifts by itself";
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

// This component works with poses rather than callbacks: a shift sets the pose at once, the target
// position eases after it, and a timer brings the hand back to the wheel.
TEST(OlderHands, ShiftAndHandbrakePoses) {
    engine::testkit::EngineFixture fx{1.0 / 60.0, 1.0f};
    testing::StartOnEmptyStore();
    fx.LoadScene(2, [](engine::Scene) {});
    auto* driver = engine::GameObject::Create("Driver");
    auto* h = driver->AddComponent<hands>();
    auto anchor = [driver](const char* name, float x) {
        auto* t = engine::GameObject::Create(name, driver->transform())->transform();
        t->SetLocalPosition({x, 0.0f, 0.0f});
        return t;
    };
    h->rightIkTarget = anchor("Wheel", 0.2f);
    h->rightIkTargetGear = anchor("Gear", 0.5f);
    h->rightIkTargetHandbrake = anchor("Handbrake", 0.6f);
    fx.Step();
    EXPECT_NEAR(h->rightIkTargetRealPosition.x, 0.2f, 0.05f);  // eases from the lever to the wheel
    h->ShiftGear(3);
    EXPECT_EQ(h->posState, hands::kGear);
    fx.StepSeconds(0.5);
    EXPECT_NEAR(h->rightIkTargetRealPosition.x, 0.5f, 1e-4f);
    // Together with the half second before, 1.1 s have passed since the shift, beyond the one
    // second the hand stays.
    fx.StepSeconds(0.6);
    EXPECT_EQ(h->posState, hands::kWheel) << "back to the wheel one real second later";
    // The lever's value alone decides the pose: 0.5 takes the hand to the handbrake and 0.05 is
    // small enough to let go.
    h->Handbrake(0.5f);
    EXPECT_EQ(h->posState, hands::kHandbrake);
    h->Handbrake(0.05f);
    EXPECT_EQ(h->posState, hands::kWheel);
    fx.Step();
    // The goals carry the number of the frame they were made in, so a reader can tell fresh goals
    // from old ones.
    EXPECT_EQ(h->IkGoals().frame, engine::Time::frameCount());
}

}  // namespace
}  // namespace vd
