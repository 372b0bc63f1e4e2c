/*
 * Times the engine's own per-frame work: updating behaviours, keeping waiting routines and casting
 * rays against box colliders. The scene is built once and only the steps are timed, so creating
 * its objects does not count.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

class Spinner : public Behaviour {
public:
    float angle = 0;
    void Update() override { angle += Time::deltaTime(); }
};

class Waiter : public Behaviour {
public:
    Routine Loop() {
        // A wait of 1,000 s spans some 60,000 frames of 1/60 s, so a frame mostly pays for
        // routines that stay suspended.
        for (;;) co_await WaitForSeconds{1000.0f};
    }
};

class Caster : public Behaviour {
public:
    int hits = 0;
    void Update() override {
        RaycastHit hit;
        for (int i = 0; i < 100; ++i) {
            Vector3 origin{-6.0f + 0.12f * static_cast<float>(i), 1.0f, 0.0f};
            if (Physics::Raycast(origin, Vector3{0, 0, 1}, hit, 500.0f)) ++hits;
        }
    }
};

// One frame of a scene shaped like a busy race: 1,000 behaviours, 1,000 waiting routines and
// 300 boxes under 100 rays.
void BM_EngineFrame(benchmark::State& state) {
    testkit::EngineFixture fx(1.0 / 60.0);
    for (int i = 0; i < 1000; ++i) GameObject::Create("spinner")->AddComponent<Spinner>();
    auto* host = GameObject::Create("waiters")->AddComponent<Waiter>();
    for (int i = 0; i < 1000; ++i) host->StartRoutine(host->Loop());
    for (int i = 0; i < 300; ++i) {
        auto* go = GameObject::Create("box");
        // Four columns at x = -5, -1.7, 1.6 and 4.9, rows 16 apart: box 5 stands at x = -1.7, z =
        // 16. The boxes are 2 wide, so rays in the 1.3 gaps between columns hit none.
        go->transform()->SetPosition({static_cast<float>(i % 4) * 3.3f - 5.0f, 1.0f, 16.0f * static_cast<float>(i / 4)});
        go->AddComponent<BoxCollider>()->size = {2, 1.5f, 4};
    }
    GameObject::Create("caster")->AddComponent<Caster>();
    // Keeps first-frame work out of the timing.
    fx.Step();
    for (auto _ : state) fx.Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
