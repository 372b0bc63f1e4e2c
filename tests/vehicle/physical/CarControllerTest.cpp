#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/dynamics/WheelCollider.h"
#include "tests/vehicle/physical/PhysicalCarRig.h"
#include "vehicle/physical/CarSoundController.h"
#include "vehicle/physical/CarWheel.h"
#include "vehicle/physical/CarWheelController.h"
#include "vehicle/physical/ICarEntity.h"

namespace vd::testing {
namespace {

using engine::Vector3;

struct CarControl : ::testing::Test {
    PhysicalCarRig rig;
    CarController& car = *rig.car;
    CarWheelController& wheels = *car.WheelController();
    CarWheel& front = *wheels.mWheelZorvFL;
    CarWheel& rear = *wheels.mWheelZorvRL;
};

TEST_F(CarControl, ARestingCarStandsStillInNeutralOnItsSuspension) {
    rig.fx.Step(120);
    EXPECT_FALSE(car.IsInert());
    EXPECT_EQ(car.GetGearStr(), "N");
    EXPECT_LT(car.GetSpeed(), 0.1f);
    EXPECT_NEAR(rig.object->transform()->position().y, 0.0f, 0.02f);
    EXPECT_GE(car.GetRPM(), car.MinEngineRPM);
}

// Below 5 km/h the standstill hold adds a full brake torque in neutral or with the throttle at
// most 0.4; in gear with more throttle it lets go.
TEST_F(CarControl, TheStandstillHoldBelowFiveKmh) {
    car.AutomaticTransmission = false;
    struct Case {
        int gear;
        float throttle;
        float hold;
    };
    for (const Case c : {Case{1, 0.0f, 1}, Case{1, 1.0f, 1}, Case{2, 0.4f, 1}, Case{2, 0.5f, 0}, Case{2, 1.0f, 0}}) {
        car.SetGear(c.gear);
        car.SetThrottle(c.throttle);
        car.SetBrake(0);
        rig.MoveAt(2);
        rig.fx.Step();
        EXPECT_FLOAT_EQ(front.BrakeTorque(), 0.45f * car.BrakeTorque * c.hold) << "gear " << c.gear << " throttle " << c.throttle;
        EXPECT_FLOAT_EQ(rear.BrakeTorque(), 0.55f * car.BrakeTorque * c.hold);
    }
    car.SetGear(1);
    car.SetThrottle(0);
    rig.MoveAt(20);
    rig.fx.Step();
    EXPECT_FLOAT_EQ(front.BrakeTorque(), 0.0f);
}

// The steer factor shrinks above 50 km/h, held in [0, 1], and keeps its last value at 50 km/h or
// below.
TEST_F(CarControl, TheSteerFactorBySpeedAndAfterSlowing) {
    car.SteerSpeedReducement = 1;
    car.SetSteer(1);
    struct Case {
        float kmh;
        float factor;
    };
    for (const Case c : {Case{40, 1.0f}, Case{100, 0.5f}, Case{150, 0.0f}, Case{200, 0.0f}, Case{30, 0.0f}, Case{10, 0.0f},
                         Case{75, 0.75f}, Case{20, 0.75f}}) {
        rig.MoveAt(c.kmh);
        rig.fx.Step();
        EXPECT_NEAR(car.GetSteerReducement(), c.factor, 0.01f) << c.kmh << " km/h";
        EXPECT_NEAR(front.Collider()->steerAngle(), c.factor * car.SteerAngle, 0.5f) << c.kmh << " km/h";
    }
}

// A touch's contact points decide: a cone, the hard things (neither cone nor wheel) and wheels.
TEST(CarControlContacts, TheContactClassificationTable) {
    const int wheel = engine::LayerMask::NameToLayer("VehicleWheel");
    const int cone = engine::LayerMask::NameToLayer("Cone");
    const int hard = engine::LayerMask::NameToLayer("Default");
    const int self = engine::LayerMask::NameToLayer("PlayerVehicle");
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> points;  // this collider's layer, the other's
        int cones, drifts, counted;
        float damping;
    };
    const Case cases[] = {
        {"cone and hard", {{self, cone}, {self, hard}}, 1, 1, 1, 0.0f},
        {"cone only", {{self, cone}}, 1, 1, 0, 0.0f},
        {"cone, hard and wheel", {{self, cone}, {self, hard}, {wheel, hard}}, 1, 0, 0, 0.0f},
        {"wheel and no cone", {{wheel, hard}, {self, hard}}, 0, 0, 0, 0.0f},
        {"hard only", {{self, hard}}, 0, 1, 1, 2.5f},
    };
    for (const Case& c : cases) {
        PhysicalCarRig fresh;
        CarController& subject = *fresh.car;
        int cones = 0, drifts = 0;
        subject.OnConeHitEvent.Subscribe([&] { ++cones; });
        subject.OnDriftFailedEvent.Subscribe([&] { ++drifts; });
        engine::Collision touch;
        for (auto [a, b] : c.points) touch.contacts.push_back({{0, 0, 0}, {0, 1, 0}, 0, {}, {}, a, b});
        subject.OnCollision(touch);
        EXPECT_EQ(cones, c.cones) << c.name;
        EXPECT_EQ(drifts, c.drifts) << c.name;
        EXPECT_EQ(subject.GetCollisionCount(), c.counted) << c.name;
        EXPECT_EQ(subject.AdditionalAngularDrag(), c.damping) << c.name;
    }
}

TEST_F(CarControl, TheHardTouchDampingLastsAFifthOfASecond) {
    engine::Collision touch;
    touch.contacts.push_back({{0, 0, 0}, {0, 1, 0}, 0, {}, {}, 12, 0});
    car.OnCollision(touch);
    ASSERT_EQ(car.AdditionalAngularDrag(), 2.5f);
    rig.fx.Step(10);
    EXPECT_EQ(car.AdditionalAngularDrag(), 2.5f);
    rig.fx.Step(2);
    EXPECT_EQ(car.AdditionalAngularDrag(), 0.0f);
}

TEST_F(CarControl, AKinematicCarDoesNothingInThePhysicsStep) {
    rig.body->SetKinematic(true);
    car.SetThrottle(1);
    const float rpm = car.GetRPM(), time = car.GetRaceTime();
    const int distance = car.GetDistanceMeters();
    rig.fx.Step(60);
    EXPECT_EQ(car.GetRaceTime(), time);
    EXPECT_EQ(car.GetDistanceMeters(), distance);
    EXPECT_EQ(car.GetRPM(), rpm);
    EXPECT_EQ(rig.object->transform()->position().y, 0.0f);
}

TEST_F(CarControl, DistanceIsWholeMetresTruncatedAndBackAndHoodAreOnePoint) {
    // 12.9 m over 50 steps of 0.02 s, at the speed the car shows.
    car.ResetCounters();
    for (int i = 0; i < 50; ++i) {
        rig.MoveAt(12.9f / 50.0f / 0.02f * 3.6f);
        rig.fx.Step();
    }
    EXPECT_NEAR(car.GetRaceTime(), 1.0f, 1e-4f);
    EXPECT_EQ(car.GetDistanceMeters(), 12);
    EXPECT_EQ(car.GetBackTransform(), car.GetHoodTransform());
}

// The automatic box's pedals move between reverse, neutral and first below 5 km/h.
TEST_F(CarControl, ThePedalAndAutoShiftTable) {
    car.AutomaticTransmission = true;
    struct Step {
        int gear;
        bool throttle;  // the pedal pressed: throttle, else brake
        float amount;
        int gearAfter;
        float throttleAfter, brakeAfter;
    };
    const Step steps[] = {
        {1, true, 0.6f, 2, 0.0f, 0.0f},    // neutral: throttle above 0.5 engages first (the shift drops it)
        {1, true, 0.4f, 1, 0.4f, 0.0f},    // a light throttle stays in neutral
        {2, false, 0.6f, 1, 0.0f, 0.6f},   // first: the brake at a stop goes to neutral
        {1, false, 0.6f, 0, 0.0f, 0.6f},   // neutral: the brake at a stop goes to reverse
        {0, false, 0.7f, 0, 0.7f, 0.0f},   // reverse: the brake pedal drives
        {0, true, 0.6f, 1, 0.0f, 0.6f},    // reverse: the throttle brakes and, above 0.5, goes to neutral
        {0, true, 0.3f, 0, 0.0f, 0.3f},    // reverse: a light throttle only brakes
        {3, false, 0.9f, 1, 0.0f, 0.9f},   // second gear at a stop: the brake goes to neutral
    };
    for (const Step& s : steps) {
        car.SetGear(s.gear);
        car.SetThrottle(0);
        car.SetBrake(0);
        car.SetGear(s.gear);
        if (s.throttle) car.SetThrottle(s.amount);
        else car.SetBrake(s.amount);
        EXPECT_EQ(car.GetGear() + 1, s.gearAfter) << "from gear " << s.gear << (s.throttle ? " throttle " : " brake ") << s.amount;
        EXPECT_FLOAT_EQ(car.GetThrottleInput(), s.throttleAfter) << "from gear " << s.gear;
        EXPECT_FLOAT_EQ(car.GetBrakeInput(), s.brakeAfter) << "from gear " << s.gear;
    }
}

TEST_F(CarControl, TheHandbrakeBlocksEveryShiftTheAutomaticChoiceIncluded) {
    car.AutomaticTransmission = true;
    car.SetGear(2);
    car.SetHandBrake(0.1f);
    car.ShiftGear(4);
    car.SetIncrementGear(true);
    car.SetDecrementGear(true);
    EXPECT_EQ(car.GetGear(), 1);
    rig.MoveAt(150);  // a speed where the automatic choice wants a higher gear
    rig.fx.Step(30);
    EXPECT_EQ(car.GetGear(), 1);
    car.SetHandBrake(0.09f);
    car.ShiftGear(4);
    EXPECT_EQ(car.GetGear(), 3);
}

TEST_F(CarControl, AShiftButtonHeldShiftsOnceAndMustBeReleased) {
    car.AutomaticTransmission = false;
    car.SetGear(2);
    std::vector<int> shifts;
    car.OnShiftGear.Subscribe([&](int g) { shifts.push_back(g); });
    for (int i = 0; i < 3; ++i) car.SetIncrementGear(true);
    EXPECT_EQ(shifts, std::vector<int>{3});
    car.SetIncrementGear(false);
    car.SetIncrementGear(true);
    car.SetDecrementGear(true);
    EXPECT_EQ(shifts, (std::vector<int>{3, 4, 3}));
    EXPECT_EQ(car.GetGearStr(), "2");
    // Outside the ratio table nothing happens.
    car.SetGear(7);
    car.SetDecrementGear(false);
    car.SetIncrementGear(false);
    car.SetIncrementGear(true);
    EXPECT_EQ(car.GetGear(), 6);
}

// In neutral the engine revs freely and, off the throttle, the damping brings it back to within
// 20 rpm of idle, never below.
TEST_F(CarControl, TheFreeRevInNeutralSettlesWithinTwentyRpmOfIdle) {
    car.AutomaticTransmission = false;
    car.SetGear(1);
    car.SetThrottle(1);
    rig.fx.Step(25);
    const float revved = car.GetRPM();
    EXPECT_GT(revved, car.MinEngineRPM + 1000);
    car.SetThrottle(0);
    float lowest = revved;
    for (int i = 0; i < 1500; ++i) {
        rig.fx.Step();
        lowest = std::min(lowest, car.GetRPM());
    }
    EXPECT_GE(lowest, car.MinEngineRPM);
    EXPECT_LE(car.GetRPM(), car.MinEngineRPM + 20);
}

TEST(CarControlParts, ACarLackingARequiredPartSaysSoAndStaysInert) {
    PhysicalCarRig rig(false);
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<engine::Rigidbody>();
    auto* car = bare->AddComponent<CarController>();
    engine::LogCapture log;
    rig.fx.Step(30);
    EXPECT_TRUE(car->IsInert());
    EXPECT_TRUE(log.Contains("Car 'Bare' lacks"));
    EXPECT_TRUE(log.Contains("sound controller"));
    EXPECT_TRUE(log.Contains("anti-roll bar"));
    EXPECT_EQ(car->GetRaceTime(), 0.0f);
}

// The wheel set: torque split by the differential, brakes 45/55, steering on the front pair.
TEST_F(CarControl, AllWheelDriveSplitsAHundredIntoTwentyFourAndTwentySix) {
    wheels.DiffType = 2;
    for (int i = 0; i < 400; ++i) wheels.SetMotorTorque(100);
    EXPECT_NEAR(front.MotorTorque(), 24.0f, 1e-3f);
    EXPECT_NEAR(wheels.mWheelZorvFR->MotorTorque(), 24.0f, 1e-3f);
    EXPECT_NEAR(rear.MotorTorque(), 26.0f, 1e-3f);
    EXPECT_NEAR(wheels.mWheelZorvRR->MotorTorque(), 26.0f, 1e-3f);
    wheels.DiffType = 7;  // no axle: the wheels keep what they had
    wheels.SetMotorTorque(0);
    EXPECT_NEAR(rear.MotorTorque(), 26.0f, 1e-3f);
    EXPECT_EQ(wheels.GetWheelZorvByIndex(4), nullptr);
    EXPECT_EQ(wheels.GetWheelZorvByIndex(-1), nullptr);
}

// A braking wheel's forward curve: 4.5 below 7 km/h, 2.5 below 12, then (90 - |steer|) / 180 of the
// base, over the traction factor; the handbrake halves the base whatever else.
TEST_F(CarControl, TheBrakingCurveFactorBySpeedBandAndTheHandbrakeHalving) {
    car.AutomaticTransmission = false;
    car.SetGear(2);
    struct Case {
        float kmh;
        float steer;
        float factor;  // below 12 km/h; from there (90 - |steer angle|) / 180
    };
    for (const Case c : {Case{5, 0, 4.5f}, Case{9, 0, 2.5f}, Case{30, 0, 0}, Case{30, 1, 0}}) {
        car.SetSteer(c.steer);
        car.SetBrake(1);
        car.SetThrottle(0);
        rig.MoveAt(c.kmh);
        rig.fx.Step();
        const float s = front.LonSlip();
        const float a = s < 2.0f ? std::clamp(1.0f + std::fabs(s) / 5.0f, 1.0f, 20.0f) : 1.0f;
        const float steer = std::fabs(front.Collider()->steerAngle());
        const float want = c.kmh >= 12 ? (90.0f - steer) / 180.0f : c.factor;
        if (c.kmh >= 12) {
            EXPECT_NEAR(steer, c.steer * car.SteerAngle, 0.01f);
        }
        EXPECT_NEAR(front.Collider()->forwardFriction().extremumValue, want * front.LonGrip / a, 1.0f) << c.kmh;
        EXPECT_NEAR(front.Collider()->forwardFriction().asymptoteValue, want * front.LonDrift / a, 1.0f) << c.kmh;
    }
    car.SetSteer(0);
    car.SetBrake(1);
    car.SetHandBrake(1);
    rig.MoveAt(60);
    rig.fx.Step();
    const float s = rear.LonSlip();
    const float a = s < 2.0f ? std::clamp(1.0f + std::fabs(s) / 5.0f, 1.0f, 20.0f) : 1.0f;
    EXPECT_NEAR(rear.Collider()->forwardFriction().extremumValue, rear.LonGrip * 0.5f / a, 1.0f);
}

TEST_F(CarControl, BelowEightKmhTheSidewaysCurveIsTwiceTheBase) {
    for (float kmh : {0.0f, 4.0f, 7.5f}) {
        rig.MoveAt(kmh);
        rig.fx.Step();
        EXPECT_FLOAT_EQ(front.Collider()->sidewaysFriction().extremumValue, 2 * front.LatGrip) << kmh;
        EXPECT_FLOAT_EQ(front.Collider()->sidewaysFriction().asymptoteValue, 2 * front.LatDirft) << kmh;
    }
    rig.MoveAt(30);
    rig.fx.Step();
    EXPECT_LE(front.Collider()->sidewaysFriction().extremumValue, front.LatGrip);
}

// A remote car only shows motion: its wheels estimate the slip from what the source reports, and
// one standing still along its length estimates no ratio (no infinity reaches the skid marks).
struct RemoteCar : ICarEntity, engine::Component {
    Vector3 velocity{0, 0, 0};
    bool IsLocal() const override { return false; }
    float Speed() const override { return velocity.magnitude() * 3.6f; }
    float SignedSpeed() const override { return Speed(); }
    Vector3 LocalVelocity() const override { return velocity; }
    Vector3 LocalAcceleration() const override { return {0, 0, 0}; }
};

TEST(CarControlRemote, ARemoteCarsSlipWithNoForwardMotionReadsWithoutTheRatio) {
    PhysicalCarRig rig(false);
    auto* remote = rig.object->AddComponent<RemoteCar>();
    remote->velocity = {2, 0, 0};
    rig.fx.Step(3);
    ASSERT_TRUE(rig.car->IsNonPhysical());
    CarWheel& wheel = *rig.car->WheelController()->mWheelZorvFL;
    EXPECT_FLOAT_EQ(wheel.LatSlip(), 2 * 0.79f * 3.0f);
    remote->velocity = {2, 0, 10};
    rig.fx.Step();
    EXPECT_NEAR(wheel.LatSlip(), 2 * 0.79f * 3.0f + 0.2f * 22.0f, 1e-4f);
    EXPECT_FLOAT_EQ(rig.car->GetSpeed(), remote->Speed());
}

// Sound: the wheels' reports per surface make the rolling and skid volumes.
TEST(CarSound, TheRollingAndSkidVolumes) {
    PhysicalCarRig rig(false);
    auto* remote = rig.object->AddComponent<RemoteCar>();
    remote->velocity = {0, 0, 100 / 3.6f};  // shows 100 km/h
    rig.fx.Step();
    CarSoundController& sound = *rig.object->GetComponent<CarSoundController>();
    sound.Init();
    sound.SetSoundEffectLevel(1);
    sound.SetEnableState(true);
    const float wl = sound.WheelSoundLevel;
    sound.AddWheelSoundStates(24, 0, 0);
    sound.Tick(0.02f);
    EXPECT_NEAR(sound.AsphaltSource->volume(), (0.25f * 0.25f + 0.25f + 100.0f / 250.0f) * wl * sound.AsphaltVol, 1e-5f);
    EXPECT_TRUE(sound.AsphaltSource->isPlaying());
    for (int i = 0; i < 4; ++i) sound.AddWheelSoundStates(24, 7, 0);
    sound.Tick(0.02f);
    EXPECT_NEAR(sound.SkidAsphaltSource->volume(), 0.6f * sound.SkidAsphaltVol * wl, 1e-5f);
    EXPECT_TRUE(sound.SkidAsphaltSource->isPlaying());
    sound.Tick(0.02f);  // nothing reported: rolling and skid stop
    EXPECT_FALSE(sound.SkidAsphaltSource->isPlaying());
    EXPECT_FALSE(sound.AsphaltSource->isPlaying());
    // Reports on other surfaces (and in the air) are left out.
    sound.AddWheelSoundStates(-1, 50, 0);
    sound.AddWheelSoundStates(7, 50, 0);
    EXPECT_EQ(sound.SurfaceSlip(24) + sound.SurfaceSlip(23) + sound.SurfaceSlip(25), 0.0f);
    // Disabled, the one-shots are quiet too.
    sound.SetEnableState(false);
    sound.OnConeHitSound();
    EXPECT_FALSE(sound.Crash3Source->isPlaying());
    sound.SetEnableState(true);
    sound.OnConeHitSound();
    EXPECT_TRUE(sound.Crash3Source->isPlaying());
}

TEST(CarTurbo, FullThrottleChargesAFifthOfTheGapAStepAndOneBlowOffFollows) {
    CarTurboCharger turbo;
    std::vector<float> blowOffs;
    turbo.OnDischargeEvent.Subscribe([&](float v) { blowOffs.push_back(v); });
    float gap = 1.0f;
    for (int i = 0; i < 20; ++i) {
        const float before = turbo.Charge();
        turbo.FeedTurbo(0.02f, 1.0f, 10.0f);
        EXPECT_NEAR(turbo.Charge() - before, 0.2f * gap, 1e-5f);
        gap = 1.0f - turbo.Charge();
    }
    ASSERT_GT(turbo.Charge(), 0.95f);
    turbo.FeedTurbo(0.02f, 0.0f, 10.0f);
    turbo.FeedTurbo(0.02f, 0.0f, 10.0f);
    turbo.FeedTurbo(0.02f, 1.0f, 10.0f);
    turbo.FeedTurbo(0.02f, 0.05f, 10.0f);
    EXPECT_EQ(blowOffs, std::vector<float>{1.0f});
    // Unheard, a charged turbo keeps its flag until someone listens.
    CarTurboCharger quiet;
    for (int i = 0; i < 20; ++i) quiet.FeedTurbo(0.02f, 1.0f, 10.0f);
    quiet.FeedTurbo(0.02f, 0.0f, 10.0f);
    EXPECT_TRUE(quiet.Charged());
}

}  // namespace
}  // namespace vd::testing
