#include <benchmark/benchmark.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

// A car of the race: moves along the road each frame, then feels around it with 11 rays.
class ProbingCar : public Behaviour {
public:
    float speed = 20;
    int hits = 0;
    void Update() override {
        Transform* t = transform();
        Vector3 p = t->position();
        p.z += speed * Time::deltaTime();
        if (p.z > 1200.0f) p.z = 0.0f;
        t->SetPosition(p);
        const Vector3 from = t->position();
        RaycastHit hit;
        for (int i = 0; i < 5; ++i) {  // ahead, fanned
            const Vector3 dir{-0.2f + 0.1f * static_cast<float>(i), 0, 1};
            hits += Physics::Raycast(from, dir, hit, 60.0f) ? 1 : 0;
        }
        for (int i = 0; i < 2; ++i)
            hits += Physics::Raycast(from, {i == 0 ? -1.0f : 1.0f, 0, 0}, hit, 8.0f) ? 1 : 0;
        for (int i = 0; i < 2; ++i)
            hits += Physics::Raycast(from, {i == 0 ? -1.0f : 1.0f, 0, -1}, hit, 15.0f) ? 1 : 0;
        hits += Physics::Raycast(from, {0, 0, -1}, hit, 30.0f) ? 1 : 0;
        hits += Physics::Raycast(from + Vector3{0, 2, 0}, {0, -1, 0}, hit, 5.0f) ? 1 : 0;
    }
};

class Zone : public Behaviour {
public:
    int events = 0;
    void OnTriggerEnter(BoxCollider*) override { ++events; }
    void OnTriggerExit(BoxCollider*) override { ++events; }
};

// 31 car-sized objects (a body box under a four-level rig, as a car template builds them), each
// casting 11 rays a frame against ~100 road boxes, driving through trigger zones.
void BM_ThirtyOneCars(benchmark::State& state) {
    testkit::EngineFixture fx(1.0 / 60.0);
    for (int i = 0; i < 40; ++i) {  // barriers and props along the road
        auto* go = GameObject::Create("barrier");
        go->transform()->SetPosition(
            {i % 2 == 0 ? -9.0f : 9.0f, 0.5f, 60.0f * static_cast<float>(i / 2)});
        go->AddComponent<BoxCollider>()->size = {0.5f, 1.0f, 30.0f};
    }
    for (int i = 0; i < 12; ++i) {  // light zones the cars drive through
        auto* go = GameObject::Create("zone");
        go->transform()->SetPosition({0, 2, 100.0f * static_cast<float>(i)});
        auto* box = go->AddComponent<BoxCollider>();
        box->size = {20, 6, 40};
        box->isTrigger = true;
        go->AddComponent<Zone>();
    }
    for (int i = 0; i < 31; ++i) {
        auto* car = GameObject::Create("car" + std::to_string(i));
        car->transform()->SetPosition(
            {static_cast<float>(i % 4) * 3.5f - 5.25f, 0.7f, 37.0f * static_cast<float>(i)});
        car->AddComponent<BoxCollider>()->size = {1.8f, 1.4f, 4.2f};
        Transform* parent = car->transform();
        for (int level = 0; level < 4; ++level)
            parent = GameObject::Create("rig", parent)->transform();
        parent->gameObject()->AddComponent<BoxCollider>()->size = {1.6f, 0.4f, 3.8f};
        car->AddComponent<ProbingCar>()->speed = 15.0f + static_cast<float>(i % 7);
    }
    fx.Step();
    for (auto _ : state) fx.Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ThirtyOneCars)->Unit(benchmark::kMicrosecond);

}  // namespace
