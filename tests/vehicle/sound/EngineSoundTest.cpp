/*
 * Drives an engine sound mixer and an exhaust flame effect and checks what reaches the audio
 * sources and particle emitters. The sound tests write revolutions straight into the simulator and
 * step frames until the smoothed value catches up. The exhaust tests call the shift and nitro
 * handlers directly, so camera mode and speed must be set before the event that depends on them.
 * Both fixtures wire their parts while the car is inactive and activate it last.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/EngineFixture.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/vehicle/CarRig.h"
#include "vehicle/EngineSimulator.h"
#include "vehicle/exhaust/ExhaustFireParticleAdjuster.h"
#include "vehicle/sound/EngineSound.h"

namespace vd {
namespace {

// The pointers stay null until Build runs. A second Build points them at a new car, so later
// checks no longer see the old one.
class EngineVoice : public ::testing::Test {
protected:
    engine::testkit::EngineFixture fx{1.0 / 60.0, Config::Game::TimeScale};
    EngineSimulator* sim = nullptr;
    EngineSound* sound = nullptr;
    engine::AudioSource *throttle = nullptr, *low = nullptr, *high = nullptr;

    void SetUp() override { testing::StartOnEmptyStore(); }

    void Build(float soundLevel, int buildIndex = 2) {
        // Sound level and scene are in place before the car exists, so the sound finds the values
        // under test whenever it reads them.
        PlayerData::Instance().SetSoundLevel(soundLevel);
        fx.LoadScene(buildIndex, [](engine::Scene) {});
        auto* car = engine::GameObject::Create("Car");
        // Awake does not run on an inactive object, so EngineSound first wakes at the
        // SetActive(true) below, with its sources and simulator already in place.
        car->SetActive(false);
        sim = car->AddComponent<EngineSimulator>();
        sim->MinEngineRPM = 1000.0f;
        sim->MaxEngineRPM = 7000.0f;
        sim->mCurrentEngineRPM = 1000.0f;
        auto source = [car](const char* name) {
            auto* s = engine::GameObject::Create(name, car->transform())->AddComponent<engine::AudioSource>();
            s->SetClip(engine::AudioClip::Create(name, 1.0f));
            s->loop = true;
            // With this off, a layer that plays was started by EngineSound and not by its own
            // source waking up.
            s->playOnAwake = false;
            return s;
        };
        throttle = source("Throttle");
        low = source("Low");
        high = source("High");
        sound = car->AddComponent<EngineSound>();
        sound->EngineThrottleSource = throttle;
        sound->EngineLowRPMSource = low;
        sound->EngineHighRPMSource = high;
        // Without flutter, pitch and volume can be compared with exact values. A test that wants
        // flutter has to set it after Build.
        sound->RPMNoise = 0.0f;
        car->SetActive(true);
    }
    // Holds the revolutions until the smoothing has settled.
    void Hold(float rpm) {
        sim->mCurrentEngineRPM = rpm;
        // Sixty frames of 1/60 s make one second of frame time, before the time scale.
        fx.Step(60);
    }
};

TEST_F(EngineVoice, LayersCrossFadeWithTheRevolutions) {
    Build(1.0f);
    fx.Step();  // the first frame already mixes and starts the layers
    EXPECT_TRUE(high->isPlaying());
    EXPECT_TRUE(low->isPlaying());
    EXPECT_TRUE(throttle->isPlaying());
    // t is where rpm lies between the simulator's 1000 and 7000: 4000 gives (4000 - 1000) / 6000 =
    // 0.5.
    struct Row {
        float rpm, t;
    };
    for (const Row& row : {Row{1000.0f, 0.0f}, Row{4000.0f, 0.5f}, Row{7000.0f, 1.0f}}) {
        SCOPED_TRACE(row.rpm);
        Hold(row.rpm);
        const EngineSound& s = *sound;
        // Expected values are interpolated from the component's own limits, so retuning those
        // limits does not break the test.
        EXPECT_NEAR(high->pitch(), s.EngineHighRPMMinPitch + (s.EngineHighRPMMaxPitch - s.EngineHighRPMMinPitch) * row.t, 1e-4f);
        EXPECT_NEAR(high->volume(), s.EngineHighRPMMinVol + (s.EngineHighRPMMaxVol - s.EngineHighRPMMinVol) * row.t, 1e-4f);
        EXPECT_NEAR(low->pitch(), s.EngineLowRPMMinPitch + (s.EngineLowRPMMaxPitch - s.EngineLowRPMMinPitch) * row.t, 1e-4f);
        // The low layer fades out as the high one comes in.
        EXPECT_NEAR(low->volume(), s.EngineLowRPMMaxVol - (s.EngineLowRPMMaxVol - s.EngineLowRPMMinVol) * row.t, 1e-4f);
        EXPECT_NEAR(throttle->pitch(), s.EngineThrottleMinPitch + (s.EngineThrottleMaxPitch - s.EngineThrottleMinPitch) * row.t, 1e-4f);
        EXPECT_FLOAT_EQ(throttle->volume(), 0.0f) << "no throttle, no throttle layer";
    }
}

TEST_F(EngineVoice, FlutterStaysWithinItsAmplitude) {
    Build(1.0f);
    sound->RPMNoise = 10.0f;
    Hold(3000.0f);
    // Checks bounds over many frames because the flutter moves the value; the extra 1e-3 only
    // absorbs float rounding.
    for (int i = 0; i < 200; ++i) {
        fx.Step();
        EXPECT_LE(std::fabs(sound->OnRpm() - 3000.0f), 2.0f + 1e-3f);
        EXPECT_LE(std::fabs(sound->SmoothedRpm() - 3000.0f), 52.0f + 1e-3f);
    }
}

TEST_F(EngineVoice, TooQuietAProfileNeverStartsTheEngineSound) {
    Build(0.04f);
    // A loud enough profile starts the layers on the first frame, so five silent frames are not
    // just a late start.
    fx.Step(5);
    EXPECT_FALSE(high->isPlaying());
    EXPECT_FALSE(low->isPlaying());
    EXPECT_FALSE(throttle->isPlaying());
    // Together with 0.04 above, this pins the threshold: it lies above 0.04 and no higher than
    // 0.05.
    Build(0.05f);
    fx.Step();
    EXPECT_TRUE(high->isPlaying());
}

TEST_F(EngineVoice, SilentInTheGarage) {
    // Full sound level, so the silence must come from the scene index and not from a quiet
    // profile.
    Build(1.0f, 8);
    fx.Step(3);
    EXPECT_FALSE(sound->enabled());
    EXPECT_FALSE(high->isPlaying());
}

// The exhaust on the player's car, driven through its shift and nitro events.
class Exhaust : public testing::CarRig {
protected:
    ExhaustFireParticleAdjuster* fire = nullptr;
    engine::ParticleSystem* shiftEmitter = nullptr;
    engine::ParticleSystem* nitroEmitter = nullptr;

    // Call this first in each exhaust test: fire and both emitters are null until it has run.
    void BuildWithExhaust() {
        BuildScene();
        // Attach before the car wakes again: a fresh copy binds in its Awake.
        engine::GameObject* root = car->gameObject();
        root->SetActive(false);
        auto* exhaust = engine::GameObject::Create("Exhaust", root->transform());
        fire = exhaust->AddComponent<ExhaustFireParticleAdjuster>();
        auto* shift = engine::GameObject::Create("ShiftFlame", exhaust->transform());
        auto* nitro = engine::GameObject::Create("NitroFlame", exhaust->transform());
        shiftEmitter = shift->AddComponent<engine::ParticleSystem>();
        nitroEmitter = nitro->AddComponent<engine::ParticleSystem>();
        fire->GearShiftEffect = shift->transform();
        fire->NitrousEffect = nitro->transform();
        fire->GearShiftEffectParticles = {shiftEmitter};
        fire->NitrousEffectParticles = {nitroEmitter};
        fire->Init(car);
        root->SetActive(true);
    }
};

TEST_F(Exhaust, EveryDownshiftFlamesAndHidesAfterItsLength) {
    BuildWithExhaust();
    PlayerVehicleControllerProbe::SetSpeedKmh(*car, 108.0f);  // 30 m/s
    car->SetCameraMode(1);
    // Sets the remembered gear to 5, so the first shift to 4 in the loop counts as a downshift.
    fire->OnShiftGear(5);
    for (int i = 0; i < 20; ++i) {
        fire->OnShiftGear(4);  // always a downshift from the gear before
        EXPECT_TRUE(fire->GetGearShiftFireActive());
        // Returns to 5 for the next round. This upshift may or may not flame, so its result is not
        // checked.
        fire->OnShiftGear(5);
    }
    // The value fits 3 - 30 = -27, the same form as the nitro flame below. No frame has run since
    // the speed was set, so it is still exactly 30 m/s.
    EXPECT_FLOAT_EQ(shiftEmitter->startSpeed, -27.0f);
    fire->OnShiftGear(4);
    fx.StepSeconds(0.3);
    EXPECT_FALSE(fire->GetGearShiftFireActive());

    // Upshifts fire about half the time.
    int fired = 0;
    for (int i = 0; i < 400; ++i) {
        fire->OnShiftGear(2);
        // Lets the downshift flame run out first; if it were still burning, the upshift below
        // would be counted as fired each time.
        fx.StepSeconds(0.25);
        fire->OnShiftGear(3);
        fired += fire->GetGearShiftFireActive() ? 1 : 0;
        fx.StepSeconds(0.25);
    }
    // At even odds, 400 upshifts give 200 flames with a standard deviation of 10, so these limits
    // sit six deviations out and chance alone hardly ever fails the test.
    EXPECT_GT(fired, 140);
    EXPECT_LT(fired, 260);
}

TEST_F(Exhaust, HoodViewHidesAndKeepsTheRememberedGear) {
    BuildWithExhaust();
    car->SetCameraMode(1);
    fire->OnShiftGear(4);
    car->SetCameraMode(4);
    fire->OnShiftGear(6);
    EXPECT_FALSE(fire->GetGearShiftFireActive());
    // This is the check that proves 6 was not stored: the later shift to 3 would be a downshift
    // against either gear.
    EXPECT_FLOAT_EQ(fire->RememberedGear(), 4.0f);
    car->SetCameraMode(1);
    fire->OnShiftGear(3);  // a downshift against 4
    EXPECT_TRUE(fire->GetGearShiftFireActive());
}

TEST_F(Exhaust, NitroFlameFollowsTheEventOutsideTheCar) {
    BuildWithExhaust();
    PlayerVehicleControllerProbe::SetSpeedKmh(*car, 108.0f);
    // In this mode the nitro event must leave the flame off, while mode 1 below lets it show.
    car->SetCameraMode(3);
    fire->OnNitro(true);
    EXPECT_FALSE(fire->NitroFlameActive());
    EXPECT_FALSE(nitroEmitter->gameObject()->activeSelf());
    car->SetCameraMode(1);
    fx.Step();
    EXPECT_FALSE(nitroEmitter->gameObject()->activeSelf()) << "stays hidden until the next event";
    fire->OnNitro(true);
    EXPECT_TRUE(nitroEmitter->gameObject()->activeSelf());
    // Uses the car's current speed instead of a fixed 30, since the frame stepped above may have
    // changed it.
    EXPECT_NEAR(nitroEmitter->startSpeed, 3.0f - car->GetSpeedMs(), 1e-4f);
    fire->OnNitro(false);
    EXPECT_FALSE(fire->NitroFlameActive());
}

}  // namespace
}  // namespace vd
