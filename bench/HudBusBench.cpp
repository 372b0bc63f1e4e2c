#include <benchmark/benchmark.h>

#include <string>

#include "content/ui/ScreenLayouts.h"
#include "engine/app/Application.h"
#include "engine/testing/EngineFixture.h"
#include "race/hud/output/OutputManager.h"

namespace {

using vd::EOutputChannel;

// The race HUD file loaded as the game loads it, so every channel has the label bindings the
// race has.
struct HudBenchScene {
    engine::testkit::EngineFixture fx{1.0 / 60.0, 1.2f};
    vd::OutputManager* bus = nullptr;

    HudBenchScene() {
        engine::Screen::SetResolution(1280, 720);
        vd::ScreenLayouts::RegisterBindings();
        vd::ScreenLayouts::LoadRaceHud();
        fx.Step(2);
        bus = vd::OutputManager::Instance();
    }
};

// One frame's telemetry as the input mapping publishes it: channels 0 to 9 in order, numbers
// formatted into the labels.
void BM_HudBusPublishFrame(benchmark::State& state) {
    HudBenchScene scene;
    const std::string gear = "S3";
    const std::string fps = "60.00";
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        scene.bus->SetData(EOutputChannel::ZERO, 3000.0f + t);
        scene.bus->SetData(EOutputChannel::ONE, 120.0f + t);
        scene.bus->SetData(EOutputChannel::TWO, gear);
        scene.bus->SetData(EOutputChannel::THREE, fps);
        scene.bus->SetData(EOutputChannel::FOUR, 60.0f - t);
        scene.bus->SetData(EOutputChannel::FIVE, static_cast<std::int32_t>(t * 100));
        scene.bus->SetData(EOutputChannel::SIX, t);
        scene.bus->SetData(EOutputChannel::SEVEN, 0.0f);
        scene.bus->SetData(EOutputChannel::EIGHT, 50.0f);
        scene.bus->SetData(EOutputChannel::NINE, t);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_HudBusPublishFrame);

}  // namespace
