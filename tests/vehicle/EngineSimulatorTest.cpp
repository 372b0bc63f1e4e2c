#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/testing/EngineFixture.h"
#include "vehicle/EngineSimulator.h"

namespace vd {
namespace {

using engine::Mathf;

constexpr float kDt = 0.01f;

// An engine on an object of its own with round figures: flat-ish curve to 7000 rpm.
class EngineSim : public ::testing::Test {
protected:
    engine::testkit::EngineFixture fx{0.02, 1.0f};
    EngineSimulator* e = nullptr;

    void SetUp() override {
        fx.LoadScene(2, [](engine::Scene) {});
        engine::GameObject* go = engine::GameObject::Create("Car");
        e = go->AddComponent<EngineSimulator>();
        e->GearRatio = {-3.0f, 0.0f, 3.5f, 2.2f, 1.5f, 1.1f, 0.9f};
        e->FinalGearRatio = 4.0f;
        e->FinalGearRatioShortness = 5;
        e->MinEngineRPM = 1000.0f;
        e->MaxEngineRPM = 6500.0f;
        e->EngineTorqueCurve = {100, 140, 170, 190, 200, 195, 180, 150};
        e->TorqueCoefficient = 2.0f;
        e->ApplyAdditionalPower(0.0f);
    }

    // Wheel rpm that puts the engine at `rpm` in `gear`.
    float WheelFor(float rpm, int gear) const { return rpm / (e->GearRatio[gear] * e->GetFinalRatio()); }
};

TEST_F(EngineSim, TorqueCurveInterpolatesBetweenPointsAndHoldsTheLastOne) {
    struct Case {
        float rpm;
        bool every500;
        float expected;  // before the coefficient
    } cases[] = {
        {0.0f, false, 100.0f},    {1000.0f, false, 140.0f}, {1500.0f, false, 155.0f},
        {4250.0f, false, 198.75f}, {7000.0f, false, 150.0f}, {9000.0f, false, 150.0f},
        {750.0f, true, 155.0f},   {3500.0f, true, 150.0f},  {6000.0f, true, 150.0f},
    };
    for (const Case& c : cases) {
        e->TorqueCurve500 = c.every500;
        EXPECT_FLOAT_EQ(e->GetEngineTorqeAtRMP(c.rpm), 2.0f * c.expected) << c.rpm << " every500 " << c.every500;
    }
}

TEST_F(EngineSim, FinalRatioFollowsTheShortness) {
    const struct {
        int shortness;
        float factor;
    } cases[] = {{0, 1.3f}, {2, 1.18f}, {5, 1.0f}, {10, 0.7f}};
    for (const auto& c : cases) {
        e->FinalGearRatioShortness = c.shortness;
        EXPECT_FLOAT_EQ(e->GetFinalRatio(), 4.0f * ((5 - c.shortness) * 0.06f + 1.0f));
        EXPECT_NEAR(e->GetFinalRatio(), 4.0f * c.factor, 1e-5f);
    }
}

TEST_F(EngineSim, InGearRevolutionsFollowTheWheelsAndGiveTheWheelTorque) {
    e->SetGear(2, false, true);
    e->mInputThrottle = 1.0f;
    // Right after enabling the revolutions jump to the gearbox value, clutch or not.
    const float w = WheelFor(3000.0f, 2);
    e->Simulate(kDt, w, false);
    EXPECT_NEAR(e->RPM(), 3000.0f, 0.01f);
    // Once the clutch has engaged the wheels get 0.9 × Te × ratio × final.
    float torque = 0.0f;
    for (int i = 0; i < 100 && (e->ClutchEffect() || torque == 0.0f); ++i) torque = e->Simulate(kDt, w, false);
    ASSERT_FALSE(e->ClutchEffect());
    EXPECT_NEAR(e->RPM(), 3000.0f, 0.01f);
    EXPECT_FLOAT_EQ(torque, 0.9f * e->mEngineProducedTorque * 3.5f * 4.0f);
    // Full throttle: Te = pure + D − D − I, i.e. the curve torque less the inertial term.
    EXPECT_NEAR(e->mEngineProducedTorque, e->GetEngineTorqeAtRMP(e->RPM()) - e->mEngineInertialTorque, 1e-3f);

    // Throttle released: the engine brakes by its damping (and inertia).
    e->mInputThrottle = 0.0f;
    const float braking = e->Simulate(kDt, w, false);
    EXPECT_LT(braking, 0.0f);
    const float r = e->RPM();
    const float damping = 1.5f * e->EngineFriction + 0.7f * e->EngineFriction * r / 9.5493f;
    EXPECT_FLOAT_EQ(e->mEngineDampingTorque, damping);
    EXPECT_FLOAT_EQ(e->mEngineProducedTorque, -damping - e->mEngineInertialTorque);
}

TEST_F(EngineSim, TheClutchCutsTheWheelTorqueWhileTheRevolutionsStillMove) {
    e->SetGear(3, false, true);
    e->mInputThrottle = 1.0f;
    const float w = WheelFor(5000.0f, 3);
    for (int i = 0; i < 50; ++i) e->Simulate(kDt, w, false);
    ASSERT_FALSE(e->ClutchEffect());
    // Upshift by hand: the revolutions fall from 5000 toward the new gear's value over the
    // gear change time while no torque reaches the wheels.
    e->SetGear(4, false, false);
    const float target = w * 1.5f * 4.0f;
    std::vector<float> revs, torques;
    while (e->ClutchEffect() && revs.size() < 100) {
        torques.push_back(e->Simulate(kDt, w, false));
        revs.push_back(e->RPM());
    }
    ASSERT_FALSE(e->ClutchEffect());
    // The step that completes the engagement passes torque again; every one before it none.
    for (std::size_t i = 0; i + 1 < torques.size(); ++i) EXPECT_EQ(torques[i], 0.0f) << i;
    EXPECT_NE(torques.back(), 0.0f);
    ASSERT_GE(revs.size(), 3u);
    EXPECT_NEAR(revs.front(), 5000.0f, 1.0f);
    for (std::size_t i = 1; i < revs.size(); ++i) EXPECT_LT(revs[i], revs[i - 1]);
    EXPECT_NEAR(revs.back(), target, 50.0f);
    // 0.2 s at 0.01 s a step.
    EXPECT_NEAR(static_cast<float>(revs.size()), 21.0f, 2.0f);
}

TEST_F(EngineSim, NeutralRevsFreelyFromTheLastTorque) {
    e->mInputThrottle = 1.0f;
    ASSERT_EQ(e->GetCurrentGear(), 1);
    e->Simulate(kDt, 0.0f, false);
    EXPECT_FLOAT_EQ(e->RPM(), 1000.0f);  // from 0, held at idle
    const float te = e->mEngineProducedTorque;
    EXPECT_FLOAT_EQ(te, e->GetEngineTorqeAtRMP(1000.0f));  // full throttle, no inertia in neutral
    e->Simulate(kDt, 0.0f, false);
    EXPECT_FLOAT_EQ(e->RPM(), 1000.0f + te / e->EngineInertia * kDt * 9.5493f);
    EXPECT_EQ(e->Simulate(kDt, 12345.0f, false), 0.0f);  // neutral ratio 0: nothing to the wheels
}

TEST_F(EngineSim, RevLimiterCutsTheThrottleForAFifthOfASecondEachTimeInTopGear) {
    e->mAutomaticTransmission = true;
    e->SetGear(6, false, true);  // top gear: nothing to shift up to
    fx.StepSeconds(0.3);         // the shift's heel-and-toe has let go of the motor input
    e->mInputThrottle = 1.0f;
    const float w = WheelFor(6600.0f, 6);
    e->Simulate(kDt, w, false);
    ASSERT_GT(e->RPM(), e->MaxEngineRPM);
    EXPECT_TRUE(e->IsEngineCutOff());
    int cutSteps = 0;
    // Held above the limit by the wheels, the throttle stays cut; below it comes back after 0.2 s.
    const float below = WheelFor(6000.0f, 6);
    for (int i = 0; i < 40; ++i) {
        e->Simulate(kDt, below, false);
        if (e->GetMotorInput() == 0.0f) ++cutSteps;
    }
    EXPECT_NEAR(cutSteps, 19, 1);  // 0.2 s counted from the step over the limit
    EXPECT_EQ(e->GetMotorInput(), 1.0f);
    EXPECT_FALSE(e->IsEngineCutOff());
    EXPECT_EQ(e->GetCurrentGear(), 6);
}

TEST_F(EngineSim, AutomaticShiftsUpAtTheRevLimitBelowTopGear) {
    e->mAutomaticTransmission = true;
    e->SetGear(2, false, true);
    e->mInputThrottle = 1.0f;
    // One step just under the limit margin, settled; then past Max − 50.
    e->Simulate(kDt, WheelFor(6480.0f, 2), false);
    EXPECT_EQ(e->GetCurrentGear(), 3);
}

TEST_F(EngineSim, AutomaticUpshiftsWhereTheNextGearGivesAtLeastThePowerOfThisOne) {
    // Close ratios and a curve that falls past its peak: the power crossing lies below the limit.
    e->GearRatio = {-3.0f, 0.0f, 3.0f, 2.4f, 1.9f, 1.5f, 1.2f};
    e->EngineTorqueCurve = {100, 140, 170, 190, 200, 195, 160, 100};
    e->ApplyAdditionalPower(0.0f);
    e->mAutomaticTransmission = true;
    e->SetGear(2, false, true);
    e->mInputThrottle = 1.0f;
    const float f = e->GetFinalRatio();
    auto power = [&](float rpm) { return rpm * e->GetEngineTorqeAtRMP(rpm) / 7120.4785f; };
    // Sweep the wheels slowly upward; the shift must come at the first rpm where the next
    // gear's power is not below this gear's.
    float shiftedAt = -1.0f;
    for (float w = 150.0f; w < 560.0f; w += 0.5f) {
        e->Simulate(kDt, w, false);
        if (e->GetCurrentGear() == 3) {
            shiftedAt = w;
            break;
        }
        // Before the shift the next gear would have given less power.
        EXPECT_LT(power(w * f * 2.4f), power(e->RPM())) << w;
    }
    ASSERT_GT(shiftedAt, 0.0f);
    EXPECT_GE(power(shiftedAt * f * 2.4f), power(shiftedAt * f * 3.0f));
    EXPECT_LT(shiftedAt * f * 3.0f, e->MaxEngineRPM - 300.0f);  // well before the limiter
}

// Low in the revs the box drops to the lower gear with the most power, skipping any gear that
// would turn the engine past Max − 400; when no lower gear gives more, it stays.
TEST_F(EngineSim, AutomaticDownshiftsToTheMostPowerfulGearBelowTheLimitMargin) {
    const struct {
        int gear;
        float rpm;
        int expected;
    } cases[] = {
        {6, 1500.0f, 2},  // first at 5833 rpm gives the most
        {6, 1700.0f, 3},  // first would turn 6611 rpm: past 6100, so second
        {5, 2000.0f, 3},  // first would turn 6364 rpm
        {4, 3000.0f, 3},
        {3, 5000.0f, 3},  // first would turn 7955 rpm; nothing better
    };
    for (const auto& c : cases) {
        auto* go = engine::GameObject::Create("Box");
        EngineSimulator* box = go->AddComponent<EngineSimulator>();
        box->GearRatio = e->GearRatio;
        box->FinalGearRatio = e->FinalGearRatio;
        box->FinalGearRatioShortness = e->FinalGearRatioShortness;
        box->MinEngineRPM = e->MinEngineRPM;
        box->MaxEngineRPM = e->MaxEngineRPM;
        box->EngineTorqueCurve = e->EngineTorqueCurve;
        box->ApplyAdditionalPower(0.0f);
        box->mAutomaticTransmission = true;
        box->SetGear(c.gear, false, true);
        box->mInputThrottle = 1.0f;
        box->Simulate(kDt, c.rpm / (box->GearRatio[c.gear] * box->GetFinalRatio()), false);
        EXPECT_EQ(box->GetCurrentGear(), c.expected) << "gear " << c.gear << " at " << c.rpm << " rpm";
    }
}

TEST_F(EngineSim, AutomaticShiftsAreAtLeastSixTenthsOfASecondApart) {
    e->mAutomaticTransmission = true;
    e->SetGear(2, false, true);
    e->Simulate(kDt, 100.0f, false);  // the simulation clock runs
    e->SetGear(3, false, true);
    ASSERT_EQ(e->GetCurrentGear(), 3);
    // Inside the window even a reset's silent shift is refused. (At 4000 rpm in second the box
    // itself wants neither gear: first would pass Max − 400, third gives less power.)
    for (int i = 0; i < 30; ++i) e->Simulate(kDt, WheelFor(4000.0f, 3), false);
    ASSERT_EQ(e->GetCurrentGear(), 3);
    e->SetGear(2, false, true);
    EXPECT_EQ(e->GetCurrentGear(), 3);
    for (int i = 0; i < 31; ++i) e->Simulate(kDt, WheelFor(4000.0f, 3), false);
    ASSERT_EQ(e->GetCurrentGear(), 3);
    e->SetGear(2, false, true);
    EXPECT_EQ(e->GetCurrentGear(), 2);
    // Manual shifting has no window.
    e->mAutomaticTransmission = false;
    e->SetGear(3, false, true);
    e->SetGear(4, false, true);
    EXPECT_EQ(e->GetCurrentGear(), 4);
}

TEST_F(EngineSim, GearTextAndShiftEvents) {
    std::vector<int> shifts;
    e->OnShiftGearEvent.Subscribe([&](int g) { shifts.push_back(g); });
    EXPECT_EQ(e->GetGearStr(), "N");
    e->SetGear(2, false, false);
    EXPECT_EQ(e->GetGearStr(), "M1");
    e->mAutomaticTransmission = true;
    EXPECT_EQ(e->GetGearStr(), "M1");  // the letter is taken at the shift
    e->SetGear(3, false, true);
    EXPECT_EQ(e->GetGearStr(), "S2");
    e->mAutomaticTransmission = false;
    e->SetGear(0, false, false);
    EXPECT_EQ(e->GetGearStr(), "R");
    e->SetGear(1, false, false);
    EXPECT_EQ(e->GetGearStr(), "N");
    EXPECT_EQ(shifts, (std::vector<int>{2, 0, 1}));  // the silent one raised nothing
    EXPECT_TRUE(e->IsGearChanged());
    EXPECT_FALSE(e->IsGearChanged());
    // A gear the box does not have is refused instead of reading past the ratios.
    e->SetGear(7, false, false);
    e->SetGear(-1, false, false);
    EXPECT_EQ(e->GetCurrentGear(), 1);
    EXPECT_EQ(shifts.size(), 3u);
}

TEST_F(EngineSim, SimulateOnlyShortensTheGearChangeForGoodAndRaisesNoShiftEvent) {
    int shifts = 0;
    e->OnShiftGearEvent.Subscribe([&](int) { ++shifts; });
    e->mAutomaticTransmission = true;
    e->SetGear(2, false, true);
    e->mInputThrottle = 1.0f;
    for (float w = 100.0f; w < 600.0f; w += 2.0f) e->Simulate(kDt, w, true);
    EXPECT_GT(e->GetCurrentGear(), 2);
    EXPECT_EQ(shifts, 0);
    EXPECT_FLOAT_EQ(e->GearChangeTime, 0.03f);
    e->Simulate(kDt, 600.0f, false);
    EXPECT_FLOAT_EQ(e->GearChangeTime, 0.03f);
}

TEST_F(EngineSim, NitroBurnsTenPerSecondAndMultipliesTheThrottle) {
    std::vector<bool> burning, available;
    e->OnNitroEvent.Subscribe([&](bool b) { burning.push_back(b); });
    e->OnNitroAvailableEvent.Subscribe([&](bool a) { available.push_back(a); });
    e->SetGear(2, false, true);
    e->mInputThrottle = 0.5f;
    const float w = WheelFor(3000.0f, 2);
    for (int i = 0; i < 60; ++i) e->Simulate(kDt, w, false);
    // The first step told the subscriber that nitro is there.
    EXPECT_EQ(available, std::vector<bool>{true});
    available.clear();
    const float plain = e->mEngineProducedTorque;

    e->SetNitroLevel(1.0f);
    for (int i = 0; i < 5; ++i) {
        e->UseNitro(true);
        e->Simulate(kDt, w, false);
    }
    EXPECT_EQ(burning, std::vector<bool>(5, true));  // every request while nitro is left
    EXPECT_NEAR(e->GetNitroLevel(), 0.5f, 1e-4f);
    const float r = e->RPM();
    const float d = e->mEngineDampingTorque;
    EXPECT_NEAR(e->mEngineProducedTorque,
                0.5f * 1.5f * (e->GetEngineTorqeAtRMP(r) + d) - d - e->mEngineInertialTorque, 1e-3f);
    EXPECT_GT(e->mEngineProducedTorque, plain);

    // Burn past zero: the level may end slightly below 0; the next request stops the burn,
    // and releasing the button afterwards raises nothing more.
    burning.clear();
    for (int i = 0; i < 6; ++i) {
        e->UseNitro(true);
        e->Simulate(kDt, w, false);
    }
    EXPECT_LE(e->GetNitroLevel(), 0.0f);
    EXPECT_EQ(available, std::vector<bool>{false});
    e->UseNitro(true);
    e->UseNitro(false);
    e->UseNitro(false);
    EXPECT_FALSE(e->UsingNitro());
    EXPECT_EQ(std::count(burning.begin(), burning.end(), false), 1);
    EXPECT_EQ(burning.back(), false);

    // Refill: a reward sets the level (clamped to 100), and the crossing is raised.
    available.clear();
    e->SetNitroLevel(250.0f);
    EXPECT_FLOAT_EQ(e->GetNitroLevel(), 100.0f);
    e->Simulate(kDt, w, false);
    EXPECT_FALSE(available.empty());
    EXPECT_TRUE(available.front());
}

TEST_F(EngineSim, NitroLevelNotices) {
    std::vector<bool> available;
    e->OnNitroAvailableEvent.Subscribe([&](bool a) { available.push_back(a); });
    e->SetNitroLevel(0.0f);
    e->SetNitroLevel(0.0f);
    EXPECT_EQ(available, (std::vector<bool>{false, false}));
    available.clear();
    e->SetNitroLevel(20.0f);  // from 0: available
    EXPECT_EQ(available, std::vector<bool>{true});
    available.clear();
    e->SetNitroLevel(50.0f);
    EXPECT_TRUE(available.empty());
    e->SetNitroLevel(NAN);  // ignored: a NaN level would stick
    EXPECT_FLOAT_EQ(e->GetNitroLevel(), 50.0f);
    // With the level at 0 a nitro request does not burn.
    e->SetNitroLevel(0.0f);
    e->UseNitro(true);
    EXPECT_FALSE(e->UsingNitro());
}

TEST_F(EngineSim, GarageFiguresAndTheEngineUpgrade) {
    // Power index: largest curve[i] × i over i ≥ 1: 180 × 6 = 1080 at 6000 rpm.
    EXPECT_EQ(e->GetMaxStandartPowerRPMIndex(), 6);
    EXPECT_FLOAT_EQ(e->GetStandartPower(), Mathf::RoundHalfEven(180.0f * 6.0f * 1000.0f / 7120.4785f));
    EXPECT_FLOAT_EQ(e->GetStandartPower(), 152.0f);
    EXPECT_FLOAT_EQ(e->GetStandartTorque(), 200.0f);  // the coefficient is left out
    e->ApplyAdditionalPower(20.0f);
    EXPECT_FLOAT_EQ(e->AdditionalTorque, 20.0f * 7120.4785f / (6.0f * 1000.0f));
    EXPECT_FLOAT_EQ(e->GetPower(), 172.0f);
    EXPECT_FLOAT_EQ(e->GetTorque(), 200.0f + e->AdditionalTorque);
    // The upgrade torque adds exactly the upgrade's power at the peak (before the coefficient).
    EXPECT_NEAR(6000.0f * e->AdditionalTorque / 7120.4785f, 20.0f, 1e-3f);

    // Ties keep the first point; a curve without a peak adds nothing instead of dividing by 0.
    e->EngineTorqueCurve = {50.0f, 100.0f, 50.0f};
    e->ApplyAdditionalPower(10.0f);
    EXPECT_EQ(e->GetMaxStandartPowerRPMIndex(), 1);
    e->EngineTorqueCurve = {50.0f};
    e->ApplyAdditionalPower(10.0f);
    EXPECT_EQ(e->GetMaxStandartPowerRPMIndex(), 0);
    EXPECT_EQ(e->AdditionalTorque, 0.0f);
    EXPECT_TRUE(std::isfinite(e->GetTorque()));
}

TEST_F(EngineSim, HeelAndToeForcesTheMotorInputOnlyAndReleasesOnRealTime) {
    e->SetGear(2, false, true);
    fx.StepSeconds(0.3);
    e->mInputThrottle = 0.6f;
    const float w = WheelFor(3000.0f, 2);
    for (int i = 0; i < 60; ++i) e->Simulate(kDt, w, false);
    EXPECT_FLOAT_EQ(e->GetMotorInput(), 0.6f);
    e->SetGear(3, false, true);  // upshift: motor input forced to 0 for max(0.2, 0.1) s
    e->Simulate(kDt, w, false);
    EXPECT_EQ(e->GetMotorInput(), 0.0f);
    EXPECT_TRUE(e->forceMotorInputToZero);
    fx.StepSeconds(0.25);
    EXPECT_FALSE(e->forceMotorInputToZero);
    e->Simulate(kDt, w, false);
    EXPECT_FLOAT_EQ(e->GetMotorInput(), 0.6f);
    e->SetGear(2, false, true);  // downshift: forced to 1 for 0.25 s
    e->Simulate(kDt, w, false);
    EXPECT_EQ(e->GetMotorInput(), 1.0f);
    fx.StepSeconds(0.3);
    EXPECT_FALSE(e->forceMotorInputToOne);
}

TEST_F(EngineSim, AZeroStepGivesNoNotANumber) {
    e->SetGear(2, false, true);
    e->mInputThrottle = 1.0f;
    e->Simulate(kDt, WheelFor(3000.0f, 2), false);
    const float torque = e->Simulate(0.0f, WheelFor(3100.0f, 2), false);
    EXPECT_TRUE(std::isfinite(torque));
    EXPECT_TRUE(std::isfinite(e->RPM()));
}

}  // namespace
}  // namespace vd

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/PreferenceStore.h"
#include "profile/PlayerData.h"
#include "tests/profile/ProfileFixture.h"

