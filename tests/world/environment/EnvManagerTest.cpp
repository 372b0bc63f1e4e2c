#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "tests/world/WorldFixture.h"
#include "world/environment/EnvManager.h"
#include "world/environment/LensFlareAdjustment.h"
#include "world/traffic/AIVehicleBackLights.h"

namespace vd::testing {
namespace {

class EnvManagerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LensFlareAdjustList::Clear();
        mSink = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) {
            mLines.emplace_back(line);
        });
        auto* cam = engine::GameObject::Create("Camera");
        cam->SetTag(engine::Camera::kMainCameraTag);
        camera = cam->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        engine::Log::RemoveSink(mSink);
        LensFlareAdjustList::Clear();
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : mLines) n += l == line;
        return n;
    }

    // A lamp set with four back flares (brightness 1) and two head flares (0.5), on an object
    // without a car: it counts as far.
    AIVehicleBackLights* Lamps(float z) {
        auto* go = engine::GameObject::Create("Lamps");
        go->SetActive(false);
        go->transform()->SetPosition({0.0f, 0.0f, z});
        auto* lamps = go->AddComponent<AIVehicleBackLights>();
        lamps->SetHeadlightsNeeded(Race().HeadlightsNeeded());
        for (int i = 0; i < 4; ++i) lamps->BackLights.push_back(Flare(go, 1.0f));
        for (int i = 0; i < 2; ++i) lamps->HeadLamps.push_back(Flare(go, 0.5f));
        for (int i = 0; i < 2; ++i) lamps->LeftSignals.push_back(Flare(go, 1.0f));
        go->SetActive(true);
        return lamps;
    }
    static engine::LensFlare* Flare(engine::GameObject* parent, float brightness) {
        auto* go = engine::GameObject::Create("Flare");
        go->transform()->SetParent(parent->transform(), false);
        auto* flare = go->AddComponent<engine::LensFlare>();
        flare->brightness = brightness;
        return flare;
    }

    engine::Camera* camera = nullptr;
    std::vector<std::string> mLines;
    int mSink = 0;
};

TEST_F(EnvManagerTest, TrafficDistanceFactorTable) {
    const engine::Vector3 cam{0.0f, 0.0f, 0.0f};
    struct Case {
        engine::Vector3 lamp;
        float factor;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.3f}, 3.549f},   // clamped to 0.8 m
        {{0.0f, 0.0f, 0.8f}, 3.549f},
        {{3.0f, 0.0f, 4.0f}, 1.017f},   // full distance below 50 m
        {{0.0f, 0.0f, 13.0f}, 0.404f},  // the two branches meet
        {{0.0f, 0.0f, 50.0f}, 0.142f},
        {{40.0f, 0.0f, 50.0f}, 0.142f},  // from 50 m along z only z counts
        {{0.0f, 0.0f, 5000.0f}, 3.0f / std::pow(1000.0f, 0.78f)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AIVehicleBackLights::DistanceFactor(c.lamp, cam), c.factor, 0.0006f)
            << c.lamp.x << " " << c.lamp.z;
}

TEST_F(EnvManagerTest, DuplicateRegistrationKeepsOneAndDestroyedAdjustersAreSkipped) {
    AIVehicleBackLights* lamps = Lamps(20.0f);
    EXPECT_EQ(LensFlareAdjustList::Count(), 1);
    EnvManager::Add(engine::Ref<ILensFlareAdjust>(lamps));
    EXPECT_EQ(LensFlareAdjustList::Count(), 1);
    EXPECT_EQ(Count("aha"), 1);
    engine::Destroy(lamps->gameObject());
    fx.Step(2);  // the pass runs after each frame and must skip the dead lamp
    EXPECT_EQ(LensFlareAdjustList::Count(), 0);
}

TEST_F(EnvManagerTest, FarLampsShowTwoFlaresBrighterAndBrakingDoublesThem) {
    ASSERT_TRUE(GameScenario::Instance().SetTimeOfDayType(GameScenario::ETimeOfDayType::eEVENING));
    AIVehicleBackLights* lamps = Lamps(50.0f);
    fx.Step();
    const float k = AIVehicleBackLights::DistanceFactor({0, 0, 50}, {0, 0, 0});
    EXPECT_TRUE(lamps->BackLights[0]->enabled());
    EXPECT_TRUE(lamps->BackLights[1]->enabled());
    EXPECT_FALSE(lamps->BackLights[2]->enabled());
    EXPECT_NEAR(lamps->BackLights[0]->brightness, 1.4f * k, 1e-5f);
    EXPECT_NEAR(lamps->HeadLamps[1]->brightness, 1.4f * 0.5f * k, 1e-5f);
    lamps->SetBrakeLights(true);
    fx.Step();
    EXPECT_NEAR(lamps->BackLights[0]->brightness, 2.0f * 1.4f * k, 1e-5f);
    // Indicators: base 0.2 times the factor while lit, dark and disabled otherwise.
    lamps->SetFlashor(true);
    fx.Step();
    EXPECT_TRUE(lamps->LeftSignals[0]->enabled());
    EXPECT_NEAR(lamps->LeftSignals[0]->brightness, 0.2f * k, 1e-5f);
    fx.StepSeconds(0.7);
    EXPECT_FALSE(lamps->LeftSignals[0]->enabled());
    EXPECT_EQ(lamps->LeftSignals[0]->brightness, 0.0f);
}

