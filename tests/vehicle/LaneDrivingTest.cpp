/*
 * Drives a car one simulated frame at a time and checks how it rolls, brakes, steers, scrapes the
 * road edge and tilts. Inputs go in through the rig's Drive as frame count, throttle, brake and
 * steering, and results are read from the controller's getters and its transform. Before StartRace
 * the speed floor is AwakeSpeedMS, afterwards MinSpeedMs, so starting the race decides which floor
 * a test sees. Sixty frames make one second of game time: 300 frames are 5 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CarRig.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace vd::testing {
namespace {

using Conf = PlayerVehicleController::Conf;

// No frame is stepped here, so a test can still attach parts or set speeds before the car's first
// frame. Tests that race step once and then call StartRace themselves.
class LaneDriving : public CarRig {
protected:
    void SetUp() override {
        CarRig::SetUp();
        BuildScene();
    }
};

TEST_F(LaneDriving, RollsAtTheAwakeFloorBeforeTheStartWithoutCountingDistance) {
    const float z0 = Z();
    float lowest = 1e9f;
    for (int i = 0; i < 300; ++i) {
        Drive(1, 0.0f, 1.0f);
        lowest = std::min(lowest, car->GetSpeedMs());
    }
    EXPECT_GE(lowest, Conf::AwakeSpeedMS);
    EXPECT_FLOAT_EQ(car->GetSpeedMs(), Conf::AwakeSpeedMS);
    EXPECT_GT(Z() - z0, 5 * 17.0f * 0.9f);  // 5 s of game time at 17 m/s or more
    EXPECT_EQ(car->GetDistanceMeters(), 0);
    EXPECT_TRUE(car->IsAwakeMode());
}

TEST_F(LaneDriving, AcceleratesFromTheAwakeFloorAndCountsDistanceFromTheStart) {
    // The first frame resets the counters and initialises the car. Taking it here keeps that from
    // happening after StartRace, in the middle of the measured drive.
    fx.Step();
    car->SetAutomaticTransmission(true);
    car->StartRace(true);
    const float start = Z();
    const float before = car->GetSpeedMs();
    float previous = before;
    int falls = 0;
    for (int i = 0; i < 240; ++i) {
        Drive(1, 1.0f, 0.0f);
        if (car->GetSpeedMs() < previous - 0.05f) ++falls;  // a shift may dip it briefly
        previous = car->GetSpeedMs();
    }
    EXPECT_LT(falls, 12);
    EXPECT_GT(car->GetSpeedMs(), before + 5.0f);
    EXPECT_NEAR(car->GetSpeed(), car->GetSpeedMs() * 3.6f, 1e-3f);
    EXPECT_GE(car->GetMaxReachedSpeed(), car->GetSpeed());
    // Counted at the start of the step, so one frame's travel behind, and in whole metres.
    EXPECT_NEAR(car->GetDistanceMeters(), Z() - start, 2.0f);
    EXPECT_GT(car->GetDistanceMeters(), 50);
    EXPECT_GT(car->GetRPM(), 0.0f);
}

TEST_F(LaneDriving, BrakesDownToTheRaceFloorAndNeverBelowIt) {
    fx.Step();
    car->StartRace(true);
    Drive(300, 1.0f, 0.0f);
    ASSERT_GT(car->GetSpeedMs(), 25.0f);
    float lowest = 1e9f;
    for (int i = 0; i < 600; ++i) {
        Drive(1, 0.0f, 1.0f);
        lowest = std::min(lowest, car->GetSpeedMs());
    }
    EXPECT_GE(lowest, Conf::MinSpeedMs);
    // The brake lets go 0.2 m/s above the floor; what is left there stays.
    EXPECT_LE(car->GetSpeedMs(), Conf::MinSpeedMs + 0.2f);
}

TEST_F(LaneDriving, ReleasedThrottleCoastsDownToTheRaceFloorAndNoFurther) {
    fx.Step();
    car->StartRace(true);
    Drive(300, 1.0f, 0.0f);
    const float fast = car->GetSpeedMs();
    Drive(60, 0.0f, 0.0f);
    EXPECT_LT(car->GetSpeedMs(), fast);  // engine braking and rolling friction
    // 3000 frames are 50 s, long enough to settle. The result is exactly the floor, whereas
    // braking may come to rest up to 0.2 m/s above it.
    Drive(3000, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(car->GetSpeedMs(), Conf::MinSpeedMs);
}

TEST_F(LaneDriving, FullSteeringAtOneHundredKmhRisesSmoothlyToTheHandlingSpeedAndYaw) {
    fx.Step();
    car->StartRace(true);
    car->PauseRace(false);  // freezes the speed; the sideways step goes on
    PlayerVehicleControllerProbe::SetSpeedKmh(*car, 100.0f);
    // At a constant 7.7 m/s one second would carry the car from -5.5 to 2.2, and the gradual rise
    // takes some of that away. The last two checks hold it to this range: past the middle, yet
    // short of the right edge, where scraping would zero the sideways speed.
    car->GetTrasnform()->SetPosition({-5.5f, 0.0f, Z()});  // room to slide right for a second
    float previous = 0.0f;
    bool monotonic = true;
    for (int i = 0; i < 60; ++i) {
        Drive(1, 0.0f, 0.0f, 1.0f);
        if (car->GetLateralSpeedMs() < previous - 1e-5f) monotonic = false;
        previous = car->GetLateralSpeedMs();
    }
    EXPECT_TRUE(monotonic);
    // Handling 0.8: 8 x 0.8 + 0.013 x 100 = 7.7 m/s; yaw (0.8 + 8.5) - 100 x 0.01 = 8.3 degrees.
    EXPECT_NEAR(car->GetLateralSpeedMs(), 7.7f, 1e-3f);
    EXPECT_NEAR(Yaw(), 8.3f, 0.05f);
    EXPECT_FLOAT_EQ(car->GetSteer(), 1.0f);
    EXPECT_GT(X(), 0.0f);
    EXPECT_LT(X(), PlayerVehicleController::kRoadEdge - car->GetSize().x / 2.0f);
}

TEST_F(LaneDriving, SteeringIntoTheLeftEdgeScrapesAlongItAndSteeringAwayReleasesAtOnce) {
    fx.Step();
    car->StartRace(true);
    const float width = car->GetSize().x;
    // The car's centre stops where its side reaches 0.08 m beyond the road edge. With a width of
    // 1.8 m that is 0.9 - 0.08 = 0.82 m inside the edge, negative here for the left side.
    const float stop = -(PlayerVehicleController::kRoadEdge - width / 2.0f + 0.08f);
    float leftmost = 1e9f;
    for (int i = 0; i < 600; ++i) {
        Drive(1, 0.5f, 0.0f, -1.0f);
        leftmost = std::min(leftmost, X());
    }
    EXPECT_GE(leftmost, stop - 0.2f);  // at most one 0.2 m nudge past the stop point
    EXPECT_NEAR(X(), stop, 1e-3f);
    EXPECT_TRUE(PlayerVehicleControllerProbe::Scraping(*car));
    EXPECT_TRUE(leftSparks->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(car->GetLateralSpeedMs(), 0.0f);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);  // straightened by 3 degrees a frame

    Drive(1, 0.5f, 0.0f, 0.5f);
    EXPECT_FALSE(PlayerVehicleControllerProbe::Scraping(*car));
    EXPECT_FALSE(leftSparks->gameObject()->activeSelf());
    Drive(120, 0.5f, 0.0f, 0.5f);
    EXPECT_GT(X(), stop + 1.0f);
}

TEST_F(LaneDriving, TheScrapeSoundRisesFromTheFirstScrapingFrameAndStopsOnRelease) {
    auto* source = engine::GameObject::Create("Scrape", car->GetTrasnform())
                       ->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Create("Scrape", 1.0f));
    source->loop = true;
    // With playback on awake switched off, a playing source can only mean that the scrape started
    // it. Looping keeps the clip sounding for as long as the contact lasts.
    source->playOnAwake = false;
    car->ScrapeSound = source;
    car->ScrapeSoundVolume = 0.8f;
    fx.Step();
    car->StartRace(true);
    int frames = 0;
    // Stops at the first scraping frame, so the volume is read before it rises. The 600-frame
    // limit prevents an endless wait.
    while (!PlayerVehicleControllerProbe::Scraping(*car) && frames++ < 600)
        Drive(1, 0.5f, 0.0f, -1.0f);
    ASSERT_TRUE(PlayerVehicleControllerProbe::Scraping(*car));
    EXPECT_TRUE(source->isPlaying());  // started 0.1 s late, and waiting out the delay
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    Drive(3, 0.5f, 0.0f, -1.0f);
    // Within the delay the volume already moves up, by dtl / time scale a frame.
    const float perFrame = static_cast<float>(kFrame) / Config::Game::TimeScale;
    EXPECT_NEAR(source->volume(), 3.0f * perFrame, 1e-4f);
    Drive(120, 0.5f, 0.0f, -1.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);

    Drive(1, 0.5f, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    EXPECT_FALSE(source->isPlaying());
}

// Calls MovementSimulation directly, so each row sets speed and acceleration by itself. The last
// row: 57.91 + 17 x 0.02 - 0.5 x 4.1 x 0.0004 = 58.24918 m, while the speed falls to 16.918 and is
// lifted back to 17. Applying the floor before the move would lose the braking term and fail.
TEST_F(LaneDriving, MovesByTheSpeedBeforeTheFloorAndTheAccelerationGiven) {
    struct Case {
        float z, speed, acceleration;
    };
    // Before the start the floor is 17 m/s: the last row ends on it, yet moves as braking.
    for (const Case c : {Case{103.37f, 17.0f, 2.9f}, Case{103.37f, 23.3f, -4.1f},
                         Case{12.345f, 23.3f, 2.9f}, Case{57.91f, 17.0f, -4.1f}}) {
        car->GetTrasnform()->SetPosition({1.67f, 0.0f, c.z});
        car->SetCurrentSpeedMs(c.speed);
        const float dT = 0.02f;
        car->MovementSimulation(dT, c.acceleration, false);
        const float expected = c.z + c.speed * dT + 0.5f * c.acceleration * dT * dT;
        EXPECT_EQ(Z(), expected) << c.z << " " << c.speed << " " << c.acceleration;
        EXPECT_EQ(car->GetSpeedMs(), std::max(c.speed + dT * c.acceleration, Conf::AwakeSpeedMS));
        EXPECT_FLOAT_EQ(car->GetSpeed(), car->GetSpeedMs() * 3.6f);
    }
}

TEST_F(LaneDriving, HoldsBetweenTheRoadEdgesWhateverTheSteering) {
    fx.Step();
    car->StartRace(true);
    const float halfWidth = car->GetSize().x / 2.0f;
    // The farthest allowed centre: the 0.08 m overlap of the scraping position plus one 0.2 m
    // nudge. It is tested on each frame, since an overshoot could be corrected before the round
    // ends.
    const float limit = PlayerVehicleController::kRoadEdge - halfWidth + 0.08f + 0.2f;
    for (int round = 0; round < 4; ++round) {
        const float steer = round % 2 == 0 ? 1.0f : -1.0f;
        for (int i = 0; i < 240; ++i) {
            Drive(1, 1.0f, 0.0f, steer);
            ASSERT_LE(std::fabs(X()), limit) << "frame " << i << " of round " << round;
        }
        EXPECT_TRUE((steer > 0 ? rightSparks : leftSparks)->gameObject()->activeSelf());
    }
}

TEST_F(LaneDriving, BodyPitchesUnderPowerAndRollsWithTheRawSteering) {
    fx.Step();
    car->StartRace(true);
    Drive(30, 1.0f, 0.0f, 0.0f);
    EXPECT_LT(Pitch(), -0.05f);  // nose up while accelerating
    EXPECT_GE(Pitch(), -car->LonRotRange - 1e-3f);

    Drive(200, 0.0f, 0.0f, 0.5f);
    // Chase camera (mode 1): the full 5 degrees per unit, 2.5 for half steering.
    EXPECT_NEAR(Roll(), 2.5f, 0.01f);
    Drive(200, 0.0f, 0.0f, -1.0f);
    EXPECT_NEAR(Roll(), -car->LatRotRange, 0.01f);
}

TEST_F(LaneDriving, RollShrinksForTheCloserCameras) {
    struct Case {
        int cameraMode;
        float divisor;
    };
    for (const Case c : {Case{1, 1.0f}, Case{2, 1.75f}, Case{3, 1.16f}, Case{4, 1.4f}}) {
        // All four modes share one car, so the drive after each switch must be long enough for the
        // roll to leave its previous angle. Half steering gives 2.5 degrees in mode 1 and 2.5 /
        // 1.75 = 1.43 in mode 2.
        PlayerData::Instance().SetCameraMode(c.cameraMode);
        Drive(200, 0.0f, 0.0f, 0.5f);
        EXPECT_NEAR(Roll(), 2.5f / c.divisor, 0.01f) << "camera mode " << c.cameraMode;
    }
}

TEST_F(LaneDriving, FullBrakeCutsTheEngineFromTheWheels) {
    fx.Step();
    car->StartRace(true);
    Drive(300, 1.0f, 0.0f);
    const float v = car->GetSpeedMs();
    Drive(1, 1.0f, 1.0f);  // throttle and brake together: only the brake acts
    // With a brake force of 250 this is -25 divided by the time scale. Any engine share at full
    // throttle would push the measured value above it.
    const float brakeOnly = -1.0f * setup->Brake() / 10.0f / Config::Game::TimeScale;
    EXPECT_NEAR(car->GetAccelerationMs2(), brakeOnly, 1e-3f);
    EXPECT_LT(car->GetSpeedMs(), v);
}

TEST_F(LaneDriving, EveryFrameHasATimeStep) {
    // The engine never hands out a zero frame time, so the step never divides by zero.
    for (int i = 0; i < 10; ++i) {
        Drive(1, 1.0f, 0.0f, 0.3f);
        ASSERT_GT(engine::Time::deltaTime(), 0.0f);
        ASSERT_TRUE(std::isfinite(car->GetSpeedMs()));
        ASSERT_TRUE(std::isfinite(X()));
    }
}

TEST_F(LaneDriving, AFrozenClockLeavesTheCarWhereItIs) {
    fx.Step();
    car->StartRace(true);
    Drive(60, 1.0f, 0.0f, 0.5f);
    engine::Time::SetTimeScale(0.0f);
    const float speed = car->GetSpeedMs();
    const float x = X(), z = Z();
    Drive(30, 1.0f, 0.0f, 0.5f);
    EXPECT_EQ(car->GetSpeedMs(), speed);
    EXPECT_EQ(X(), x);
    EXPECT_EQ(Z(), z);
    engine::Time::SetTimeScale(Config::Game::TimeScale);
    Drive(30, 1.0f, 0.0f, 0.5f);
    // A division by the zero frame time would show as NaN, and the smoothed acceleration would
    // carry it on after the clock runs again, so the check comes after resuming.
    EXPECT_TRUE(std::isfinite(car->GetSpeedMs()));
    EXPECT_TRUE(std::isfinite(car->GetAcceleration().x));
    EXPECT_GT(Z(), z);
}

}  // namespace
}  // namespace vd::testing
