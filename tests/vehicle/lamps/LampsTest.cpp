/*
 * Checks the car's lamps, lens flares, part views and reflections by building small scenes and
 * reading back materials, lights and active flags. Build wires a car to
 * PlayerVehicleLightController, and the state table drives it through sequences of switches. Flare
 * adjusters meet in LensFlareAdjustList, which is shared by the whole process and therefore
 * cleared before each test. The remaining tests make their own cars: they pick views, change the
 * camera mode or hand over a race, then step a frame where the component reacts in its update.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Cubemap.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "tests/profile/ProfileFixture.h"
#include "profile/RaceContext.h"
#include "vehicle/looks/IRoadReflections.h"
#include "vehicle/IVehicleInterface.h"
#include "vehicle/lamps/LensFlareAdjustList.h"
#include "vehicle/lamps/LensFlareControl.h"
#include "vehicle/lamps/PlayerVehicleLightController.h"
#include "vehicle/looks/PlayerVehiclePartEnabler.h"
#include "vehicle/looks/PlayerVehicleShaderAdjustment.h"
#include "vehicle/looks/SideParticleEnableDisable.h"

namespace vd {
namespace {

using Lights = PlayerVehicleLightController;

class Lamps : public ::testing::Test {
protected:
    // Runs at the game's own time scale, so simulated and real seconds need not be equal here.
    engine::testkit::EngineFixture fx{1.0 / 60.0, Config::Game::TimeScale};
    Lights* lamps = nullptr;
    engine::Light* head = nullptr;
    engine::MeshRenderer* back = nullptr;
    engine::MeshRenderer* front = nullptr;
    engine::Transform* shortPlane = nullptr;
    engine::Transform* longPlane = nullptr;

    void SetUp() override {
        testing::StartOnEmptyStore();
        // The list is static and outlives a test; entries left by an earlier one would spoil the
        // counts.
        LensFlareAdjustList::Clear();
    }

    // Loads the scene with the given index and puts a fresh car in it; index 2 serves as a race
    // and 8 as the garage. A second call points the members at the new car, so pointers taken from
    // the old one must not be used afterwards.
    void Build(int buildIndex) {
        fx.LoadScene(buildIndex, [](engine::Scene) {});
        auto* car = engine::GameObject::Create("Car");
        // The controller must find its light, renderers and planes when it wakes, so the car is
        // activated only after they are set.
        car->SetActive(false);
        auto node = [car](const char* name) { return engine::GameObject::Create(name, car->transform()); };
        head = node("HeadLight")->AddComponent<engine::Light>();
        head->type = engine::LightType::Spot;
        back = node("BackLamps")->AddComponent<engine::MeshRenderer>();
        back->SetSharedMaterial(engine::Material::Create("Lamp"));
        front = node("FrontLamps")->AddComponent<engine::MeshRenderer>();
        front->SetSharedMaterial(engine::Material::Create("Lamp"));
        shortPlane = node("ShortPlane")->transform();
        longPlane = node("LongPlane")->transform();
        lamps = car->AddComponent<Lights>();
        lamps->HeadLightSource = head;
        lamps->BackLightsRenderer = back;
        lamps->FrontLightsRenderer = front;
        lamps->HeadLightPlaneShort = shortPlane;
        lamps->HeadLightPlaneLong = longPlane;
        car->SetActive(true);
    }
    // Reads the controller's own material and not the shared one the renderer was given at first.
    float Back() const { return lamps->BackLightsMaterial->GetFloat(Lights::kIntensity); }
    float Front() const { return lamps->FrontLightsMaterial->GetFloat(Lights::kIntensity); }
};

// Runs each sequence of switches from the dark state and compares the whole outcome, so a switch
// that disturbs a lamp it should leave alone shows up too.
TEST_F(Lamps, StateTable) {
    Build(2);
    enum Op { LightsOn, LightsOff, BrakeOn, BrakeOff, FlashOn, FlashOff, ParkOn, ParkOff };
    struct Row {
        const char* name;
        std::vector<Op> ops;
        float back, front;
        bool headlight;
        float range;  // of the lit headlight
        bool shortPlane, longPlane;
    };
    // The back lamps show the strongest demand: 1.5 for the brake, else 1.1 for lights or park
    // lamps, else 0. Traced through lights, brake, lights off, brake off, they go 1.1, 1.5, 1.5,
    // 0. The front lamps ignore the brake and use 0.4 for lights, flash and park lamps alike. Park
    // lamps leave the headlight off.
    const std::vector<Row> rows = {
        {"dark", {}, 0.0f, 0.0f, false, 0, false, false},
        {"lights", {LightsOn}, 1.1f, 0.4f, true, 50, true, false},
        {"lights then off", {LightsOn, LightsOff}, 0.0f, 0.0f, false, 0, false, false},
        {"brake", {BrakeOn}, 1.5f, 0.0f, false, 0, false, false},
        {"brake, lights on: back stays at brake", {BrakeOn, LightsOn}, 1.5f, 0.4f, true, 50, true, false},
        {"brake, lights, brake off", {BrakeOn, LightsOn, BrakeOff}, 1.1f, 0.4f, true, 50, true, false},
        {"lights, brake, lights off: brake holds", {LightsOn, BrakeOn, LightsOff}, 1.5f, 0.0f, false, 0, false, false},
        {"... then brake released", {LightsOn, BrakeOn, LightsOff, BrakeOff}, 0.0f, 0.0f, false, 0, false, false},
        {"flash in the dark: long beam", {FlashOn}, 0.0f, 0.4f, true, 90, true, true},
        {"flash off in the dark", {FlashOn, FlashOff}, 0.0f, 0.0f, false, 0, false, false},
        {"flash over lights, off: short", {LightsOn, FlashOn, FlashOff}, 1.1f, 0.4f, true, 50, true, false},
        {"lights while flashing: short", {FlashOn, LightsOn}, 1.1f, 0.4f, true, 50, true, true},
        {"park lamps", {ParkOn}, 1.1f, 0.4f, false, 0, false, false},
        {"park lamps off", {ParkOn, ParkOff}, 0.0f, 0.0f, false, 0, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        lamps->SetEnabled(false);
        lamps->SetEnabled(true);  // enabling starts all dark
        for (Op op : row.ops) {
            switch (op) {
                case LightsOn: lamps->SetLights(true); break;
                case LightsOff: lamps->SetLights(false); break;
                case BrakeOn: lamps->SetBrakeLights(true); break;
                case BrakeOff: lamps->SetBrakeLights(false); break;
                case FlashOn: lamps->SetSelector(true); break;
                case FlashOff: lamps->SetSelector(false); break;
                case ParkOn: lamps->SetParkLights(true); break;
                case ParkOff: lamps->SetParkLights(false); break;
            }
        }
        EXPECT_FLOAT_EQ(Back(), row.back);
        EXPECT_FLOAT_EQ(Front(), row.front);
        EXPECT_EQ(lamps->HeadlightOn(), row.headlight);
        // Dark rows carry a range of 0 merely to fill the column, so range and tilt are compared
        // only when the headlight is lit.
        if (row.headlight) {
            EXPECT_FLOAT_EQ(head->range, row.range);
            EXPECT_NEAR(head->transform()->localEulerAngles().x, 15.0f, 1e-3f);
        }
        EXPECT_EQ(shortPlane->gameObject()->activeSelf(), row.shortPlane);
        EXPECT_EQ(longPlane->gameObject()->activeSelf(), row.longPlane);
    }
    EXPECT_TRUE(lamps->AdjustmentEnabled());
}

TEST_F(Lamps, RacesLightCopiesAndTheGarageStartsWithParkLamps) {
    Build(2);
    EXPECT_NE(lamps->BackLightsMaterial, nullptr);
    // The material is read before the brake is pressed, so a value of 1.5 could not come from this
    // test's own switching.
    EXPECT_NE(back->sharedMaterial()->GetFloat(Lights::kIntensity), 1.5f);
    lamps->SetBrakeLights(true);
    // Lighting a private copy leaves other renderers that use the same source material unchanged,
    // but it works only if this renderer is switched over to the copy.
    EXPECT_EQ(back->sharedMaterial(), lamps->BackLightsMaterial) << "the renderer shows the copy";

    Build(8);
    // No switch was touched after building, so the park lamps come from the garage scene itself,
    // at 1.1 and without the headlight.
    EXPECT_TRUE(lamps->ParkLights());
    EXPECT_FLOAT_EQ(Back(), 1.1f);
    EXPECT_FALSE(lamps->HeadlightOn());
}

TEST_F(Lamps, FlareListIsWeakAndKeepsOneEntryPerLamp) {
    Build(2);
    // The test has registered nothing yet: the controller entered itself while the car was being
    // built.
    EXPECT_EQ(LensFlareAdjustList::Count(), 1);
    LensFlareAdjustList::Register(engine::Ref<ILensFlareAdjust>(lamps));
    EXPECT_EQ(LensFlareAdjustList::Count(), 1);
    engine::Destroy(lamps->gameObject());
    // Destruction is carried out by the frame step. The test never unregisters the lamp itself,
    // and still the pass must not reach it.
    fx.Step();
    int calls = 0;
    LensFlareAdjustList::ForEach([&](ILensFlareAdjust&) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(LensFlareAdjustList::Count(), 0);
}

// An adjuster that logs its calls and may change the list from inside the pass.
class ProbeAdjuster : public engine::Behaviour, public ILensFlareAdjust {
public:
    // Borrowed from the test and used without a null check, so it must be set before a pass calls
    // this adjuster.
    std::vector<std::string>* log = nullptr;
    // Optional action for the middle of a pass; empty means that the call is only logged.
    std::function<void()> during;
    bool AdjustmentEnabled() const override { return true; }
    void SetAdjustmentEnabled(bool) override {}
    void AdjustBrightness() override {
        log->push_back(gameObject()->name());
        // Emptied before it is run, so the action happens once and the second pass finds nothing
        // left to do.
        if (during) std::exchange(during, nullptr)();
    }
};

// The pass walks the list as it stands when it starts: an adjuster destroyed or removed by an
// earlier one is not called, one registered during the pass waits for the next.
TEST_F(Lamps, AFlarePassSeesTheListChangeUnderIt) {
    std::vector<std::string> log;
    auto probe = [&log](const char* name) {
        auto* p = engine::GameObject::Create(name)->AddComponent<ProbeAdjuster>();
        p->log = &log;
        return p;
    };
    ProbeAdjuster* a = probe("a");
    ProbeAdjuster* b = probe("b");
    ProbeAdjuster* c = probe("c");
    // Created with the others but not registered, so that it can join from inside the pass.
    ProbeAdjuster* late = probe("late");
    // The order matters: a has to come first, because its action changes what happens to b and c
    // later in the same pass.
    for (ProbeAdjuster* p : {a, b, c}) LensFlareAdjustList::Register(engine::Ref<ILensFlareAdjust>(p));
    a->during = [&] {
        engine::Destroy(b->gameObject());
        LensFlareAdjustList::Unregister(c);
        LensFlareAdjustList::Register(engine::Ref<ILensFlareAdjust>(late));
        LensFlareAdjustList::Register(engine::Ref<ILensFlareAdjust>(a));  // already listed
    };
    LensFlareAdjustList::ForEach([](ILensFlareAdjust& adjuster) { adjuster.AdjustBrightness(); });
    // The pass began with a, b and c. While a was being called, b was destroyed and c removed, so
    // both are skipped, and late is not reached yet.
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // These are a and late. Registering a for a second time added no entry.
    EXPECT_EQ(LensFlareAdjustList::Count(), 2);
    log.clear();
    LensFlareAdjustList::ForEach([](ILensFlareAdjust& adjuster) { adjuster.AdjustBrightness(); });
    EXPECT_EQ(log, (std::vector<std::string>{"a", "late"}));
}

TEST_F(Lamps, FlareBrightnessFollowsTheCameraDistance) {
    Build(2);
    auto* cam = engine::GameObject::Create("Camera");
    // The tag is what makes this the main camera. It is left at the origin, so the lamp's z is its
    // distance.
    cam->SetTag(engine::Camera::kMainCameraTag);
    cam->AddComponent<engine::Camera>();
    auto* lamp = engine::GameObject::Create("BrakeLamp");
    lamp->transform()->SetPosition({0.0f, 0.0f, 4.0f});
    auto* flare = lamp->AddComponent<engine::LensFlare>();
    auto* control = lamp->AddComponent<LensFlareControl>();
    fx.Step();
    EXPECT_NEAR(flare->brightness, 0.5f, 1e-5f);
    control->SetExtraFlare(true);
    EXPECT_NEAR(flare->brightness, 0.85f, 1e-5f);
    // Moving away changes nothing until the next 0.2 s update.
    lamp->transform()->SetPosition({0.0f, 0.0f, 16.0f});
    // Setting the extra flare works with the distance measured last, so it must not pick up the
    // new position early.
    control->SetExtraFlare(true);
    EXPECT_NEAR(flare->brightness, 0.85f, 1e-5f);
    fx.StepSeconds(0.25);
    EXPECT_NEAR(flare->brightness, 1.7f / 4.0f, 1e-5f);
}

TEST_F(Lamps, PartViews) {
    fx.LoadScene(2, [](engine::Scene) {});
    auto* car = engine::GameObject::Create("Car");
    auto part = [car](const char* name) { return engine::GameObject::Create(name, car->transform()); };
    engine::GameObject* cockpit = part("Cockpit");
    engine::GameObject* body = part("Body");
    engine::GameObject* hood = part("HoodOnly");
    engine::GameObject* shadow = part("Shadow");
    engine::GameObject* flag = part("Flag");
    auto* parts = car->AddComponent<PlayerVehiclePartEnabler>();
    // The shadow and the flag are left out, so they belong to no ordinary view and change only
    // through their own lists.
    parts->AllList = {cockpit, body, hood};
    parts->InterriorList = {cockpit};
    // The empty entry is deliberate: a list with a gap in it must still switch the rest of its
    // parts.
    parts->ExterriorList = {body, nullptr};
    parts->HoodList = {hood};
    parts->GarageDisableList = {shadow};
    parts->MultiplayerList = {flag};

    parts->SetInterriorEnabled();
    EXPECT_TRUE(cockpit->activeSelf());
    EXPECT_FALSE(body->activeSelf());
    parts->SetHoodEnabled();
    EXPECT_FALSE(cockpit->activeSelf());
    EXPECT_TRUE(hood->activeSelf());
    // Called straight after the hood view to show that it builds on the view before it: the hood
    // stays visible and the shadow goes.
    parts->SetGarageEnabled();
    EXPECT_FALSE(shadow->activeSelf());
    EXPECT_TRUE(hood->activeSelf()) << "the garage view hides only its own list";
    parts->SetExterriorEnabled();
    EXPECT_TRUE(body->activeSelf());
    parts->SetMultiplayerExterriorEnabled(false);
    EXPECT_FALSE(flag->activeSelf());
}

TEST_F(Lamps, SideEffectHiddenInTheInsideView) {
    fx.LoadScene(2, [](engine::Scene) {});
    auto* car = engine::GameObject::Create("Car");
    engine::GameObject* sparks = engine::GameObject::Create("Sparks", car->transform());
    car->AddComponent<SideParticleEnableDisable>()->EnableDisableObject = sparks->transform();
    // Mode 3 is the inside view and mode 1 an outside one. The component is not told of the
    // change, so a frame has to pass before the sparks follow.
    PlayerData::Instance().SetCameraMode(3);
    fx.Step();
    EXPECT_FALSE(sparks->activeSelf());
    PlayerData::Instance().SetCameraMode(1);
    fx.Step();
    EXPECT_TRUE(sparks->activeSelf());
}

// A car with its speed, for the reflection turn.
class Rolling : public engine::Behaviour, public IVehicleInterface {
public:
    // Only reported, never applied: this car stands still while its reflections turn as if it were
    // driving.
    float speed = 20.0f;
    float CurrentSpeedMs() const override { return speed; }
    void SetCurrentSpeedMs(float s) override { speed = s; }
    float Mass() const override { return 1000.0f; }
};

// The road's reflections as the race hands them to the car: one stretch with its own map.
class StretchReflections : public engine::Behaviour, public IRoadReflections {
public:
    // Compared by address, so a hit on another box counts as no stretch, whatever its size or
    // place.
    const engine::BoxCollider* box = nullptr;
    engine::Ref<engine::Behaviour> info;
    engine::CubemapPtr cube = std::make_shared<engine::Cubemap>(1);
    bool Find(const engine::BoxCollider* hit, RoadReflection& out) override {
        // On a miss the output is left untouched, so the caller has to look at the result before
        // using it.
        if (hit != box) return false;
        out = {info, cube, 1.0f};
        return true;
    }
};

// The number is cast without a range check, which lets a test ask for a time of day that does not
// exist.
RaceContext RaceAt(int timeOfDay) {
    RaceContext race;
    race.TimeOfDay = static_cast<RaceContext::ETimeOfDayType>(timeOfDay);
    return race;
}

TEST_F(Lamps, ReflectionsFollowTheRoadAndTheView) {
    // Registers a builder under the name the component's data is looked up by. It comes before the
    // car is made, so the glass textures and the garage map are there when needed.
    engine::Resources::Register("PlayerVehicleShaderAdjustmentData", [] {
        auto* go = engine::GameObject::Create("PlayerVehicleShaderAdjustmentData");
        auto* data = go->AddComponent<PlayerVehicleShaderAdjustmentData>();
        data->GlassMainTexInterrior = std::make_shared<engine::Texture2D>(2, 2);
        data->GlassMainTexExterrior = std::make_shared<engine::Texture2D>(2, 2);
        data->GarageCubemap = std::make_shared<engine::Cubemap>(1);
        return go;
    });
    fx.LoadScene(2, [](engine::Scene) {});
    // A stretch of road above the car with its own reflection.
    auto* stretch = engine::GameObject::Create("Stretch");
    stretch->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    auto* box = stretch->AddComponent<engine::BoxCollider>();
    // The box floats over the car, from y 7.5 to 8.5, and is 400 long, so the car at the origin is
    // well within its length.
    box->center = {0.0f, 8.0f, 0.0f};
    box->size = {20.0f, 1.0f, 400.0f};
    auto* info = stretch->AddComponent<Rolling>();  // any behaviour stands for the stretch's info
    auto* reflections = stretch->AddComponent<StretchReflections>();
    reflections->box = box;
    reflections->info = engine::Ref<engine::Behaviour>(info);
    const engine::CubemapPtr sCube = reflections->cube;

    auto* car = engine::GameObject::Create("Car");
    car->SetActive(false);
    car->AddComponent<Rolling>();
    auto* paint = engine::GameObject::Create("Paint", car->transform())->AddComponent<engine::MeshRenderer>();
    paint->SetSharedMaterial(engine::Material::Create("CarBody"));
    auto* glass = engine::GameObject::Create("Glass", car->transform())->AddComponent<engine::MeshRenderer>();
    glass->SetSharedMaterial(engine::Material::Create("Glass"));
    auto* shaders = car->AddComponent<PlayerVehicleShaderAdjustment>();
    shaders->GlassRenderer = glass;
    // Both meshes go into one list, and the component has to sort them itself: the paint into the
    // body materials and the glass into its own.
    shaders->CubeMappedMeshes = {paint, glass};
    auto interiorMaterial = engine::Material::Create("Interior");
    shaders->Interrior = interiorMaterial;
    // The three colours differ in blue, 1, 0.5 and 0.3, so that one channel is enough to tell
    // which was chosen.
    shaders->InterriorColors = {engine::Color(1, 1, 1, 1), engine::Color(0.5f, 0.5f, 0.5f, 1),
                                engine::Color(0.2f, 0.2f, 0.3f, 1)};
    car->SetActive(true);
    shaders->SetRace(RaceAt(3).TimeOfDayIndex(), engine::Ref<IRoadReflections>(reflections));
    fx.Step();

    EXPECT_EQ(shaders->CubeMappedBodyMaterials.size(), 1u);
    EXPECT_EQ(shaders->CubeMappedGlassMaterials.size(), 1u);
    EXPECT_EQ(shaders->CurrentCubeMap(), sCube);
    // The same map goes to both materials, but under different texture names: the paint and the
    // glass do not share one.
    EXPECT_EQ(paint->sharedMaterial()->GetTexture("_CubeTex"), sCube);
    EXPECT_EQ(glass->sharedMaterial()->GetTexture("_Cube"), sCube);
    EXPECT_FLOAT_EQ(interiorMaterial->color().b, 0.3f);  // midnight

    fx.StepSeconds(1.0);
    const float turn = shaders->CubemapXRotation();
    EXPECT_GT(turn, 5.0f);
    const engine::Matrix4x4 body = paint->sharedMaterial()->GetMatrix(PlayerVehicleShaderAdjustment::kRotation);
    // The turn keeps adding up and may pass 360, while an angle read from a matrix stays within
    // one circle, hence the remainder.
    EXPECT_NEAR(body.rotation().eulerAngles().x, std::fmod(turn, 360.0f), 0.05f);

    shaders->AdjustInterriorShaders();
    EXPECT_FLOAT_EQ(shaders->Glass->GetFloat("_ReflectValue"), 0.05f);
    // Changing the view must alter the material the renderer shows; a value set on a detached copy
    // would not be seen.
    EXPECT_EQ(shaders->Glass, glass->sharedMaterial());
    shaders->AdjustExterriorShaders();
    EXPECT_FLOAT_EQ(shaders->Glass->GetFloat("_ReflectValue"), 0.14f);
    EXPECT_NE(shaders->Glass->mainTexture(), nullptr);

    // A time of day outside 1-3 reads as morning.
    shaders->SetRace(RaceAt(7).TimeOfDayIndex(), engine::Ref<IRoadReflections>(reflections));
    fx.Step();
    // A blue of 1 is the first colour. The previous race had left 0.3, so the value proves that
    // the fallback was applied and not merely kept.
    EXPECT_FLOAT_EQ(interiorMaterial->color().b, 1.0f);
}

}  // namespace
}  // namespace vd
