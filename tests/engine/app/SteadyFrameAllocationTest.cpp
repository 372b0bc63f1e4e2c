#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/testing/CountingNew.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/Tween.h"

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

}  // namespace
