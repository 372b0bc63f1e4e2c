/*
 * Checks how TimeOfDayManager picks a lighting preset, applies it to the scene, fades it in
 * tunnels and chooses road reflections, and how LightSwitcher zones switch the lamps of traffic. A
 * test sets the time of day first and then builds a manager or a car, because both are set up from
 * the race as it stands at that moment. Manager() fills six presets with colours computed from
 * their index, so a test can read the preset in use back from the render settings. The variant
 * within a time of day is drawn at random, so expectations are worked out from GetIndex(). A log
 * sink collects lines for the tests that count messages.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "tests/world/traffic/TrafficRig.h"
#include "world/environment/LightSwitcher.h"
#include "world/environment/TimeOfDayManager.h"
#include "world/road/RoadCubeMapInfo.h"
#include "world/traffic/AIVehicle.h"

namespace vd::testing {
namespace {

using ETime = GameScenario::ETimeOfDayType;

class TimeOfDayTest : public TrafficTest {
protected:
    void SetUp() override {
        TrafficTest::SetUp();
        mSink = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) {
            mLines.emplace_back(line);
        });
    }
    // The sink captures this fixture, so it has to go before the fixture does.
    void TearDown() override { engine::Log::RemoveSink(mSink); }

    void SetTime(ETime time) {
        ASSERT_TRUE(GameScenario::Instance().SetTimeOfDayType(time));
        UseRace();
    }

    // Preset p has ambient grey p/10, sun intensity 1 - p/10.
    TimeOfDayManager* Manager() {
        // Built inactive, so the race, the sun and the arrays are in place when the manager wakes.
        auto* go = engine::GameObject::Create("TimeOfDay");
        go->SetActive(false);
        auto* sunObject = engine::GameObject::Create("Sun");
        sun = sunObject->AddComponent<engine::Light>();
        sun->type = engine::LightType::Directional;
        auto* m = go->AddComponent<TimeOfDayManager>();
        m->SetRace(GameScenario::Instance().Context());
        m->Sun = sun;
        for (int p = 0; p < 6; ++p) {
            // Distinct steps let a test tell presets apart by value: an ambient of 0.4 with a sun
            // of 0.6 can only be preset 4.
            const float g = static_cast<float>(p) / 10.0f;
            m->AmbientColor.emplace_back(g, g, g, 1.0f);
            m->FogColor.emplace_back(g, 0.0f, 0.0f, 1.0f);
            m->DirectionalLightColor.emplace_back(1.0f, g, g, 1.0f);
            m->DirectionalLightIntensity.push_back(1.0f - g);
            m->SkyBox.push_back(engine::Material::Create("Skybox/Cubemap"));
        }
        windows = engine::Material::Create("Diffuse Fast");
        signs = engine::Material::Create("Diffuse Fast");
        m->DayNightChangeShaders = {windows, signs};
        m->NightLumTextures = {std::make_shared<engine::Texture2D>(2, 2)};  // shorter: signs get none
        paint = engine::Material::Create("Diffuse Fast");
        m->Materials = {paint};
        // The outer index is the material, the inner one the preset.
        m->MaterialColors = {{}};
        for (int p = 0; p < 6; ++p)
            m->MaterialColors[0].emplace_back(0.0f, 0.0f, static_cast<float>(p) / 10.0f, 1.0f);
        go->SetActive(true);
        // The manager has lit the scene once this frame is done, so callers may read GetIndex()
        // and the render settings straight away.
        fx.Step();
        return m;
    }
    int Lines(const std::string& start) const {
        int n = 0;
        // rfind from position 0 matches at the start of the line alone, so this counts prefixes,
        // not occurrences further in.
        for (const auto& l : mLines) n += l.rfind(start, 0) == 0;
        return n;
    }
    // Manager() makes its ambient colours grey, so one channel stands for all three.
    static float Ambient() { return engine::RenderSettings::ambientSkyColor().r; }

    engine::Light* sun = nullptr;
    engine::MaterialPtr windows, signs, paint;
    std::vector<std::string> mLines;
    int mSink = 0;
};

TEST_F(TimeOfDayTest, PresetPickWithItsVariantPerTimeOfDay) {
    // Each time of day owns a pair of presets, (time - 1) * 2 plus the variant: time 2 with its
    // variant gives 2 + 1 = 3.
    EXPECT_EQ(TimeOfDayManager::PresetIndex(1, false), 0);
    EXPECT_EQ(TimeOfDayManager::PresetIndex(2, true), 3);
    EXPECT_EQ(TimeOfDayManager::PresetIndex(3, false), 4);
    // A time outside 1 to 3 counts as time 1, and the variant still applies, hence 1 and not 0.
    for (int bad : {0, 4, -7}) EXPECT_EQ(TimeOfDayManager::PresetIndex(bad, true), 1) << bad;

    SetTime(ETime::eEVENING);
    TimeOfDayManager* m = Manager();
    std::set<int> seen;
    // Each seed makes SetLightings draw again. Over 40 seeds both evening presets must turn up,
    // and no other.
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        m->SetLightings();
        seen.insert(m->GetIndex());
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3}));
}

TEST_F(TimeOfDayTest, EveningLightsTheSceneAndSwapsToTheNightShader) {
    SetTime(ETime::eEVENING);
    TimeOfDayManager* m = Manager();
    const int i = m->GetIndex();
    ASSERT_TRUE(i == 2 || i == 3);
    EXPECT_NEAR(Ambient(), i / 10.0f, 1e-6f);
    EXPECT_NEAR(engine::RenderSettings::fogColor().r, i / 10.0f, 1e-6f);
    EXPECT_EQ(engine::RenderSettings::skybox(), m->SkyBox[i]);
    EXPECT_NEAR(sun->intensity, 1.0f - i / 10.0f, 1e-6f);
    // Green is checked because the preset sun colours all have a red of 1.
    EXPECT_NEAR(sun->color.g, i / 10.0f, 1e-6f);
    EXPECT_EQ(windows->shader().name(), TimeOfDayManager::kNightShader);
    EXPECT_EQ(windows->GetFloat("_Emission"), 1.0f);
    EXPECT_NE(windows->GetTexture("_Illum"), nullptr);
    EXPECT_EQ(signs->shader().name(), TimeOfDayManager::kNightShader);
    EXPECT_EQ(signs->GetTexture("_Illum"), nullptr);  // no texture of its index
    // Two materials change shader, yet one line is expected for the whole swap.
    EXPECT_EQ(Lines("SHADER "), 1);
    EXPECT_NEAR(paint->color().b, i / 10.0f, 1e-6f);
    // The normalized index is the place within the pair: preset 2 gives 0, preset 3 gives 1.
    EXPECT_EQ(m->GetNormalizedIndex(), i % 2);
}

TEST_F(TimeOfDayTest, ShortArraysAreSkippedWithOneLogLine) {
    SetTime(ETime::eMIDNIGHT);
    auto* go = engine::GameObject::Create("TimeOfDay");
    go->SetActive(false);
    auto* m = go->AddComponent<TimeOfDayManager>();
    m->AmbientColor = {engine::Color::white()};
    m->Materials = {engine::Material::Create("Diffuse Fast"), engine::Material::Create("Diffuse Fast")};
    // One row for two materials, and one colour in that row, so the array is short in both
    // directions.
    m->MaterialColors = {{engine::Color::red()}};
    go->SetActive(true);
    fx.Step();
    // Waking has already run one lighting pass; this second one over the same short arrays must
    // not log the lines again.
    m->SetLightings();
    EXPECT_EQ(Lines("TimeOfDayManager: AmbientColor"), 1);
    EXPECT_EQ(Lines("TimeOfDayManager: MaterialColors"), 1);
    EXPECT_EQ(Lines("TimeOfDayManager: Color0"), 1);
}

TEST_F(TimeOfDayTest, TunnelFadeShapeAndTheIgnoredLeaveRequest) {
    SetTime(ETime::eMORNING);
    TimeOfDayManager* m = Manager();
    const int i = m->GetIndex();
    const float start = Ambient();
    m->SetTunnel(true, false);
    std::vector<float> trace;
    for (int f = 0; f < 170; ++f) {
        // If this request were taken, the ambient would turn back and break the rising trace, and
        // InTunnel() would be false at the end.
        if (f == 50) m->SetTunnel(false, false);  // during the fade: ignored
        fx.Step();
        trace.push_back(Ambient());
    }
    // Monotonic toward the first midnight preset, slow at the start, done by 3.2 s.
    for (std::size_t f = 1; f < trace.size(); ++f) EXPECT_GE(trace[f] + 1e-6f, trace[f - 1]) << f;
    EXPECT_LT(trace[10] - start, 0.05f);
    EXPECT_GT(trace[100], 0.39f);
    EXPECT_TRUE(m->InTunnel());
    // Preset 4, the first midnight one, has an ambient of 0.4 and a sun of 1 - 0.4 = 0.6.
    EXPECT_FLOAT_EQ(Ambient(), 0.4f);
    EXPECT_FLOAT_EQ(sun->intensity, 0.6f);

    // The same request that was ignored during the fade is accepted now that the fade is over.
    m->SetTunnel(false, false);
    fx.StepSeconds(3.4);
    EXPECT_FALSE(m->InTunnel());
    // Leaving restores the preset picked at the start and does not draw a new variant.
    EXPECT_NEAR(Ambient(), i / 10.0f, 1e-6f);
}

TEST_F(TimeOfDayTest, ASecondEnterRequestRestartsTheFade) {
    SetTime(ETime::eEVENING);
    TimeOfDayManager* m = Manager();
    m->SetTunnel(true, true);
    fx.StepSeconds(2.0);
    EXPECT_GT(m->LerpValue(), 0.6f);
    m->SetTunnel(true, true);
    EXPECT_LT(m->LerpValue(), 0.01f);
    // 4.0 s after the first request a fade that had not restarted would be over; counted from the
    // second request it is still under way.
    fx.StepSeconds(2.0);
    EXPECT_FALSE(m->InTunnel());
    // 3.4 s after the restart the fade has ended.
    fx.StepSeconds(1.4);
    EXPECT_TRUE(m->InTunnel());
}

TEST_F(TimeOfDayTest, AtMidnightTunnelZonesChangeNothing) {
    SetTime(ETime::eMIDNIGHT);
    TimeOfDayManager* m = Manager();
    const float ambient = Ambient();
    auto* zone = engine::GameObject::Create("Zone")->AddComponent<LightSwitcher>();
    zone->SetTimeOfDay(3);  // as the road lays it in a midnight race
    zone->switchOn = true;
    zone->envLightReduce = true;
    AIVehicle* car = MakeCar("Car", 1.67f, 20.0f);
    // The lamp state is recorded, not assumed, since the test is about it staying as it was.
    const bool lamps = car->LampState();
    // The trigger is called by hand with the car's own box, so no physics contact has to be
    // staged.
    zone->OnTriggerEnter(car->ColliderTransform->gameObject()->GetComponent<engine::BoxCollider>());
    m->SetTunnel(true, false);
    // 3.4 s is enough for a full fade at other times of day, so an unchanged ambient means that
    // none began.
    fx.StepSeconds(3.4);
    EXPECT_FALSE(m->InTunnel());
    EXPECT_EQ(Ambient(), ambient);
    EXPECT_EQ(car->LampState(), lamps);
}

TEST_F(TimeOfDayTest, MorningZonesSwitchTrafficLampsEveningZonesLeaveThem) {
    SetTime(ETime::eMORNING);
    AIVehicle* car = MakeCar("Car", 1.67f, 20.0f);
    auto* box = car->ColliderTransform->gameObject()->GetComponent<engine::BoxCollider>();
    auto* on = engine::GameObject::Create("On")->AddComponent<LightSwitcher>();
    on->switchOn = true;
    // switchOn keeps its default here, which makes this the zone that turns lamps off in the
    // morning.
    auto* off = engine::GameObject::Create("Off")->AddComponent<LightSwitcher>();
    EXPECT_FALSE(car->LampState());
    on->OnTriggerEnter(box);
    EXPECT_TRUE(car->LampState());
    off->OnTriggerEnter(box);
    EXPECT_FALSE(car->LampState());

    SetTime(ETime::eEVENING);
    off->SetTimeOfDay(2);  // the same zone, laid for an evening race
    // A new car is needed, because the morning car was made for the earlier race.
    AIVehicle* evening = MakeCar("Evening", 4.94f, 40.0f);
    auto* eveningBox = evening->ColliderTransform->gameObject()->GetComponent<engine::BoxCollider>();
    EXPECT_TRUE(evening->LampState());
    off->OnTriggerEnter(eveningBox);
    EXPECT_TRUE(evening->LampState());
}

// The car looks its reflections up through the time of day: a roadside collider's map, picked
// by the lighting preset in use (the second morning variant takes Cube2), and nothing for a
// collider that is no stretch of road.
TEST_F(TimeOfDayTest, RoadReflectionsFollowThePresetInUse) {
    SetTime(ETime::eMORNING);
    TimeOfDayManager* m = Manager();
    auto* wall = engine::GameObject::Create("Wall");
    wall->SetActive(false);
    auto* box = wall->AddComponent<engine::BoxCollider>();
    auto* info = wall->AddComponent<RoadCubeMapInfo>();
    // Two separate cubemaps, so comparing pointers shows which one was picked.
    info->Cube = std::make_shared<engine::Cubemap>(1);
    info->Cube2 = std::make_shared<engine::Cubemap>(1);
    info->RotationSpeedConstant = 0.7f;
    wall->SetActive(true);
    // Morning owns presets 0 and 1; the choice between the cubes below rests on that pair.
    ASSERT_LT(m->GetIndex(), 2);
    RoadReflection found;
    ASSERT_TRUE(m->Find(box, found));
    EXPECT_EQ(found.info, engine::Ref<engine::Behaviour>(info));
    EXPECT_EQ(found.cube, m->GetNormalizedIndex() == 1 ? info->Cube2 : info->Cube);
    EXPECT_FLOAT_EQ(found.rotationSpeedConstant, 0.7f);
    // A bare box without a RoadCubeMapInfo must yield no reflection, and neither must a null
    // collider.
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::BoxCollider>();
    EXPECT_FALSE(m->Find(other, found));
    EXPECT_FALSE(m->Find(nullptr, found));
}

}  // namespace
}  // namespace vd::testing
