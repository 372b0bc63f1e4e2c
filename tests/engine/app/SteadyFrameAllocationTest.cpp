#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderServer.h"
#include "engine/testing/CountingNew.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/Tween.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UISprite.h"

using namespace engine;

namespace {

class Spinner : public Behaviour {
public:
    float angle = 0;
    void Update() override {
        angle += Time::deltaTime();
        transform()->SetLocalEulerAngles({0, angle, 0});
    }
    void LateUpdate() override { angle -= 0.5f * Time::deltaTime(); }
};

class Waiter : public Behaviour {
public:
    int wakes = 0;
    Routine Long() {
        for (;;) co_await WaitForSeconds{1000.0f};
    }
    Routine RealLong() {
        for (;;) co_await WaitForSecondsRealtime{1000.0f};
    }
    Routine EveryFrame() {
        for (;;) {
            ++wakes;
            co_await NextFrame{};
        }
    }
    Routine Nested() {
        for (;;) co_await Long();
    }
    Routine Polled() {
        for (;;) co_await WaitUntil{[this] { return wakes < 0; }};
    }
};

// A car that moves along the road, then feels ahead with a fan of rays.
class Prober : public Behaviour {
public:
    int hits = 0;
    void Update() override {
        transform()->Translate({0, 0, 0.2f}, Transform::Space::World);
        RaycastHit hit;
        for (int i = 0; i < 11; ++i) {
            const Vector3 dir{-0.5f + 0.1f * static_cast<float>(i), 0, 1};
            if (Physics::Raycast(transform()->position(), dir, hit, 60.0f)) ++hits;
        }
        if (Physics::Raycast(transform()->position(), {0, 0, -1}, 30.0f)) ++hits;
        // Work handed to the next frame the way platform callbacks arrive.
        Engine::Current().PostToMainThread([this] { ++posted; });
    }
    int posted = 0;
};

class TriggerCounter : public Behaviour {
public:
    int enters = 0, exits = 0;
    void OnTriggerEnter(BoxCollider*) override { ++enters; }
    void OnTriggerExit(BoxCollider*) override { ++exits; }
};

TEST(SteadyFrame, AllocatesNothing) {
    if (!VD_COUNTING_NEW) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    testkit::EngineFixture fx(1.0 / 60.0);
    for (int i = 0; i < 20; ++i) GameObject::Create("spinner")->AddComponent<Spinner>();

    auto* waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
    for (int i = 0; i < 5; ++i) {
        waiter->StartRoutine(waiter->Long());
        waiter->StartRoutine(waiter->RealLong());
        waiter->StartRoutine(waiter->EveryFrame());
        waiter->StartRoutine(waiter->Nested());
        waiter->StartRoutine(waiter->Polled());
    }

    // Road boxes, a child box under a moving parent, and trigger zones the cars stay inside.
    for (int i = 0; i < 100; ++i) {
        auto* go = GameObject::Create("road");
        go->transform()->SetPosition(
            {static_cast<float>(i % 4) * 3.3f - 5.0f, 0, 12.0f * static_cast<float>(i / 4)});
        go->AddComponent<BoxCollider>()->size = {2, 1.5f, 4};
    }
    std::vector<TriggerCounter*> zones;
    for (int i = 0; i < 3; ++i) {
        auto* zone = GameObject::Create("zone");
        zone->transform()->SetPosition({0, 0, 100.0f * static_cast<float>(i)});
        auto* box = zone->AddComponent<BoxCollider>();
        box->size = {40, 10, 400};
        box->isTrigger = true;
        zones.push_back(zone->AddComponent<TriggerCounter>());
    }
    std::vector<Prober*> cars;
    for (int i = 0; i < 6; ++i) {
        auto* car = GameObject::Create("car");
        car->transform()->SetPosition(
            {static_cast<float>(i) - 3.0f, 0.5f, 20.0f + static_cast<float>(i)});
        car->AddComponent<BoxCollider>()->size = {1.8f, 1.4f, 4.2f};
        auto* body = GameObject::Create("body", car->transform());
        body->AddComponent<BoxCollider>()->size = {1.0f, 0.5f, 1.0f};
        cars.push_back(car->AddComponent<Prober>());
    }

    // Tweens long enough to run through the whole test.
    GameObject* panel = GameObject::Create("panel");
    Tween::Move(panel, {0, 100, 0}, 100.0f);
    Tween::ScaleTo(GameObject::Create("grow"), {3, 3, 3}, 100.0f);
    float value = 0;
    Tween::Value(panel, 0.0f, 1.0f, 100.0f, [&value](float v) { value = v; });
    auto* slide = ui::TweenPosition::Begin(GameObject::Create("slide"), 100.0f, {0, 50, 0});
    slide->style = ui::UITweener::Style::PingPong;

    // Warm up: buffers reach their steady size, triggers have entered.
    fx.Step(10);
    const int entersBefore = zones[0]->enters + zones[1]->enters + zones[2]->enters;
    ASSERT_GT(entersBefore, 0);
    const int hitsBefore = cars[0]->hits;
    const float valueBefore = value;

    EXPECT_EQ(testkit::CountNews([&] { fx.Step(5); }), 0);

    // The frames did their work.
    EXPECT_GT(cars[0]->hits, hitsBefore);
    EXPECT_EQ(cars[0]->posted, 14);
    EXPECT_GT(value, valueBefore);
    EXPECT_EQ(zones[0]->enters + zones[1]->enters + zones[2]->enters, entersBefore);
    EXPECT_EQ(zones[0]->exits, 0);
    EXPECT_GT(waiter->wakes, 10);
}

// The render items of a race-like frame, kept as a window keeps them: cars moving, a gauge filling,
// a speed label changing, and cars and a popup leaving and coming back (their slots are reused).
TEST(SteadyFrame, KeepingTheRenderItemsAllocatesNothing) {
    if (!VD_COUNTING_NEW) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    testkit::EngineFixture fx(1.0 / 60.0);
    Engine::Current().render().nullBackend()->KeepItems(true);
    auto mesh = Mesh::Create("Box");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    auto material = Material::Create(Shader("Diffuse"));
    std::vector<GameObject*> cars;
    for (int i = 0; i < 8; ++i) {
        GameObject* car = GameObject::Create("car");
        car->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        car->AddComponent<MeshRenderer>()->SetSharedMaterials({material, material});
        cars.push_back(car);
    }
    GameObject* root = GameObject::Create("root");
    root->AddComponent<ui::UIRoot>();
    auto* speed = GameObject::Create("speed", root->transform())->AddComponent<ui::UILabel>();
    speed->effectStyle = ui::LabelEffect::Outline;
    auto* popup = GameObject::Create("popup", root->transform())->AddComponent<ui::UILabel>();
    popup->SetText("[ffcc00]+100[-] overtake");
    auto* dial = GameObject::Create("dial", root->transform())->AddComponent<ui::UISprite>();
    dial->type = ui::SpriteType::Filled;
    auto frame = [&](int i) {
        for (GameObject* car : cars) car->transform()->Translate({0, 0, 0.5f});
        GameObject* car = cars[static_cast<std::size_t>(i) % cars.size()];
        car->SetActive(!car->activeSelf());
        popup->gameObject()->SetActive(i % 3 != 0);
        speed->SetText(std::to_string(100 + i % 50));
        dial->SetFillAmount(static_cast<float>(i % 40) / 40.0f);
        fx.Step();
    };
    for (int i = 0; i < 64; ++i) frame(i);
    EXPECT_EQ(testkit::CountNews([&] {
                  for (int i = 64; i < 128; ++i) frame(i);
              }),
              0);
    const RenderItemCounts& items = Engine::Current().render().nullBackend()->lastItems();
    EXPECT_EQ(items.meshes, 8);  // each car went out and came back
    EXPECT_GE(items.glyphRuns, 1);
    EXPECT_EQ(Engine::Current().render().nullBackend()->faults(), std::vector<std::string>{});
}

}  // namespace
