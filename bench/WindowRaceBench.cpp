#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/platform/window/GameWindow.h"
#include "engine/platform/window/Window.h"
#include "engine/render/RenderServer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/testing/CountingNew.h"
#include "engine/testing/EngineFixture.h"
#include "race/controller/GameManager.h"
#include "race/controller/GameScenario.h"
#include "world/traffic/AIVehicle.h"

namespace {

using engine::platform::GameWindow;

// A free ride on the highway at full traffic (30 cars), as the game loads it, in the real window
// at 1280 x 720: the player's car, the traffic, the road and its scenery, the sun, and the race
// HUD. Driven for five seconds with the throttle held so the traffic is all on the road.
struct WindowRace {
    engine::testkit::EngineFixture fx{1.0 / 60.0, 1.0f};
    std::unique_ptr<GameWindow> front;
    std::string error;
    int cars = 0;

    WindowRace() {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        vd::GameScenario::ResetForTesting();
        if (!engine::platform::Window::DisplayPresent()) {
            error = "no display: run the benchmarks under Xvfb (xvfb-run -s '-screen 0 1280x720x24')";
            return;
        }
        engine::platform::WindowSettings windowSettings;
        windowSettings.vsync = false;
        auto window = engine::platform::Window::Open(windowSettings);
        if (!window) {
            error = "the display gives no OpenGL 3.3 window";
            return;
        }
        engine::platform::GameWindowSettings settings;
        settings.sound = false;
        settings.paced = false;
        front = GameWindow::Create(fx.engine(), std::move(window), settings, error);
        if (!front || !vd::app::RegisterGame(error)) {
            front.reset();
            return;
        }
        auto& scenario = vd::GameScenario::Instance();
        scenario.SetModeType(vd::GameScenario::EModeType::eFREE);
        scenario.SetLevel("Highway");
        scenario.SetTrafficDensity(30);
        engine::SceneManager::LoadScene("Highway");
        fx.Step();
        auto* race = engine::FindObjectOfType<vd::GameManager>();
        if (!race || !fx.StepUntil([&] { return race->GameState() == vd::GameManager::EGameState::eRacing; }, 60 * 10)) {
            error = "the race did not start";
            front.reset();
            return;
        }
        fx.PressKey(engine::KeyCode::UpArrow);
        fx.Step(60 * 5);
        cars = static_cast<int>(engine::FindObjectsOfType<vd::AIVehicle>().size());
    }
    ~WindowRace() {
        fx.engine().Quit();
        front.reset();
        engine::PlayerPrefs::SetStore(nullptr);
    }
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The draw alone: the render server hands the frame of the standing race to the OpenGL
// renderer, and the window shows it (the swap waits for Mesa to finish the frame).
void BM_WindowRaceDraw(benchmark::State& state) {
    WindowRace race;
    if (!race.front) {
        state.SkipWithError(race.error.c_str());
        return;
    }
    engine::RenderServer& render = race.fx.engine().render();
    for (int i = 0; i < 10; ++i) {
        render.Frame();
        race.front->window().Present();
    }
    std::vector<double> ms;
    long news = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        news += engine::testkit::CountNews([&] { render.Frame(); });
        race.front->window().Present();
        const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ms.push_back(elapsed * 1000.0);
        state.SetIterationTime(elapsed);
    }
    state.counters["median_ms"] = Median(ms);
    state.counters["traffic_cars"] = race.cars;
    state.counters["allocs_per_frame"] = static_cast<double>(news) / static_cast<double>(std::max<std::size_t>(ms.size(), 1));
}
BENCHMARK(BM_WindowRaceDraw)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

// A whole displayed race frame: the engine's step (car, traffic, road, HUD) and the draw.
void BM_WindowRaceFrame(benchmark::State& state) {
    WindowRace race;
    if (!race.front) {
        state.SkipWithError(race.error.c_str());
        return;
    }
    std::vector<double> ms;
    long news = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        race.fx.clock().Advance(1.0 / 60.0);
        news += engine::testkit::CountNews([&] { benchmark::DoNotOptimize(race.front->RunFrame()); });
        const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ms.push_back(elapsed * 1000.0);
        state.SetIterationTime(elapsed);
    }
    state.counters["median_ms"] = Median(ms);
    state.counters["traffic_cars"] = race.cars;
    // The step's own allocations count here too (the labels it changes are laid out again).
    state.counters["allocs_per_frame"] = static_cast<double>(news) / static_cast<double>(std::max<std::size_t>(ms.size(), 1));
}
BENCHMARK(BM_WindowRaceFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

}  // namespace
