#include <cmath>

#include "engine/core/Lifetime.h"
#include "engine/time/Time.h"
#include "tests/world/traffic/TrafficRig.h"

namespace vd::testing {
namespace {

using Probe = AIVehicleProbe;

class AIVehicleDrivingTest : public TrafficTest {};

// 30 m/s closing on 20 m/s: no braking at 90 m (3 s headway), braking from about 44.8 m, a 4 s
// headway once braking has begun, full brake inside 0.7 m.
TEST_F(AIVehicleDrivingTest, ClosingInBrakesByTimeToContactWithHysteresis) {
    AIVehicle* car = MakeCar("Car", 1.67f, 0.0f);
    Probe::SetSpeed(*car, 30.0f, 30.0f);
    Probe::SetControls(*car, 0.1f, 0.0f);

    Probe::SetFront(*car, 90.0f, 20.0f);
    EXPECT_FALSE(Probe::Obstacle(*car, 0.02f));
    EXPECT_EQ(Probe::Brake(*car), 0.0f);

    Probe::SetFront(*car, 45.0f, 20.0f);
    EXPECT_TRUE(Probe::Obstacle(*car, 0.02f));  // inside the headway, but not yet braking
    EXPECT_EQ(Probe::Brake(*car), 0.0f);
    EXPECT_EQ(Probe::Gas(*car), 0.0f);

    Probe::SetFront(*car, 44.5f, 20.0f);
    EXPECT_TRUE(Probe::Obstacle(*car, 0.02f));
    EXPECT_GT(Probe::Brake(*car), 0.0f);

    // Braking has begun: the headway limit is now 4 s.
    Probe::SetFront(*car, 115.0f, 20.0f);
    EXPECT_TRUE(Probe::Obstacle(*car, 0.02f));
    Probe::SetFront(*car, 125.0f, 20.0f);
    EXPECT_FALSE(Probe::Obstacle(*car, 0.02f));  // 4.17 s: released, limits back to normal
    Probe::SetFront(*car, 115.0f, 20.0f);
    EXPECT_FALSE(Probe::Obstacle(*car, 0.02f));

    Probe::SetFront(*car, 0.6f, 20.0f);
    EXPECT_TRUE(Probe::Obstacle(*car, 0.02f));
    EXPECT_EQ(Probe::Brake(*car), 1.0f);
}

TEST_F(AIVehicleDrivingTest, TargetSpeedsAreWholeEvenNumbersInsideTheBand) {
    AIVehicle* car = MakeCar("Car", 1.67f, 0.0f);
    Probe::SetBand(*car, 40.0f, 60.0f);
    Probe::SetSpeed(*car, 55.0f, 55.0f);
    for (int i = 0; i < 500; ++i) {
        Probe::PickTarget(*car, i % 2 == 1);
        const float target = Probe::TargetSpeed(*car);
        ASSERT_EQ(std::fmod(target, 2.0f), 0.0f) << target;
        ASSERT_GE(target, i % 2 == 1 ? 54.0f : 40.0f);
        ASSERT_LE(target, 60.0f);
    }
    // Above the band's top (after a push) the raise still draws between the two.
    Probe::SetSpeed(*car, 70.0f, 70.0f);
    Probe::PickTarget(*car, true);
    EXPECT_GE(Probe::TargetSpeed(*car), 60.0f);
    EXPECT_LE(Probe::TargetSpeed(*car), 70.0f);
}

// The traffic file's class bands, centred on the slowest and the fastest average the player's
// car can give: neither the band nor any target falls below the 40 km/h the move holds.
TEST_F(AIVehicleDrivingTest, NoBandOrTargetFallsBelowTheFloorOfTheMove) {
    struct Band {
        float low, high;
    };
    const Band bands[] = {{16.0f, 24.0f}, {14.0f, 26.0f}, {12.0f, 28.0f}, {50.0f, 100.0f}};
    const float floor = 11.111f;
    for (const float topSpeed : {0.0f, 1000.0f}) {  // averages 57 and 110 km/h
        Config::Game::PlayerVehiclePerformancedata.TopSpeed = topSpeed;
        for (const Band band : bands) {
            for (const bool inverse : {false, true}) {
                AIVehicle* car = MakeCar("Car", inverse ? -1.67f : 1.67f, 0.0f, {}, inverse);
                Probe::FixBand(*car, band.low, band.high);
                const std::string what = std::to_string(band.low) + "-" + std::to_string(band.high) +
                                         " at " + std::to_string(VehicleManager::AverageSpeedKmh(manager->Race())) +
                                         (inverse ? " km/h, oncoming" : " km/h");
                EXPECT_GE(Probe::BandLow(*car), floor) << what;
                for (int i = 0; i < 200; ++i) {
                    Probe::SetSpeed(*car, floor, floor);
                    Probe::PickTarget(*car, i % 2 == 1);
                    const float target = Probe::TargetSpeed(*car);
                    ASSERT_GE(target, floor) << what;
                    ASSERT_EQ(std::fmod(target, 2.0f), 0.0f) << what;
                }
                engine::Destroy(car->gameObject());
            }
        }
    }
}

TEST_F(AIVehicleDrivingTest, TheBandIsCentredOnTheAverageTrafficSpeedBeforeTheFirstDrive) {
    // (240 + 15 - 10) / 3.4 = 72.06 km/h = 20.02 m/s; the default band [50, 100] moves to it.
    AIVehicle* car = MakeCar("Car", 1.67f, 0.0f);
    EXPECT_NEAR(car->CurrentSpeedMs(), 72.0588f / 3.6f, 1e-3f);
    AIVehicle* oncoming = MakeCar("Oncoming", -1.67f, 50.0f, {}, true);
    const float low = 0.9f * (50.0f + 20.016f - 75.0f), high = 0.7f * (100.0f + 20.016f - 75.0f);
    EXPECT_GE(oncoming->CurrentSpeedMs(), low - 1e-3f);
    EXPECT_LE(oncoming->CurrentSpeedMs(), high + 1e-3f);
}

TEST_F(AIVehicleDrivingTest, FullGasGainsHalfAMetrePerSecondSquaredAtTheGamesTimeScale) {
    engine::Time::SetTimeScale(Config::Game::TimeScale);
    AIVehicle* car = MakeCar("Car", 1.67f, 0.0f);
    Probe::SetSpeed(*car, 20.0f, 30.0f);
    Probe::SetControls(*car, 1.0f, 0.0f);
    const float z0 = Z(car);
    Probe::Move(*car, 0.1f);
    EXPECT_NEAR(car->CurrentSpeedMs(), 20.05f, 1e-4f);
    EXPECT_NEAR(Z(car) - z0, 20.0f * 0.1f + 0.5f * 0.01f / 2.0f, 1e-4f);
    // No gas: -1/15 m/s2 before the time-scale division; never below the 40 km/h floor.
    Probe::SetSpeed(*car, 11.2f, 11.0f);
    Probe::SetControls(*car, 0.0f, 0.0f);
    for (int i = 0; i < 100; ++i) Probe::Move(*car, 0.1f);
    EXPECT_NEAR(car->CurrentSpeedMs(), 11.111f, 0.01f);
}

// The front probe reaches 170 m along the lane and sees neither its own body nor the next lane.
TEST_F(AIVehicleDrivingTest, FrontProbeMeetsOnlyWhatIsAheadInTheLane) {
    AIVehicle* car = MakeCar("Car", 1.67f, 0.0f);
    AIVehicle* ahead = MakeCar("Ahead", 1.67f, 60.0f);
    MakeCar("Beside", 4.94f, 10.0f);
    Probe::SetSpeed(*ahead, 18.0f, 18.0f);
    Probe::Probe(*car, 0.0f);
    EXPECT_NEAR(Probe::FrontDistance(*car), 55.5f, 1e-3f);  // nose to tail
    EXPECT_EQ(Probe::FrontCar(*car), ahead);
    EXPECT_EQ(Probe::FrontSpeed(*car), 18.0f);

    engine::Destroy(ahead->gameObject());
    MakeCar("Far", 1.67f, 180.0f);
    Probe::Probe(*car, 0.0f);
    EXPECT_EQ(Probe::FrontDistance(*car), AIVehicle::kFreeDistance);
    EXPECT_EQ(Probe::FrontSpeed(*car), 0.0f);

    // An oncoming car in the lane counts with a negative speed.
    AIVehicle* oncoming = MakeCar("Oncoming", 1.67f, 100.0f, {}, true, 2);
    Probe::SetSpeed(*oncoming, 15.0f, 15.0f);
    Probe::Probe(*car, 0.0f);
    EXPECT_EQ(Probe::FrontCar(*car), oncoming);
    EXPECT_EQ(Probe::FrontSpeed(*car), -15.0f);
}

TEST_F(AIVehicleDrivingTest, SideProbeGivesTheFreeLateralGap) {
    AIVehicle* car = MakeCar("Car", 0.0f, 0.0f, {2.0f, 1.5f, 4.5f});
    EXPECT_NEAR(Probe::Side(*car, false, true), 2.5f, 1e-5f);
    EXPECT_NEAR(Probe::Side(*car, true, true), 2.5f, 1e-5f);
    EXPECT_NEAR(Probe::Side(*car, true, false), 0.9f, 1e-5f);
    // A post 1.3 m right of the middle ray's origin (x 0.7).
    Box("Post", "RoadBarrier", {2.5f, 0.7f, 0.0f}, {1.0f, 2.0f, 0.4f});
    EXPECT_NEAR(Probe::Side(*car, true, true), 1.0f, 1e-4f);
    EXPECT_NEAR(Probe::Side(*car, true, false), 0.9f, 1e-5f);  // beyond the close reach
    EXPECT_NEAR(Probe::Side(*car, false, true), 2.5f, 1e-5f);
}

TEST_F(AIVehicleDrivingTest, OncomingCarInTheLaneStartsAHeadlightFlashInsteadOfBraking) {
    AIVehicle* car = MakeCar("Car", 1.67f, 0.0f);
    Probe::SetSpeed(*car, 20.0f, 20.0f);
    for (int i = 0; i < 4; ++i) {
        Probe::SetFront(*car, 100.0f, -15.0f);
        EXPECT_FALSE(Probe::Obstacle(*car, 0.1f));
    }
    EXPECT_FALSE(Probe::DoingSelector(*car));
    Probe::SetFront(*car, 100.0f, -15.0f);
    EXPECT_FALSE(Probe::Obstacle(*car, 0.1f));
    EXPECT_TRUE(Probe::DoingSelector(*car));
    EXPECT_EQ(Probe::Brake(*car), 0.0f);
}

TEST_F(AIVehicleDrivingTest, MultiplayerCarsKeepOneSpeedAndTheirPlace) {
    SetMode(GameScenario::EModeType::eMULTIPLAYER);
    AIVehicle* car = MakeCar("Car", 1.9f, 0.0f);
    EXPECT_NEAR(car->CurrentSpeedMs(), 16.6667f, 1e-4f);
    DriveSeconds({car}, 20.0);
    EXPECT_NEAR(car->CurrentSpeedMs(), 16.6667f, 1e-3f);
    EXPECT_NEAR(AIVehicleProbe::TargetSpeed(*car), 16.6667f, 1e-4f);
    EXPECT_EQ(X(car), 1.9f);

    // Something slow ahead: it brakes, then comes back to its speed once the way is clear.
    auto* block = Box("Slow", "PlayerVehicle", {1.9f, 0.75f, Z(car) + 30.0f}, {2.0f, 1.5f, 4.0f});
    DriveSeconds({car}, 1.0);
    EXPECT_LT(car->CurrentSpeedMs(), 16.0f);
    engine::Destroy(block->gameObject());
    DriveSeconds({car}, 30.0);
    EXPECT_NEAR(car->CurrentSpeedMs(), 16.6667f, 0.05f);
    EXPECT_EQ(X(car), 1.9f);
}

TEST_F(AIVehicleDrivingTest, FarCarsHideTheirWheelsAndShadow) {
    AIVehicle* car = MakeCar("Car", 1.67f, 0.0f);
    camera->SetPosition({0.0f, 2.0f, -200.0f});
    Drive({car}, 1);
    EXPECT_FALSE(car->CloseToPlayerVehicle());
    EXPECT_FALSE(car->ForwardWheels->gameObject()->activeSelf());
    EXPECT_FALSE(car->ShadowPlane->activeSelf());
    camera->SetPosition({0.0f, 2.0f, Z(car) - 20.0f});
    Drive({car}, 1);
    EXPECT_TRUE(car->CloseToPlayerVehicle());
    EXPECT_TRUE(car->ForwardWheels->gameObject()->activeSelf());
    EXPECT_TRUE(car->ShadowPlane->activeSelf());
}

// Near range ahead of and behind the camera per camera mode, with the defaults.
TEST_F(AIVehicleDrivingTest, NearRangesFollowTheCameraMode) {
    struct Row {
        int mode;
        float front, back;
    };
    for (const Row& row : {Row{0, 130, 2}, Row{1, 130, 2}, Row{2, 100, 2}, Row{3, 100, 30},
                           Row{4, 100, 2}, Row{5, 130, 2}, Row{9, 130, 2}}) {
        manager->SetCameraMode(row.mode);
        EXPECT_EQ(manager->ClosePlayerVehicleFront_(), row.front) << row.mode;
        EXPECT_EQ(manager->ClosePlayerVehicleBack_(), row.back) << row.mode;
    }
}

TEST_F(AIVehicleDrivingTest, LookupsAnswerForTrafficCollidersOnly) {
    AIVehicle* car = MakeCar("Car", 1.67f, 0.0f);
    Probe::SetSpeed(*car, 21.0f, 21.0f);
    auto* body = car->ColliderTransform->gameObject()->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(VehicleManager::GetAIVehicleByCollider(body), car);
    EXPECT_EQ(VehicleManager::GetVehicleSpeedByCollider(body), 21.0f);
    auto* other = Box("Post", "Default", {0.0f, 0.0f, 50.0f}, {1.0f, 1.0f, 1.0f});
    EXPECT_EQ(VehicleManager::GetAIVehicleByCollider(other), nullptr);
    EXPECT_EQ(VehicleManager::GetVehicleSpeedByCollider(other), 0.0f);
    // A car that is gone reads as absent, although its box is still there.
    engine::Destroy(car);
    fx.Step();
    EXPECT_EQ(VehicleManager::GetAIVehicleByCollider(body), nullptr);
    EXPECT_EQ(VehicleManager::GetVehicleSpeedByCollider(body), 0.0f);
}

}  // namespace
}  // namespace vd::testing