TEST_F(EnvManagerTest, MorningLampsStayDarkButBrakeLampsShow) {
    ASSERT_TRUE(GameScenario::Instance().SetTimeOfDayType(GameScenario::ETimeOfDayType::eMORNING));
    AIVehicleBackLights* lamps = Lamps(20.0f);
    fx.Step();
    EXPECT_FALSE(lamps->LampState());
    for (auto& flare : lamps->BackLights) EXPECT_FALSE(flare->enabled());
    for (auto& flare : lamps->HeadLamps) EXPECT_FALSE(flare->enabled());
    lamps->SetBrakeLights(true);
    fx.Step();
    EXPECT_TRUE(lamps->BackLights[0]->enabled());
    EXPECT_FALSE(lamps->HeadLamps[0]->enabled());
}

TEST_F(EnvManagerTest, HazardLightsBothLampsInEachLitHalf) {
    AIVehicleBackLights* lamps = Lamps(20.0f);
    lamps->SetFlashor(true);
    fx.StepSeconds(0.3);  // the middle of the first lit half
    // An indicator switched on during the hazard does not restart the cycle.
    lamps->SetLeftSignal(true);
    for (int half = 0; half < 4; ++half) {
        const bool lit = half % 2 == 0;
        EXPECT_EQ(lamps->mLeftSignalLampState, lit) << half;
        EXPECT_EQ(lamps->mRightSignalLampState, lit) << half;
        fx.StepSeconds(0.6);
    }
}

// An indicator switched off and on again within a cycle starts one cycle afresh: the old
// cycle's pending halves do not darken the new lit half or run beside it.
TEST_F(EnvManagerTest, AnIndicatorSwitchedOffAndOnAgainRunsOneCycle) {
    AIVehicleBackLights* lamps = Lamps(20.0f);
    lamps->SetLeftSignal(true);
    fx.StepSeconds(0.3);
    lamps->SetLeftSignal(false);
    EXPECT_FALSE(lamps->mLeftSignalLampState);
    fx.StepSeconds(0.1);
    lamps->SetLeftSignal(true);  // the new cycle: lit 0.6 s, dark 0.6 s, from here
    struct Sample {
        double after;
        bool lit;
    };
    double at = 0.0;
    for (const Sample s : {Sample{0.1, true}, {0.5, true}, {0.7, false}, {1.1, false},
                           {1.3, true}, {1.7, true}, {1.9, false}, {2.3, false}, {2.5, true}}) {
        fx.StepSeconds(s.after - at);
        at = s.after;
        EXPECT_EQ(lamps->mLeftSignalLampState, s.lit) << s.after << " s after the restart";
    }
}

TEST_F(EnvManagerTest, SoundLevelFadeEndsExactlyAndIsReplacedByASecondCall) {
    EnvManager* env = EnvManager::Instance();
    EXPECT_EQ(env->GetSmoothSoundLevel(), 0.0f);
    // A race fades from inside its running frames; the loop's first step, made at the call,
    // counts the frame it is made in.
    fx.StepSeconds(0.1);
    env->SetSoundLevelSmoothly(1.0f, 0.5f);
    fx.StepSeconds(0.4);
    // Critically damped: 1 - (1 + 4t)e^(-4t) for a smoothing time of 0.5 s, at the 21 steps
    // (0.42 s) made by now.
    EXPECT_NEAR(env->GetSmoothSoundLevel(), 0.5f, 0.01f);
    // The 0.7 s loop finds its time spent on the frame at 0.7 s and lands exactly on the next.
    fx.StepSeconds(0.3);
    EXPECT_LT(env->GetSmoothSoundLevel(), 1.0f);
    fx.Step();
    EXPECT_EQ(env->GetSmoothSoundLevel(), 1.0f);

    env->SetSoundLevelSmoothly(0.0f, 0.5f);
    fx.StepSeconds(0.2);
    env->SetSoundLevelSmoothly(0.5f, 0.5f);  // replaces the fade to 0
    fx.StepSeconds(0.72);
    EXPECT_EQ(env->GetSmoothSoundLevel(), 0.5f);
}

TEST_F(EnvManagerTest, SceneryFlareFactor) {
    struct Case {
        float distance, factor;
    };
    const Case cases[] = {{1.0f, 1.155f}, {3.0f, 1.155f}, {100.0f, 0.2f}, {4000.0f, 0.0632f}};
    for (const Case& c : cases) {
        auto* go = engine::GameObject::Create("Sun");
        go->transform()->SetPosition({0.0f, 0.0f, c.distance});
        auto* flare = go->AddComponent<engine::LensFlare>();
        auto* adjust = go->AddComponent<LensFlareAdjustment>();
        adjust->mInitialBrightness = 2.0f;
        fx.Step(2);  // registered at its first frame, adjusted after the next
        EXPECT_NEAR(adjust->mDistanceMultiplier, c.factor, 0.0005f) << c.distance;
        EXPECT_NEAR(flare->brightness, 2.0f * c.factor, 0.001f) << c.distance;
    }
}

}  // namespace
}  // namespace vd::testing
