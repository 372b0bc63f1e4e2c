/*
 * Checks scenery that merges meshes, fades with distance, turns or follows the camera, and two
 * sensors that watch a moving body. The combiner works as soon as its object becomes active, so
 * its tests configure it on an inactive root. The other parts run on the fixture's clock, which
 * the tests advance in frames or seconds. The sensors run on a host component and report through
 * callbacks, so their timing depends on that host being enabled.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "tests/world/WorldFixture.h"
#include "world/scenery/MeshCombiner.h"
#include "world/scenery/SceneryMotion.h"
#include "world/sensors/MotionSensors.h"

namespace vd::testing {
namespace {

class SceneryTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto* cam = engine::GameObject::Create("Camera");
        // The tag makes this the main camera, so that scenery can find it without being given a
        // reference.
        cam->SetTag(engine::Camera::kMainCameraTag);
        cam->AddComponent<engine::Camera>();
        camera = cam->transform();
    }
    // Adds a renderer with a mesh of a single triangle, so a merged mesh holds three vertices for
    // each renderer that went into it.
    static engine::MeshRenderer* Child(engine::GameObject* parent, const char* name,
                                       std::vector<engine::MaterialPtr> materials,
                                       engine::Vector3 at) {
        auto* go = engine::GameObject::Create(name, parent->transform());
        go->transform()->SetLocalPosition(at);
        auto mesh = engine::Mesh::Create(name);
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh->SetTriangles({0, 1, 2});
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->SetSharedMaterials(std::move(materials));
        return r;
    }
    engine::Transform* camera = nullptr;
};

TEST_F(SceneryTest, CombinerGroupsByOrderedMaterialsAndLeavesDisabledRenderersAlone) {
    auto a = engine::Material::Create("Diffuse"), b = engine::Material::Create("Diffuse");
    auto* root = engine::GameObject::Create("Scenery");
    root->SetActive(false);
    root->transform()->SetPosition({0.0f, 0.0f, 50.0f});
    auto* ab1 = Child(root, "AB1", {a, b}, {1, 0, 0});
    auto* ab2 = Child(root, "AB2", {a, b}, {2, 0, 0});
    auto* ba = Child(root, "BA", {b, a}, {3, 0, 0});
    auto* off = Child(root, "Off", {a, b}, {4, 0, 0});
    off->SetEnabled(false);
    auto* first = engine::GameObject::Create("MergedAB");
    auto* second = engine::GameObject::Create("MergedBA");
    auto* combiner = root->AddComponent<MeshCombiner>();
    combiner->Enabled = true;
    combiner->MergedObjects = {first, second};
    // Activating the root triggers the merge at once: the checks below run without a frame being
    // stepped.
    root->SetActive(true);

    EXPECT_FALSE(combiner->Enabled);
    EXPECT_FALSE(ab1->enabled());
    EXPECT_FALSE(ab2->enabled());
    EXPECT_FALSE(ba->enabled());
    EXPECT_FALSE(off->enabled());  // untouched: it stays as it was
    auto* merged = first->GetComponent<engine::MeshFilter>();
    ASSERT_NE(merged, nullptr);
    // Two renderers share the order a, b and give 2 * 3 = 6 vertices. Taking in the disabled one,
    // or ignoring the order of the materials, would give more.
    EXPECT_EQ(merged->sharedMesh()->vertexCount(), 6);
    // The root stands at z 50 while the target was never moved, so the vertices must carry the
    // offset themselves or the scenery would jump when merged.
    EXPECT_FLOAT_EQ(merged->sharedMesh()->vertices()[0].z, 50.0f);  // world space
    EXPECT_EQ(first->GetComponent<engine::MeshRenderer>()->sharedMaterials(),
              (std::vector<engine::MaterialPtr>{a, b}));
    EXPECT_FALSE(first->GetComponent<engine::MeshRenderer>()->castShadows());
    EXPECT_EQ(second->GetComponent<engine::MeshFilter>()->sharedMesh()->vertexCount(), 3);
}

TEST_F(SceneryTest, ATargetListShorterThanTheGroupsSkipsTheRest) {
    auto a = engine::Material::Create("Diffuse"), b = engine::Material::Create("Diffuse");
    auto* root = engine::GameObject::Create("Scenery");
    root->SetActive(false);
    Child(root, "A", {a}, {});
    auto* rest = Child(root, "B", {b}, {});
    auto* target = engine::GameObject::Create("Merged");
    auto* combiner = root->AddComponent<MeshCombiner2>();
    combiner->Enabled = true;
    combiner->MergedObjects = {target};
    root->SetActive(true);
    // Targets are handed out in the order in which the groups are found, so the only one goes to
    // material a, and the group of b gets none.
    EXPECT_NE(target->GetComponent<engine::MeshFilter>(), nullptr);
    EXPECT_TRUE(rest->enabled());  // nothing lost: the skipped group still shows
}

TEST_F(SceneryTest, FaderAlphaAndWaitByDistance) {
    auto* go = engine::GameObject::Create("Haze");
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Particles"));
    auto* fader = go->AddComponent<UpdateTransparencyDistance>();
    fx.Step();  // Start squares the distances
    struct Case {
        float distance, alpha, wait;
    };
    // Alpha is blended on squared distances between 10 m and 120 m. At 65 m that gives (4225 -
    // 100) / 14300 = 0.288 of the 0.175 range, about 0.0755, where a blend on plain distance would
    // give 0.1125.
    const float at65 = 0.025f + 0.175f * (65.0f * 65.0f - 100.0f) / (14400.0f - 100.0f);
    const Case cases[] = {{5, 0.025f, 0.03f}, {65, at65, 0.05f}, {150, 0.2f, 0.2f}, {250, 0.2f, 0.5f}};
    for (const Case& c : cases) {
        // UpdateAlpha takes the squared distance and returns the wait until the next update, which
        // grows with distance so that far objects are updated less often.
        EXPECT_FLOAT_EQ(fader->UpdateAlpha(c.distance * c.distance), c.wait) << c.distance;
        EXPECT_NEAR(fader->FadedMaterial()->GetColor("_TintColor").a, c.alpha, 1e-5f) << c.distance;
    }
    EXPECT_GT(at65, 0.075f);
    // The routine follows the camera on its own.
    camera->SetPosition({0.0f, 0.0f, 5.0f});
    // The last case left alpha at 0.2 and a wait lasts at most 0.5 s in the cases above, so 1.2 s
    // is enough for the routine to write the near value itself.
    fx.StepSeconds(1.2);
    EXPECT_FLOAT_EQ(fader->FadedMaterial()->GetColor("_TintColor").a, 0.025f);
}

TEST_F(SceneryTest, TurbineTurnsPerFrameAndTheSunFlareRidesWithTheCamera) {
    auto* turbine = engine::GameObject::Create("Turbine")->AddComponent<WindTurbineRotate>();
    turbine->speed = 0.0f;
    turbine->zSpeed = 1.0f;
    fx.SetFrameTime(1.0 / 30.0);
    fx.StepSeconds(1.0);
    // The turn is one degree per frame and is not scaled by time: 30 frames give 30 degrees, and
    // the next second at 60 frames adds 60 more.
    EXPECT_NEAR(turbine->transform()->eulerAngles().z, 30.0f, 0.05f);
    fx.SetFrameTime(1.0 / 60.0);
    fx.StepSeconds(1.0);
    EXPECT_NEAR(turbine->transform()->eulerAngles().z, 90.0f, 0.05f);

    auto* sun = engine::GameObject::Create("Sun")->AddComponent<SunLensFlareMotion>();
    sun->PlayCamera = camera;
    sun->Offset = {100.0f, 200.0f, 300.0f};
    camera->SetPosition({1.0f, 2.0f, 3.0f});
    fx.Step();
    EXPECT_EQ(sun->transform()->position(), (engine::Vector3{101.0f, 202.0f, 303.0f}));
}

TEST_F(SceneryTest, StopSensorFiresAfterStandingStillAndRestartsOnASpeedUp) {
    // The component serves only as a host for the sensor to run on; its own motion plays no part
    // here.
    auto* host = engine::GameObject::Create("Host")->AddComponent<SunLensFlareMotion>();
    engine::Vector3 velocity{0.0f, 0.0f, 0.0f};
    int fired = 0;
    // The values are the speed below which the body counts as still, the seconds it must stay so,
    // and the seconds after which the sensor gives up.
    StopSensor atRest(host, [&] { return velocity; }, 1.0f, 2.0f, 10.0f, [&] { ++fired; });
    fx.StepSeconds(1.5);
    // One frame at speed 3 restarts the count. Without that, 1.5 s plus 1.9 s at rest would
    // already have passed the 2 s limit.
    velocity = {0.0f, 0.0f, 3.0f};
    fx.Step();
    velocity = {0.0f, 0.0f, 0.0f};
    fx.StepSeconds(1.9);
    EXPECT_EQ(fired, 0);
    fx.StepSeconds(0.2);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(atRest.IsRunning());

    engine::Vector3 moving{0.0f, 0.0f, 2.0f};
    // Speed 2 stays above the limit of 1, so the sensor ends by its 10 s time-out and does so
    // without calling back.
    StopSensor never(host, [&] { return moving; }, 1.0f, 2.0f, 10.0f, [&] { ++fired; });
    fx.StepSeconds(9.9);
    EXPECT_TRUE(never.IsRunning());
    fx.StepSeconds(0.2);
    EXPECT_FALSE(never.IsRunning());
    EXPECT_EQ(fired, 1);

    host->SetEnabled(false);
    // The body is at rest for longer than 2 s, yet the sensor neither fires nor ends, because a
    // disabled host does not run it. The null callback is therefore never reached.
    StopSensor disabled(host, [&] { return velocity; }, 1.0f, 2.0f, 10.0f, nullptr);
    fx.StepSeconds(3.0);
    EXPECT_TRUE(disabled.IsRunning());  // never ran
}

TEST_F(SceneryTest, InverseSensorFiresAtTheSixthCheckAndRearmsAfterAnUprightCheck) {
    auto* host = engine::GameObject::Create("Host")->AddComponent<SunLensFlareMotion>();
    auto* body = engine::GameObject::Create("Body")->transform();
    body->SetEulerAngles({0.0f, 0.0f, 90.0f});
    int fired = 0;
    // The negative start value makes the lower time check fail if the callback never ran.
    double firedAfter = -1.0;
    const double start = fx.clock().Now();
    InverseSensor sensor(host, body, 1.0f, 60.0f, [&] {
        ++fired;
        firedAfter = fx.clock().Now() - start;
    });
    fx.StepSeconds(1.3);
    EXPECT_EQ(fired, 1);
    // Five subtractions of 0.2 leave a remainder above 0 in single precision: the sixth check,
    // about 1 s after the first (a fifth-check fire would come at about 0.8 s).
    EXPECT_GT(firedAfter, 0.95);
    EXPECT_LT(firedAfter, 1.2);
    fx.StepSeconds(2.0);
    EXPECT_EQ(fired, 1);  // still over: once per roll-over
    // 45 degrees is under the limit of 60, so a check during the next 0.4 s sees the body upright
    // and arms the sensor again.
    body->SetEulerAngles({0.0f, 0.0f, 45.0f});
    fx.StepSeconds(0.4);
    body->SetEulerAngles({0.0f, 0.0f, 270.0f});  // -90
    // The first check comes within 0.2 s and the sixth about 1 s later, so 1.3 s leaves room for
    // the second report.
    fx.StepSeconds(1.3);
    EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace vd::testing
