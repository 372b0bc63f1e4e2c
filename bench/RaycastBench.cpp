#include <benchmark/benchmark.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayProbe.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

constexpr int kBoxes = 100;

// Time per box tested, as a counter next to the time per pass.
void CountBoxes(benchmark::State& state, int boxesPerPass) {
    state.counters["per_box"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * boxesPerPass,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A row of boxes, each either a root or the leaf of a chain of the given depth of parents.
std::vector<BoxCollider*> Row(int depth) {
    std::vector<BoxCollider*> boxes;
    for (int i = 0; i < kBoxes; ++i) {
        Transform* parent = nullptr;
        for (int level = 0; level < depth; ++level) {
            auto* go = GameObject::Create("holder", parent);
            go->transform()->SetLocalPosition(
                {0.1f, 0.0f, level == 0 ? 8.0f * static_cast<float>(i) : 0.2f});
            go->transform()->SetLocalEulerAngles({0, 3, 0});
            parent = go->transform();
        }
        auto* go = GameObject::Create("box", parent);
        if (!parent) go->transform()->SetPosition({0.1f, 0.0f, 8.0f * static_cast<float>(i)});
        auto* box = go->AddComponent<BoxCollider>();
        box->size = {2, 1.5f, 4};
        boxes.push_back(box);
    }
    return boxes;
}

// One ray against each box in turn, the transforms unchanged between rays (a race frame casts
// many rays between moves).
void RayAgainstEachBox(benchmark::State& state, int depth) {
    testkit::EngineFixture fx(1.0 / 60.0);
    const std::vector<BoxCollider*> boxes = Row(depth);
    fx.Step();
    const Vector3 dir = Vector3{0.01f, 0.0f, 1.0f}.normalized();
    int hits = 0;
    for (auto _ : state) {
        for (BoxCollider* box : boxes) {
            RaycastHit hit;
            hits += Physics::RaycastBox(*box, {0, 0, -5}, dir, 2000.0f, hit) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    CountBoxes(state, kBoxes);
}

void BM_RayBoxRoot(benchmark::State& state) {
    RayAgainstEachBox(state, 0);
}
void BM_RayBoxFourDeep(benchmark::State& state) {
    RayAgainstEachBox(state, 4);
}
BENCHMARK(BM_RayBoxRoot);
BENCHMARK(BM_RayBoxFourDeep);

// The coarse test the queries run on every box they look at: the same ray against the same
// boxes' kept bounds. The exact test above should cost little more.
void BM_RaySlabOnKeptBounds(benchmark::State& state) {
    testkit::EngineFixture fx(1.0 / 60.0);
    Row(0);
    fx.Step();
    PhysicsWorld& world = fx.engine().physics();
    world.Sync();
    const std::vector<PhysicsWorld::Entry> entries = world.Entries();
    const Vector3 dir = Vector3{0.01f, 0.0f, 1.0f}.normalized();
    const RayProbe ray({0, 0, -5}, dir);
    int hits = 0;
    for (auto _ : state) {
        for (const PhysicsWorld::Entry& e : entries) hits += ray.MayHit(e, 2000.0f) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    CountBoxes(state, static_cast<int>(entries.size()));
}
BENCHMARK(BM_RaySlabOnKeptBounds);

// Scene queries over a road of 100 boxes four abreast: short probes ahead of a car (as traffic
// feels ahead) and long rays down the road.
void SceneRays(benchmark::State& state, float reach) {
    testkit::EngineFixture fx(1.0 / 60.0);
    for (int i = 0; i < kBoxes; ++i) {
        auto* go = GameObject::Create("box");
        go->transform()->SetPosition(
            {static_cast<float>(i % 4) * 3.3f - 5.0f, 1.0f, 12.0f * static_cast<float>(i / 4)});
        go->AddComponent<BoxCollider>()->size = {2, 1.5f, 4};
    }
    fx.Step();
    int hits = 0, ray = 0;
    RaycastHit hit;
    for (auto _ : state) {
        const Vector3 origin{-6.0f + 0.12f * static_cast<float>(ray % 100), 1.0f,
                             3.0f * static_cast<float>(ray % 90)};
        ++ray;
        hits += Physics::Raycast(origin, {0, 0, 1}, hit, reach) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SceneRayShort(benchmark::State& state) {
    SceneRays(state, 40.0f);
}
void BM_SceneRayLong(benchmark::State& state) {
    SceneRays(state, 500.0f);
}
BENCHMARK(BM_SceneRayShort);
BENCHMARK(BM_SceneRayLong);

}  // namespace
