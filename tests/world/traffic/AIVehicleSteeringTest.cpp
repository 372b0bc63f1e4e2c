#include <array>
#include <cmath>
#include <set>

#include "tests/world/traffic/TrafficRig.h"

namespace vd::testing {
namespace {

using Probe = AIVehicleProbe;

class AIVehicleSteeringTest : public TrafficTest {
protected:
    static bool Signalling(const AIVehicle* car) {
        const AIVehicleBackLights* lamps = car->mBackLightController.get();
        return lamps->mLeftSignalSwitch || lamps->mRightSignalSwitch;
    }
    // Ticks until the 30 % draw starts a change (the draw is made due before every tick).
    void DrawUntilChanging(AIVehicle* car) {
        for (int i = 0; i < 200 && !Probe::ChangingLine(*car); ++i) {
            Probe::DueForDraw(*car);
            Drive({car}, 1);
        }
        ASSERT_TRUE(Probe::ChangingLine(*car));
    }
};

// Indicator from the start, 1.2 s of signalling in the lane, then 0.7 m/s sideways until the car
// is within 0.1 m of the new lane's centre, which it then keeps.
TEST_F(AIVehicleSteeringTest, DrawnLaneChangeSignalsThenSteersIntoTheNewLane) {
    AIVehicle* car = MakeCar("Car", -1.67f, 0.0f);
    DrawUntilChanging(car);
    const int target = Probe::TargetLane(*car);
    ASSERT_TRUE(target == 0 || target == 2);
    const bool toRight = target == 2;
    EXPECT_TRUE(Signalling(car));
    EXPECT_EQ(car->mBackLightController->mRightSignalSwitch, toRight);
    EXPECT_EQ(Probe::SignalTime(*car), 1.2f);

    DriveSeconds({car}, 1.1);
    EXPECT_NEAR(X(car), -1.67f, 0.4f);  // still keeping its lane
    EXPECT_LT(std::fabs(Probe::Steer(*car)), 0.5f);
    DriveSeconds({car}, 0.2);
    EXPECT_EQ(Probe::Steer(*car), toRight ? 0.7f : -0.7f);

    for (int i = 0; i < 500 && Probe::ChangingLine(*car); ++i) Drive({car}, 1);
    EXPECT_FALSE(Probe::ChangingLine(*car));
    EXPECT_EQ(car->LineIndex(), target);
    EXPECT_NEAR(X(car), Config::Game::Lines[static_cast<std::size_t>(target)], 0.1f);
    EXPECT_FALSE(Signalling(car));
}

TEST_F(AIVehicleSteeringTest, BlockedDuringSignallingCancelsButNeverOnceSteering) {
    AIVehicle* car = MakeCar("Car", -4.94f, 0.0f);  // lane 0 can only go right
    DrawUntilChanging(car);
    EXPECT_EQ(Probe::TargetLane(*car), 1);
    DriveSeconds({car}, 0.5);
    AIVehicle* blocker = MakeCar("Blocker", -1.67f, Z(car));
    Probe::SetSpeed(*blocker, car->CurrentSpeedMs(), car->CurrentSpeedMs());
    Drive({car, blocker}, 1);
    EXPECT_FALSE(Probe::ChangingLine(*car));
    EXPECT_EQ(Probe::TargetLane(*car), 0);
    EXPECT_FALSE(Signalling(car));

    // Once steering has begun a car appearing in the target lane cancels nothing.
    engine::Destroy(blocker->gameObject());
    DrawUntilChanging(car);
    DriveSeconds({car}, 1.3);
    ASSERT_EQ(Probe::Steer(*car), 0.7f);
    AIVehicle* late = MakeCar("Late", -1.67f, Z(car));
    Probe::SetSpeed(*late, car->CurrentSpeedMs(), car->CurrentSpeedMs());
    Drive({car, late}, 5);
    EXPECT_TRUE(Probe::ChangingLine(*car));
    EXPECT_EQ(Probe::TargetLane(*car), 1);
}

TEST_F(AIVehicleSteeringTest, ChangesOnlyTowardAFreeLane) {
    AIVehicle* car = MakeCar("Car", -4.94f, 0.0f);
    AIVehicle* beside = MakeCar("Beside", -1.67f, 1.0f);
    Probe::SetSpeed(*beside, car->CurrentSpeedMs(), car->CurrentSpeedMs());
    car->ForceChangeLine();
    Drive({car, beside}, 1);
    EXPECT_FALSE(Probe::ChangingLine(*car));  // the request is lost
    EXPECT_FALSE(Signalling(car));
    // Lane 1 tries the other side when its first pick is blocked.
    AIVehicle* middle = MakeCar("Middle", -1.67f, 200.0f);
    MakeCar("Right", 1.67f, 200.0f);
    std::set<int> targets;
    for (int i = 0; i < 6; ++i) {
        middle->ForceChangeLine();
        Drive({middle}, 1);
        targets.insert(Probe::TargetLane(*middle));
        for (int f = 0; f < 400 && Probe::ChangingLine(*middle); ++f) Drive({middle}, 1);
        middle->SetLineIndex(1);
        middle->transform()->SetPosition({-1.67f, 0.0f, 200.0f});
    }
    EXPECT_EQ(targets, std::set<int>{0});
}

TEST_F(AIVehicleSteeringTest, ForcedChangeSignalsBrieflyAndSteersFaster) {
    AIVehicle* car = MakeCar("Car", 1.67f, 0.0f);
    car->ForceChangeLine();
    Drive({car}, 1);
    ASSERT_TRUE(Probe::ChangingLine(*car));
    EXPECT_EQ(Probe::SignalTime(*car), 0.3f);
    DriveSeconds({car}, 0.34);
    EXPECT_EQ(std::fabs(Probe::Steer(*car)), 1.0f);
}

TEST_F(AIVehicleSteeringTest, OncomingCarsKeepTheirLaneButNeverChange) {
    ASSERT_TRUE(GameScenario::Instance().SetWayType(GameScenario::EWayType::eTWO_WAY));
    UseRace();
    AIVehicle* car = MakeCar("Oncoming", -1.67f, 100.0f, {}, true);
    for (int i = 0; i < 20; ++i) {
        Probe::DueForDraw(*car);
        car->ForceChangeLine();
        Drive({car}, 1);
        ASSERT_FALSE(Probe::ChangingLine(*car));
    }
    // It still steers back toward its lane position (its own x axis points to -x).
    car->transform()->SetPosition({-1.67f, 0.0f, Z(car)});
    Probe::SetTargetLinePosition(*car, -1.67f - 0.5f);
    Drive({car}, 1);
    EXPECT_NEAR(Probe::Steer(*car), 0.5f * 0.1f * 3.0f, 1e-5f);
}

TEST_F(AIVehicleSteeringTest, WideCarsKeepATighterLaneThanNarrowOnes) {
    // Posts along lanes 1 and 2 keep both cars in their lanes.
    Box("PostsLeft", "RoadBarrier", {-1.67f, 0.5f, 0.0f}, {1.0f, 1.0f, 4000.0f});
    Box("PostsRight", "RoadBarrier", {1.67f, 0.5f, 0.0f}, {1.0f, 1.0f, 4000.0f});
    AIVehicle* narrow = MakeCar("Narrow", -4.94f, 0.0f, {2.0f, 1.5f, 4.5f});
    AIVehicle* wide = MakeCar("Wide", 4.94f, 50.0f, {2.5f, 3.5f, 12.0f});
    Probe::SetTargetLinePosition(*narrow, -4.94f - 0.3f);
    Probe::SetTargetLinePosition(*wide, 4.94f - 0.3f);
    Drive({narrow, wide}, 1);
    EXPECT_NEAR(Probe::Steer(*narrow), -0.3f * 0.3f, 1e-5f);  // the car lies 0.3 m right of it
    EXPECT_NEAR(Probe::Steer(*wide), -0.3f * 0.105f, 1e-5f);
    // The wandering target is re-drawn every 10 s within 4 bands of the centre.
    for (int i = 0; i < 6; ++i) {
        DriveSeconds({narrow, wide}, 10.1);
        EXPECT_LE(std::fabs(Probe::TargetLinePosition(*narrow) -
                            Config::Game::Lines[static_cast<std::size_t>(narrow->LineIndex())]),
                  0.4f + 1e-5f);
        EXPECT_LE(std::fabs(Probe::TargetLinePosition(*wide) -
                            Config::Game::Lines[static_cast<std::size_t>(wide->LineIndex())]),
                  0.14f + 1e-5f);
    }
}

// Patterns last 3.0, 3.9 and 4.4 s, start with the long beam on and end with it off.
TEST_F(AIVehicleSteeringTest, HeadlightFlashesPlayOneOfThreePatterns) {
    fx.SetFrameTime(0.005);  // the steps wait on real time: finer frames, truer lengths
    AIVehicle* car = MakeCar("Car", 1.67f, 0.0f);
    AIVehicleBackLights* lamps = car->mBackLightController.get();
    std::set<double> lengths;
    for (int run = 0; run < 12; ++run) {
        Probe::StartSelector(*car);
        EXPECT_TRUE(lamps->mLongHeadLightState);
        const double start = fx.clock().Now();
        while (Probe::DoingSelector(*car) && fx.clock().Now() - start < 10.0) fx.Step();
        lengths.insert(fx.clock().Now() - start);
        EXPECT_FALSE(lamps->mLongHeadLightState);
    }
    // Each of the patterns' steps waits for its frame: up to 12 frames late in all.
    std::set<int> patterns;
    for (double length : lengths) {
        int found = -1;
        for (int p = 0; p < 3; ++p)
            if (length >= std::array{3.0, 3.9, 4.4}[p] - 1e-6 &&
                length < std::array{3.0, 3.9, 4.4}[p] + 0.07)
                found = p;
        EXPECT_GE(found, 0) << length;
        patterns.insert(found);
    }
    EXPECT_GE(patterns.size(), 2u);
}

}  // namespace
}  // namespace vd::testing
