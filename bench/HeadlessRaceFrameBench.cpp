// One headless race frame: the player's car with its eleven contact rays, the endless road and
// the traffic on it, every traffic car probing ahead and to its sides, and the race's
// presentation: the player's car's own (wheels and skid marks, lamps, engine sound, cockpit),
// the traffic's lamps and flares set by distance after the frame, the time of day and the chase
// camera with its listener.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "content/race/HeadlessRaceContent.h"
#include "engine/core/Log.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/AllocationCount.h"
#include "engine/testing/EngineFixture.h"
#include "profile/Config.h"
#include "race/scenes/HeadlessRaceScene.h"
#include "vehicle/PlayerVehicleController.h"
#include "vehicle/lamps/LensFlareAdjustList.h"
#include "vehicle/wheels/SkidmarkManager.h"
#include "world/traffic/VehicleManager.h"

namespace {

enum class Drive { Cruise, Marking };

// Frames driven before the measured ones: past the road's first pieces, into a steady stream of
// traffic (and a full mark ring), with every car met and every kept list grown.
constexpr int kWarmUpFrames = 1800;

void RaceFrame(benchmark::State& state, bool presentation, Drive drive) {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    engine::testkit::EngineFixture fx{1.0 / vd::Config::Game::TargetFrameRate, vd::Config::Game::TimeScale};
    vd::HeadlessRaceScene race;
    vd::HeadlessRaceScene::Options options;
    options.density = static_cast<float>(state.range(0));
    options.playerSpeedKmh = 110.0f;
    options.seed = 5;
    options.presentation = presentation;
    std::string error;
    if (!race.Start(fx, vd::HeadlessRaceContent::Game(), options, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto step = [&] {
        race.BeforeStep();
        if (drive == Drive::Marking) {
            // Braking hard from just above 100 km/h, held there: all four tyres mark every frame.
            vd::PlayerVehicleController* car = race.Player();
            car->SetCurrentSpeedMs(std::max(car->GetSpeedMs(), 30.0f));
            car->SetThrottle(0.0f);
            car->SetBrake(1.0f);
        }
        fx.Step();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) step();
    double cars = 0.0;
    long news = 0;
    std::int64_t frames = 0, samples = 0;
    const int marksBefore = vd::SkidmarkManager::IsDestroyed() ? 0 : vd::SkidmarkManager::Instance()->numMarks;
    for (auto _ : state) {
        news += engine::testkit::CountNews(std::ref(step));
        // The cars on the road now and then (asking costs time of its own).
        if ((frames++ & 63) == 0) {
            cars += race.Traffic()->NumOfVehiclesOnRoad();
            ++samples;
        }
    }
    const int marks = vd::SkidmarkManager::IsDestroyed() ? 0 : vd::SkidmarkManager::Instance()->numMarks;
    const auto perFrame = [&](double total) { return frames ? total / static_cast<double>(frames) : 0.0; };
    state.counters["traffic_cars"] = samples ? cars / static_cast<double>(samples) : 0.0;
    state.counters["marks_per_frame"] = perFrame(marks - marksBefore);
    state.counters["flare_adjusters"] = vd::LensFlareAdjustList::Count();
    // -1 where this program cannot count (under the address sanitizer).
    state.counters["allocs_per_frame"] = engine::testkit::CountingNews() ? perFrame(static_cast<double>(news)) : -1.0;
}

void BM_HeadlessRaceFrame(benchmark::State& state) { RaceFrame(state, true, Drive::Cruise); }
void BM_HeadlessRaceFrameMarking(benchmark::State& state) { RaceFrame(state, true, Drive::Marking); }
// The frame without the presentation, with a plain follow camera: the presentation's share is the
// difference.
void BM_HeadlessRaceFrameBare(benchmark::State& state) { RaceFrame(state, false, Drive::Cruise); }

// Density 6 keeps about thirty traffic cars on the road around the player, 15 about forty (near
// all the pool holds); 0 is the empty road, and the densities between show how the frame grows
// with the cars.
BENCHMARK(BM_HeadlessRaceFrame)
    ->Arg(0)
    ->Arg(2)
    ->Arg(4)
    ->Arg(6)
    ->Arg(8)
    ->Arg(10)
    ->Arg(15)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_HeadlessRaceFrameMarking)->Arg(6)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_HeadlessRaceFrameBare)->Arg(6)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
