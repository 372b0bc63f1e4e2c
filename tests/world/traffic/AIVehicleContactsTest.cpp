#include <cmath>

#include "engine/audio/AudioSource.h"
#include "tests/world/traffic/TrafficRig.h"
#include "world/environment/EnvManager.h"

namespace vd::testing {
namespace {

using Probe = AIVehicleProbe;

class AIVehicleContactsTest : public TrafficTest {
protected:
    static bool HornPlaying(const AIVehicle* car) { return car->HornaSound->isPlaying(); }
    static float HornVolume(const AIVehicle* car) { return car->HornaSound->volume(); }
};

TEST_F(AIVehicleContactsTest, RearContactTakesTheSpeedAndHoldsTheBrakeWithHazardLights) {
    AIVehicle* car = MakeCar("Car", 1.67f, 20.0f);
    Probe::SetSpeed(*car, 20.0f, 20.0f);
    Probe::SetLateralSpeed(*car, 0.5f);
    EXPECT_EQ(car->SetExternalBackCollision(25.0f), 20.0f);
    EXPECT_EQ(car->CurrentSpeedMs(), 25.0f);
    AIVehicleBackLights* lamps = car->mBackLightController.get();
    EXPECT_TRUE(lamps->mFlashorSwitch);
    EXPECT_TRUE(lamps->mLeftSignalLampState && lamps->mRightSignalLampState);

    Drive({car}, 1);
    EXPECT_EQ(Probe::Brake(*car), 1.0f);
    EXPECT_EQ(Probe::LateralSpeed(*car), 0.0f);
    DriveSeconds({car}, 1.1);
    EXPECT_GT(Probe::BackCollisionTimer(*car), 0.0f);
    DriveSeconds({car}, 0.2);
    EXPECT_EQ(Probe::BackCollisionTimer(*car), -1.0f);  // the hold is over after 1.2 s
    EXPECT_TRUE(lamps->mFlashorSwitch);
    DriveSeconds({car}, 1.3);  // 2.5 s after the contact
    EXPECT_FALSE(lamps->mFlashorSwitch);
    EXPECT_FALSE(lamps->mBlinkerState);
}

TEST_F(AIVehicleContactsTest, MultiplayerRearContactOnlyFlagsTheLamps) {
    SetMode(GameScenario::EModeType::eMULTIPLAYER);
    AIVehicle* car = MakeCar("Car", 1.67f, 20.0f);
    const float before = car->CurrentSpeedMs();
    EXPECT_EQ(car->SetExternalBackCollision(25.0f), before);
    EXPECT_EQ(car->CurrentSpeedMs(), before);
    EXPECT_EQ(Probe::BackCollisionTimer(*car), -1.0f);
    EXPECT_TRUE(car->mBackLightController->mFlashorSwitch);
    car->SetEngagedByMode(30.0f, nullptr);
    EXPECT_FALSE(Probe::Pushed(*car));
}

// A pushed car (mass m) at 20 m/s touching a car (mass m) at 10 m/s: the car ahead takes
// (10 + 40) / 3 = 16.67, and the pushed car and its pusher share (10 + 33.33) / 3 = 14.44.
TEST_F(AIVehicleContactsTest, PushedCarHandsSpeedOnByMassAndBackToItsPusher) {
    AIVehicle* car = MakeCar("Car", 1.67f, 20.0f);
    AIVehicle* front = MakeCar("Front", 1.67f, 25.0f);
    auto* pusher = engine::GameObject::Create("Player")->AddComponent<PusherDouble>();
    Probe::SetSpeed(*front, 10.0f, 10.0f);
    Probe::SetSpeed(*car, 20.0f, 20.0f);
    car->SetEngagedByMode(20.0f, pusher);
    Probe::SetFront(*car, -0.01f, 10.0f, front);

    EXPECT_TRUE(Probe::Crash(*car, 0.02f));
    EXPECT_NEAR(front->CurrentSpeedMs(), 50.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(car->CurrentSpeedMs(), (10.0f + 100.0f / 3.0f) / 3.0f, 1e-4f);
    EXPECT_NEAR(pusher->speed, car->CurrentSpeedMs(), 1e-6f);
    EXPECT_GT(Probe::BackCollisionTimer(*front), 0.0f);

    // With speeds already shared (a change of 0.75 m/s or less) the car starts pushing the other.
    Probe::SetSpeed(*front, 15.0f, 15.0f);
    Probe::SetSpeed(*car, 15.5f, 15.5f);
    car->SetEngagedByMode(15.5f, pusher);
    Probe::SetFront(*car, -0.01f, 15.0f, front);
    EXPECT_TRUE(Probe::Crash(*car, 0.02f));
    EXPECT_TRUE(Probe::Pushing(*car));
    EXPECT_TRUE(Probe::Pushed(*front));
    EXPECT_NEAR(front->CurrentSpeedMs(), 15.5f - std::sqrt(0.03f), 1e-4f);
}

TEST_F(AIVehicleContactsTest, CrashWithAStandingObstacleStopsTheCarHeadOn) {
    AIVehicle* car = MakeCar("Car", 1.67f, 20.0f);
    Probe::SetSpeed(*car, 20.0f, 20.0f);
    Probe::SetFront(*car, -0.05f, 0.0f);
    EXPECT_TRUE(Probe::Crash(*car, 0.02f));
    EXPECT_EQ(car->CurrentSpeedMs(), 0.0f);
    EXPECT_TRUE(Probe::HeadToHead(*car));
    // Not pushed, a slower car ahead: just under its speed.
    AIVehicle* other = MakeCar("Other", 4.94f, 20.0f);
    Probe::SetSpeed(*other, 20.0f, 20.0f);
    Probe::SetFront(*other, -0.05f, 12.0f);
    EXPECT_TRUE(Probe::Crash(*other, 0.02f));
    EXPECT_NEAR(other->CurrentSpeedMs(), 11.99f, 1e-4f);
    // Clear of the band: no contact.
    Probe::SetFront(*other, 3.0f, 12.0f);
    EXPECT_FALSE(Probe::Crash(*other, 0.02f));
}

TEST_F(AIVehicleContactsTest, ChainWalksSumEachPushedCarAndStopOnALoop) {
    AIVehicle* a = MakeCar("A", 1.67f, 20.0f);
    AIVehicle* b = MakeCar("B", 1.67f, 25.0f, {2.0f, 2.0f, 4.5f});
    AIVehicle* c = MakeCar("C", 1.67f, 30.0f, {2.5f, 3.0f, 10.0f});
    Probe::SetPushing(*a, b);
    Probe::SetPushing(*b, c);
    EXPECT_EQ(a->GetEngagedByFriction(), 24.0f);
    EXPECT_FLOAT_EQ(a->GetEngagedByMass(), a->mMass + b->mMass + c->mMass);
    EXPECT_EQ(c->GetEngagedByFriction(), 8.0f);

    // A speed set at the front travels back to the player's car.
    auto* player = engine::GameObject::Create("Player")->AddComponent<PusherDouble>();
    a->SetEngagedByMode(a->CurrentSpeedMs(), player);
    b->SetEngagedByMode(b->CurrentSpeedMs(), a);
    c->SetEngagedByMode(c->CurrentSpeedMs(), b);
    c->SetCurrentSpeedMs(12.0f);
    EXPECT_EQ(b->CurrentSpeedMs(), 12.0f);
    EXPECT_EQ(a->CurrentSpeedMs(), 12.0f);
    EXPECT_EQ(player->speed, 12.0f);

    // A loop (stale references) ends after as many steps as there are traffic cars.
    Probe::SetPushing(*c, a);
    EXPECT_EQ(a->GetEngagedByFriction(), 8.0f * static_cast<float>(AIVehicle::LiveCount()));
    a->SetEngagedByMode(a->CurrentSpeedMs(), c);
    c->SetCurrentSpeedMs(9.0f);
    EXPECT_EQ(a->CurrentSpeedMs(), 9.0f);
}

// A contact at 0.05 m opens a sticky band: reports up to 0.25 m are handled, and below 0.13 m
// the car takes the sideways speed when there is room on the side it is pushed to.
TEST_F(AIVehicleContactsTest, SideContactsUseAStickyBand) {
    AIVehicle* car = MakeCar("Car", 1.67f, 20.0f);
    EXPECT_EQ(car->SetExternalLateralCollision(-0.5f, 0.05f, 1, true), -0.5f);
    EXPECT_EQ(Probe::Sticky(*car), 0.05f);
    EXPECT_TRUE(Probe::LateralCollision(*car));
    EXPECT_EQ(car->SetExternalLateralCollision(-0.8f, 0.12f, 1, true), -0.8f);
    EXPECT_FALSE(Probe::LateralCollision(*car));
    EXPECT_EQ(car->SetExternalLateralCollision(-1.0f, 0.2f, 1, true), -0.8f);  // keeps its own
    EXPECT_EQ(car->SetExternalLateralCollision(-1.0f, 0.26f, 1, true), 0.0f);  // out of the band
    // Pushed the wrong way for the side: stops sideways.
    EXPECT_EQ(car->SetExternalLateralCollision(0.5f, 0.05f, 1, true), 0.0f);
    EXPECT_EQ(Probe::LateralSpeed(*car), 0.0f);

    // No room on the left (a car 0.1 m beside): the push is not taken.
    AIVehicle* boxed = MakeCar("Boxed", 4.94f, 100.0f);
    Box("Wall", "RoadBarrier", {4.94f - 1.0f - 0.1f - 0.25f, 0.7f, 100.0f}, {0.5f, 2.0f, 6.0f});
    EXPECT_EQ(boxed->SetExternalLateralCollision(-0.5f, 0.05f, 1, true), 0.0f);

    // Three ticks without a report clear the band.
    Drive({car}, 4);
    EXPECT_EQ(Probe::Sticky(*car), 0.0f);
    EXPECT_EQ(car->SetExternalLateralCollision(-0.5f, 0.12f, 1, true), 0.0f);
}

TEST_F(AIVehicleContactsTest, ExternalBrakeStopsHardForTwoAndAHalfSeconds) {
    AIVehicle* car = MakeCar("Car", 1.67f, 20.0f);
    Probe::SetSpeed(*car, 20.0f, 20.0f);
    car->SetExtrenalBrake();
    DriveSeconds({car}, 0.5);
    EXPECT_LT(car->CurrentSpeedMs(), 11.0f);  // below the floor of normal driving
    DriveSeconds({car}, 2.1);
    EXPECT_EQ(Probe::Brake(*car), 0.0f);  // released: following again
}

// Reports every frame keep the horn quiet; it sounds from 0.3 s to 1.5 s after the last one,
// then fades out in 0.4 s.
TEST_F(AIVehicleContactsTest, HornSoundsAfterTheLastContactAndFadesOut) {
    AIVehicle* car = MakeCar("Car", 1.67f, 20.0f);
    // The race fades its sounds in at the start; until then they are silent.
    EnvManager::Instance()->SetSoundLevelSmoothly(1.0f, 0.0f);
    for (int i = 0; i < 50; ++i) {
        car->SetExternalBackCollision(car->CurrentSpeedMs());
        Drive({car}, 1);
        ASSERT_FALSE(HornPlaying(car)) << i;
    }
    DriveSeconds({car}, 0.26);
    EXPECT_FALSE(HornPlaying(car));
    DriveSeconds({car}, 0.2);
    EXPECT_TRUE(HornPlaying(car));
    EXPECT_GT(HornVolume(car), 0.0f);
    DriveSeconds({car}, 1.1);  // 1.56 s after the last report
    EXPECT_TRUE(HornPlaying(car));
    EXPECT_LT(HornVolume(car), 1.0f);
    DriveSeconds({car}, 0.5);
    EXPECT_FALSE(HornPlaying(car));
}

TEST_F(AIVehicleContactsTest, FarCarsAndCarsWithoutSoundDoNotHonk) {
    PlayerData::Instance().SetSoundLevel(0.04f);
    AIVehicle* quiet = MakeCar("Quiet", 1.67f, 20.0f);
    PlayerData::Instance().SetSoundLevel(1.0f);
    AIVehicle* far = MakeCar("Far", 4.94f, 400.0f);
    quiet->SetExternalBackCollision(quiet->CurrentSpeedMs());
    far->SetExternalBackCollision(far->CurrentSpeedMs());
    for (int i = 0; i < 100; ++i) {
        Drive({quiet, far}, 1);
        ASSERT_FALSE(HornPlaying(quiet));
        ASSERT_FALSE(HornPlaying(far));
    }
}

// Lamps follow the race's time of day each time a car leaves the pool; braking lights the brake
// lamps, by day too.
TEST_F(AIVehicleContactsTest, LampsFollowTheTimeOfDayAndTheBrake) {
    ASSERT_TRUE(GameScenario::Instance().SetTimeOfDayType(GameScenario::ETimeOfDayType::eMORNING));
    UseRace();
    AIVehicle* car = MakeCar("Car", 1.67f, 20.0f);
    EXPECT_FALSE(car->LampState());
    Probe::SetSpeed(*car, 20.0f, 20.0f);
    car->SetExtrenalBrake();
    car->Tick(0.02f);
    EXPECT_TRUE(car->mBackLightController->mBrakeLightState);
    ASSERT_TRUE(GameScenario::Instance().SetTimeOfDayType(GameScenario::ETimeOfDayType::eEVENING));
    UseRace();
    car->gameObject()->SetActive(false);
    car->gameObject()->SetActive(true);
    EXPECT_TRUE(car->LampState());
    EXPECT_FALSE(car->mBackLightController->mBrakeLightState);
    car->OpenLamps(false);
    EXPECT_FALSE(car->LampState());
}

TEST_F(AIVehicleContactsTest, ForceChangeLineRaisesTheTargetSpeed) {
    AIVehicle* car = MakeCar("Car", 1.67f, 20.0f);
    Probe::SetSpeed(*car, 20.0f, 20.0f);
    car->ForceChangeLine();
    EXPECT_GE(Probe::TargetSpeed(*car), 20.0f);
    EXPECT_EQ(std::fmod(Probe::TargetSpeed(*car), 2.0f), 0.0f);
    EXPECT_EQ(car->GetRotationAngle(), 0.0f);
}

}  // namespace
}  // namespace vd::testing
