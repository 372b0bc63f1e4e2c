#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "app/GameContent.h"
#include "bench/TempStore.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/EngineFixture.h"
#include "profile/PlayerPrefsCryp.h"
#include "race/controller/GameScenario.h"

namespace {

// The game started from scene 0 on a fresh SQLite profile, as a new player first runs it: the
// time of the frame that builds the menu (where the car catalogue, the colour-picker places and
// the career records first reach the profile). Counters: the longest frame from boot to the
// settled menu, and the transactions the menu frame committed.
void BM_FirstMenuFrame(benchmark::State& state) {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    double longest = 0;
    std::uint64_t commits = 0;
    for (auto _ : state) {
        engine::testkit::EngineFixture fx(1.0 / 60.0, 1.0f);
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        vd::GameScenario::ForgetForTesting();
        std::string error;
        if (!vd::app::RegisterGame(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        vd::bench::TempStore temp("firstmenu");
        auto* sqlite = temp.store.get();
        engine::PlayerPrefs::SetStore(std::move(temp.store));
        vd::PlayerPrefsCryp::ClearCache();

        fx.engine().Boot();
        double menuFrame = -1;
        for (int frame = 0; frame < 3000 && menuFrame < 0; ++frame) {
            const std::uint64_t before = sqlite->CommitCount();
            const auto start = std::chrono::steady_clock::now();
            fx.Step();
            const double took =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            longest = std::max(longest, took);
            if (engine::SceneManager::GetActiveScene().name() == "Menu") {
                menuFrame = took;
                commits += sqlite->CommitCount() - before;
            }
        }
        for (int frame = 0; frame < 10; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            fx.Step();
            longest = std::max(
                longest,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        if (menuFrame < 0) {
            state.SkipWithError("the menu never opened");
            break;
        }
        state.SetIterationTime(menuFrame);
        engine::PlayerPrefs::SetStore(nullptr);
    }
    state.counters["longest_frame_ms"] = benchmark::Counter(longest * 1000.0);
    state.counters["commits"] =
        benchmark::Counter(static_cast<double>(commits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstMenuFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

}  // namespace
