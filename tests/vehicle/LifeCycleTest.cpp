/*
 * Checks what happens to the car around the drive itself: first frame, start, pause, crash, reset,
 * origin shift, gear buttons, nitro, cloning and missing parts. The main fixture hands each test a
 * car that has had its first frame but is not racing yet; StartRace, PauseRace, ResetVehicle and
 * InitVehicle then move it between states. Input and gear setters show their effect at once, while
 * the tests step a frame before reading motion or GetSteer. The smaller fixtures build their own
 * scenes, because sound level, time of day and missing parts must be settled before the first
 * frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "CarRig.h"
#include "engine/audio/AudioSource.h"
#include "race/controller/GameScenario.h"

namespace vd::testing {
namespace {

using Conf = PlayerVehicleController::Conf;

class LifeCycle : public CarRig {
protected:
    void SetUp() override {
        CarRig::SetUp();
        BuildScene();
        fx.Step();  // first frame: counters reset, InitVehicle(false)
    }
};

TEST_F(LifeCycle, FirstFrameInitialisesInSecondGearAndFadesTheSoundIn) {
    EXPECT_EQ(car->GetGear(), 2);  // index 3, second gear
    // The engine's gear index is one above GetGear, with 1 as neutral, so index 3 is gear 2.
    EXPECT_EQ(engineSim->GetCurrentGear(), 3);
    EXPECT_FALSE(car->Crashed());
    EXPECT_TRUE(car->IsAwakeMode());
    // front() on an empty list is undefined, hence the assertion. A pair begins with the target
    // level: 1 fades in, 0 fades out.
    ASSERT_FALSE(fader->fades.empty());
    EXPECT_EQ(fader->fades.front(), std::make_pair(1.0f, 0.7f));
    const engine::Vector3 size = car->GetSize();
    EXPECT_FLOAT_EQ(size.x, 1.8f);
    EXPECT_FLOAT_EQ(size.y, 1.4f);
    EXPECT_FLOAT_EQ(size.z, 4.2f);
    EXPECT_EQ(car->VehicleSetup(), static_cast<IVehicleSetupInterface*>(setup));
    EXPECT_FLOAT_EQ(car->Mass(), 1200.0f);
}

TEST_F(LifeCycle, PauseWithoutMinimumSpeedFreezesTheSpeedUntilTheRaceStartsAgain) {
    car->StartRace(true);
    Drive(120, 1.0f, 0.0f);
    car->PauseRace(false);
    EXPECT_EQ(fader->fades.back(), std::make_pair(0.0f, 0.2f));
    const float frozen = car->GetSpeed();
    const float rpm = car->GetRPM();
    Drive(120, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(car->GetSpeed(), frozen);
    EXPECT_FLOAT_EQ(car->GetRPM(), rpm);
    EXPECT_TRUE(car->IsPaused());

    car->StartRace(true);
    EXPECT_EQ(fader->fades.back(), std::make_pair(1.0f, 0.6f));
    EXPECT_FALSE(car->IsPaused());
    Drive(60, 1.0f, 0.0f);
    EXPECT_NE(car->GetSpeed(), frozen);
}

TEST_F(LifeCycle, PauseWithMinimumSpeedHoldsTheCarAtTheRaceFloor) {
    car->StartRace(true);
    Drive(200, 1.0f, 0.0f);
    ASSERT_GT(car->GetSpeedMs(), Conf::MinSpeedMs + 5.0f);
    car->PauseRace(true);
    // Put back on the floor every frame, then simulated for that frame.
    for (int i = 0; i < 60; ++i) {
        Drive(1, 0.0f, 0.0f);
        ASSERT_GE(car->GetSpeedMs(), Conf::MinSpeedMs) << "frame " << i;
        // The speed drops to the floor on the very first paused frame, not by braking. The 0.3 m/s
        // covers what one frame of simulation may add on top.
        ASSERT_LT(car->GetSpeedMs(), Conf::MinSpeedMs + 0.3f) << "frame " << i;
    }
}

// A crash pins the speed at 0 whatever the inputs. ResetVehicle(false) restores second gear and
// keeps the speed, so the next frame lifts it from 0 to the race floor; ResetVehicle(true) picks
// first gear and sets the floor speed itself. InitVehicle and StartRace clear the crash too, which
// is why the flag is set again before each.
TEST_F(LifeCycle, ResetChoosesGearAndSpeedAndClearsTheCrash) {
    car->StartRace(true);
    Drive(200, 1.0f, 0.0f);
    const float rolling = car->GetSpeedMs();

    PlayerVehicleControllerProbe::SetCrashed(*car);
    const float z = Z();
    Drive(30, 1.0f, 0.0f, 1.0f);
    EXPECT_TRUE(car->Crashed());
    EXPECT_FLOAT_EQ(car->GetSpeedMs(), 0.0f);  // a crashed car stands still
    EXPECT_FLOAT_EQ(Z(), z);

    car->ResetVehicle(false);
    EXPECT_FALSE(car->Crashed());
    EXPECT_EQ(car->GetGear(), 2);  // second gear, speed kept (0 after the crash)
    Drive(1, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(car->GetSpeedMs(), Conf::MinSpeedMs);  // back on the floor at once

    PlayerVehicleControllerProbe::SetCrashed(*car);
    car->ResetVehicle(true);
    EXPECT_FALSE(car->Crashed());
    EXPECT_EQ(car->GetGear(), 1);  // first gear
    EXPECT_FLOAT_EQ(car->GetSpeedMs(), Conf::MinSpeedMs);
    EXPECT_GT(rolling, Conf::MinSpeedMs);

    PlayerVehicleControllerProbe::SetCrashed(*car);
    car->InitVehicle(true);
    EXPECT_FALSE(car->Crashed());
    EXPECT_EQ(fader->fades.back(), std::make_pair(1.0f, 0.7f));
    PlayerVehicleControllerProbe::SetCrashed(*car);
    car->StartRace(true);
    EXPECT_FALSE(car->Crashed());
}

TEST_F(LifeCycle, DistanceCountsFromTheFirstStartAndSurvivesTheOriginShift) {
    Drive(60, 0.0f, 0.0f);
    car->StartRace(true);
    const float start = Z();
    Drive(120, 1.0f, 0.0f);
    const int driven = car->GetDistanceMeters();
    EXPECT_GT(driven, 0);

    // A second StartRace that moved the start point would drop the count to about 0, below the
    // metres already driven.
    car->StartRace(true);  // a continue keeps the first start point
    Drive(1, 1.0f, 0.0f);
    EXPECT_GE(car->GetDistanceMeters(), driven);
    EXPECT_NEAR(car->GetDistanceMeters(), Z() - start, 2.0f);

    car->PauseRace(false);  // the car stands still along the road
    Drive(1, 0.0f, 0.0f);
    const int beforeShift = car->GetDistanceMeters();
    const float zBefore = Z();
    // The shift has to move the stored start point along with the car. If only the car moved, a
    // count of 100 m would become -300.
    car->SetDeltaTransform({0.0f, 0.0f, -400.0f});
    EXPECT_FLOAT_EQ(Z(), zBefore - 400.0f);
    Drive(1, 0.0f, 0.0f);
    EXPECT_EQ(car->GetDistanceMeters(), beforeShift);

    car->SetDeltaTransform({std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f});
    EXPECT_TRUE(std::isfinite(X()));
}

TEST_F(LifeCycle, InputsAreClampedAndNonFiniteInputsCountAsReleased) {
    car->SetThrottle(1.7f);
    EXPECT_FLOAT_EQ(PlayerVehicleControllerProbe::InputThrottle(*car), 1.0f);
    EXPECT_FLOAT_EQ(engineSim->mInputThrottle, 1.0f);
    car->SetSteer(-3.0f);
    fx.Step();
    EXPECT_FLOAT_EQ(car->GetSteer(), -1.0f);
    car->SetBrake(-2.0f);
    EXPECT_FLOAT_EQ(PlayerVehicleControllerProbe::InputBrake(*car), 0.0f);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Comparisons with NaN are false, so limiting the range alone could let it through; it is
    // turned into 0 instead.
    car->SetThrottle(nan);
    car->SetBrake(nan);
    car->SetSteer(nan);
    EXPECT_FLOAT_EQ(PlayerVehicleControllerProbe::InputThrottle(*car), 0.0f);
    EXPECT_FLOAT_EQ(PlayerVehicleControllerProbe::InputBrake(*car), 0.0f);
    const float speed = car->GetSpeedMs();
    car->SetCurrentSpeedMs(std::numeric_limits<float>::infinity());
    // A non-finite speed is not treated as 0 like an input: the call is dropped and the old speed
    // stays.
    EXPECT_FLOAT_EQ(car->GetSpeedMs(), speed);
    fx.Step();
    EXPECT_FLOAT_EQ(car->GetSteer(), 0.0f);
}

TEST_F(LifeCycle, ManualShiftButtonsShiftOnceOnTheRisingEdge) {
    car->SetAutomaticTransmission(false);
    std::vector<int> shifts;
    car->OnShiftGearEvent().Subscribe([&](int gear) { shifts.push_back(gear); });
    const int start = car->GetGear();
    // Only the change from false to true shifts. Starting from gear 2, the first press gives 3,
    // the held repeat nothing, and the press after the release gives 4, which the event reports as
    // engine index 5 and GetGearStr as M4.
    car->SetIncrementGear(true);
    car->SetIncrementGear(true);  // still held on the next frame
    EXPECT_EQ(car->GetGear(), start + 1);
    car->SetIncrementGear(false);
    car->SetIncrementGear(true);
    EXPECT_EQ(car->GetGear(), start + 2);
    ASSERT_EQ(shifts.size(), 2u);
    EXPECT_EQ(shifts.back(), start + 3);  // the engine's index of the new gear
    EXPECT_EQ(car->GetGearStr(), "M" + std::to_string(start + 2));

    // Down to neutral, and no further: reverse is never reached by a request.
    for (int i = 0; i < 10; ++i) {
        car->SetDecrementGear(true);
        car->SetDecrementGear(false);
    }
    EXPECT_EQ(car->GetGear(), 0);
    EXPECT_EQ(car->GetGearStr(), "N");
}

TEST_F(LifeCycle, AutomaticTransmissionIgnoresTheButtonsAndKeepsTheResetGear) {
    car->SetAutomaticTransmission(true);
    EXPECT_TRUE(car->IsAutomaticTransmission());
    car->StartRace(true);
    // Under the automatic, GetGear stays on the gear the reset chose, even while the engine shifts
    // by itself, so it does not tell the gear in use.
    const int resetGear = car->GetGear();
    car->SetIncrementGear(true);
    EXPECT_EQ(car->GetGear(), resetGear);
    Drive(600, 1.0f, 0.0f);
    EXPECT_EQ(car->GetGear(), resetGear);
    EXPECT_EQ(car->GetGearStr().substr(0, 1), "S");  // the engine shifts on its own
}

TEST_F(LifeCycle, DirectionChangeIsAnnouncedWhenLeavingNeutralForward) {
    car->SetAutomaticTransmission(false);
    std::vector<bool> changes;
    car->OnIntendedDirectionChangedEvent().Subscribe([&](bool forward) { changes.push_back(forward); });
    // The listener is attached before this shift, so the count of one also shows that going from
    // second gear to neutral announces nothing.
    car->SetGear(1, true);  // neutral
    car->SetIncrementGear(true);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0]);
}

TEST_F(LifeCycle, NitroSwitchedOnWithAnEmptyTankIsNotCountedAsUsed) {
    // The used flag is set only when UseNitro finds something in the tank, so the call is repeated
    // after filling it. The flag then stays until ResetCounters.
    car->SetNitroLevel(0.0f);
    car->UseNitro(true);
    EXPECT_FALSE(car->GetNitroUsed());
    EXPECT_FALSE(car->UsingNitro());
    car->SetNitroLevel(100.0f);
    car->UseNitro(true);
    EXPECT_TRUE(car->GetNitroUsed());
    EXPECT_TRUE(car->UsingNitro());
    car->ResetCounters();
    EXPECT_FALSE(car->GetNitroUsed());
}

TEST_F(LifeCycle, EventsThatNothingRaisesStillAcceptSubscribers) {
    int calls = 0;
    car->OnConeHitEvent().Subscribe([&] { ++calls; });
    car->OnDriftFailedEvent().Subscribe([&] { ++calls; });
    car->OnVehicleStoppedEvent().Subscribe([&] { ++calls; });
    car->OnTurboDischargedEvent().Subscribe([&](float) { ++calls; });
    car->StartRace(true);
    Drive(120, 1.0f, 0.0f, 1.0f);
    Drive(120, 0.0f, 1.0f, -1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(car->OnConeHitEvent().HasSubscribers());
}

TEST_F(LifeCycle, ReadOutsWithoutOptionalPartsAnswerFalse) {
    EXPECT_FALSE(car->GetBrakeLights());
    EXPECT_FALSE(car->GetSelector());
    EXPECT_FALSE(car->LampState());
    EXPECT_FALSE(car->GetExhaustFireActive());
    EXPECT_FALSE(car->GetExplosionActive());
    car->SetSelector(true);  // no lamps, no horn: nothing to do
    car->SetPartsEnabledState(0);
    car->SetPartsEnabledState(3);
    EXPECT_FLOAT_EQ(car->GetMaxRPM(), 6800.0f);
    EXPECT_FLOAT_EQ(car->GetRedLineRPM(), 6500.0f);
    EXPECT_FLOAT_EQ(car->GetGaugeMaxRPM(), 8000.0f);
}

TEST_F(LifeCycle, ACloneDrivesOnItsOwnParts) {
    engine::GameObject* copy = engine::Instantiate(car->gameObject(), {-1.67f, 0.0f, 0.0f},
                                                   engine::Quaternion::identity());
    auto* twin = copy->GetComponent<PlayerVehicleController>();
    ASSERT_NE(twin, nullptr);
    // Pointers inside a copied car have to be redirected to the copy's own parts. Left pointing at
    // the original, the twin would steer and move the first car.
    EXPECT_EQ(twin->GetMainCollider()->gameObject(), copy);
    EXPECT_EQ(twin->GetTrasnform(), copy->transform());
    EXPECT_EQ(twin->VehicleSetup(),
              static_cast<IVehicleSetupInterface*>(copy->GetComponent<PlayerVehicleSetup>()));
    EXPECT_FALSE(twin->OnShiftGearEvent().HasSubscribers());
    fx.Step();
    car->StartRace(true);
    twin->StartRace(true);
    // The two cars get opposite inputs before each shared frame. A part used by both would then
    // show: the original must stay faster, with zero yaw and in its lane, while the twin drifts
    // left.
    for (int i = 0; i < 120; ++i) {
        car->SetThrottle(1.0f);
        twin->SetThrottle(0.0f);
        twin->SetSteer(-1.0f);
        fx.Step();
    }
    EXPECT_GT(car->GetSpeedMs(), twin->GetSpeedMs());
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);  // the original's pivot is left alone
    EXPECT_LT(X(), 1.67f + 1e-3f);
    EXPECT_LT(twin->GetTrasnform()->position().x, -1.67f);
}

class LifeCycleBroken : public CarRig {};

TEST_F(LifeCycleBroken, ACarWithoutItsDrivingPartsStandsStillAndSaysSoOnce) {
    fx.LoadScene(2, [](engine::Scene) { LayRoad(); });
    engine::LogCapture log;
    auto* root = engine::GameObject::Create("NoEngine");
    // The object stays inactive until MainCollider is assigned, so the controller does not start
    // on a half-built car. The log capture opens before that, to catch an error raised on waking.
    root->SetActive(false);
    root->transform()->SetPosition({1.67f, 0.0f, 5.0f});
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->size = {1.8f, 1.4f, 4.2f};
    car = root->AddComponent<PlayerVehicleController>();
    car->MainCollider = box;
    root->SetActive(true);
    for (int i = 0; i < 30; ++i) {
        car->SetThrottle(1.0f);
        car->SetSteer(1.0f);
        fx.Step();
    }
    EXPECT_EQ(car->GetTrasnform()->position(), engine::Vector3(1.67f, 0.0f, 5.0f));
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const auto& line) { return line.first == engine::LogLevel::Error; }),
              1);
    EXPECT_TRUE(log.Contains("NoEngine"));
    const VehiclePerformanceData data = car->PerformanceSimulation(0.01f, 150.0f);
    EXPECT_EQ(data.TopSpeed, 0.0f);
    EXPECT_EQ(car->GetRPM(), 0.0f);
    EXPECT_EQ(car->GetGearStr(), "");
    EXPECT_EQ(car->GetNitroLevel(), 0.0f);
}

class LifeCycleQuiet : public CarRig {};

TEST_F(LifeCycleQuiet, ASoundLevelBelowTheThresholdDropsTheCarSoundsForGood) {
    // Only a level strictly below 0.05 drops the sounds, so 0.04 does and 0.05 keeps them. Each
    // level needs a new scene, because a dropped sound is not brought back on the same car.
    for (const float level : {0.04f, 0.05f}) {
        PlayerData::Instance().SetSoundLevel(level);
        BuildScene();
        auto* sounds = engine::GameObject::Create("Sounds", car->GetTrasnform());
        auto source = [&] { return sounds->AddComponent<engine::AudioSource>(); };
        car->SmallCrashSound = source();
        car->BigCrashSound = source();
        car->ScrapeSound = source();
        car->InterriorSound = source();
        car->OvertakeSound = source();
        car->HornaSound = source();
        fx.Step();
        const bool dropped = level < 0.05f;
        EXPECT_EQ(!car->SmallCrashSound, dropped) << level;
        EXPECT_EQ(!car->BigCrashSound, dropped) << level;
        EXPECT_EQ(!car->ScrapeSound, dropped) << level;
        EXPECT_EQ(!car->InterriorSound, dropped) << level;
        EXPECT_EQ(!car->OvertakeSound, dropped) << level;
        EXPECT_EQ(!car->HornaSound, dropped) << level;
        PlayerData::Instance().SetSoundLevel(1.0f);  // a later change brings nothing back
        Drive(10, 1.0f, 0.0f);
        EXPECT_EQ(!car->ScrapeSound, dropped) << level;
    }
}

class LifeCycleWithLights : public CarRig {};

TEST_F(LifeCycleWithLights, HeadlightsFollowTheTimeOfDayAndBrakeLampsTheBrake) {
    // Set before the scene is built, so that the first frame already finds the evening and
    // switches the headlights on.
    GameScenario::Instance().SetTimeOfDayType(GameScenario::ETimeOfDayType::eEVENING);
    race = GameScenario::Instance().Context();
    BuildScene(2, TestCarFigures(), true);
    fx.Step();
    EXPECT_TRUE(lights->lights);
    EXPECT_TRUE(car->LampState());
    car->SetBrake(0.5f);
    EXPECT_TRUE(car->GetBrakeLights());
    // Light pressure of 0.04 is not enough for the brake lamps, while 0.5 is. The lamps follow
    // inside the setter, with no frame stepped.
    car->SetBrake(0.04f);
    EXPECT_FALSE(car->GetBrakeLights());
    car->SetSelector(true);
    EXPECT_TRUE(car->GetSelector());
}

TEST_F(LifeCycleWithLights, AGarageCarStandsStillLeavesItsLightsAndMirrorsItsShadow) {
    BuildScene(8, TestCarFigures(), true);
    const float z = Z();
    Drive(120, 1.0f, 0.0f, 1.0f);
    EXPECT_TRUE(car->IsGarageMode());
    EXPECT_FLOAT_EQ(Z(), z);
    EXPECT_FLOAT_EQ(X(), 1.67f);
    // Counts calls rather than reading the state, so switching the lights to the value they
    // already had would fail too.
    EXPECT_EQ(lights->setLightsCalls, 0);
    EXPECT_FLOAT_EQ(shadow->localPosition().x, -0.2f);
    EXPECT_FLOAT_EQ(shadow->localScale().x, -1.0f);
}

}  // namespace
}  // namespace vd::testing