namespace vd {
namespace {

// The engine's gear click and the three nitro sounds on stand-in clips.
class EngineSounds : public ::testing::Test {
protected:
    engine::testkit::EngineFixture fx{0.02, 1.0f};
    EngineSimulator* e = nullptr;
    engine::AudioSource *click = nullptr, *start = nullptr, *loop = nullptr, *end = nullptr;

    void Build(float soundLevel) {
        testing::StartOnEmptyStore();
        PlayerData::Instance().SetSoundLevel(soundLevel);
        fx.LoadScene(2, [](engine::Scene) {});
        auto* go = engine::GameObject::Create("Car");
        go->SetActive(false);
        auto source = [&](const char* name, float length, bool looping) {
            auto* s = engine::GameObject::Create(name, go->transform())->AddComponent<engine::AudioSource>();
            s->SetClip(engine::AudioClip::Create(name, length));
            s->playOnAwake = false;
            s->loop = looping;
            return s;
        };
        click = source("GearChange", 0.25f, false);
        start = source("NitrousStart", 0.6f, false);
        loop = source("NitrousMiddle", 2.0f, true);
        end = source("NitrousEnd", 0.8f, false);
        e = go->AddComponent<EngineSimulator>();
        e->GearRatio = {-3.0f, 0.0f, 3.5f, 2.2f};
        e->EngineTorqueCurve = {100, 150, 180, 180};
        e->GearChangeSound = click;
        e->NitrousStartSound = start;
        e->NitrousMiddleSound = loop;
        e->NitrousEndSound = end;
        e->NitrousMiddleSoundVolume = 0.8f;
        go->SetActive(true);
    }
};

TEST_F(EngineSounds, GearChangeClicksOnAudibleShiftsOnly) {
    Build(0.5f);
    e->SetGear(2, false, true);
    EXPECT_FALSE(click->isPlaying());
    e->SetGear(3, false, false);
    EXPECT_TRUE(click->isPlaying());
    EXPECT_FLOAT_EQ(click->volume(), 0.5f);
}

TEST_F(EngineSounds, NitroStartsThenLoopsThenEnds) {
    Build(1.0f);
    e->UseNitro(true);
    EXPECT_TRUE(start->isPlaying());
    EXPECT_FALSE(loop->isPlaying());
    // Held: once the start sound has played 0.2 s the loop joins, its volume moving toward
    // 0.8 and its pitch toward 1.3 by at most the frame time (and a sixteenth of it).
    for (int i = 0; i < 15; ++i) {
        fx.Step();
        e->UseNitro(true);
    }
    ASSERT_TRUE(loop->isPlaying());
    EXPECT_LT(loop->volume(), 1.0f);
    EXPECT_GE(loop->volume(), 0.8f);
    EXPECT_GT(loop->pitch(), 1.0f);
    EXPECT_LE(loop->pitch(), 1.3f);
    e->UseNitro(false);
    EXPECT_FALSE(start->isPlaying());
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_FLOAT_EQ(loop->pitch(), 1.0f);
    EXPECT_TRUE(end->isPlaying());
}

TEST_F(EngineSounds, ALowSoundLevelDropsTheSounds) {
    Build(0.04f);
    EXPECT_FALSE(e->GearChangeSound);
    EXPECT_FALSE(e->NitrousStartSound);
    e->SetGear(2, false, false);
    e->UseNitro(true);
    EXPECT_FALSE(click->isPlaying());
    EXPECT_FALSE(start->isPlaying());
}

}  // namespace
}  // namespace vd
