#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "content/ui/ScreenLayouts.h"
#include "content/texts/TextTables.h"
#include "core/timers/ZorvTimer.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "race/hud/output/OutputManager.h"
#include "race/hud/UIManager.h"

namespace {

using vd::EOutputChannel;

struct Clock : engine::Behaviour {};

// One HUD frame of a race: the race HUD file with its panels in, the telemetry published on
// the bus (the dials and read-outs follow), the last-seconds check, an overtake popup with the
// combo every half second, a multiplier change every two seconds, and the engine frame that
// moves the popups, the combo bar and the tweens.
void BM_HudRaceFrame(benchmark::State& state) {
    engine::testkit::EngineFixture fx{1.0 / 60.0, 1.2f};
    engine::Screen::SetResolution(1280, 720);
    vd::TextTables::RegisterAll();
    vd::ScreenLayouts::RegisterBindings();
    auto result = vd::ScreenLayouts::LoadRaceHud();
    if (!result.ok()) {
        state.SkipWithError("the race HUD file did not load");
        return;
    }
    fx.Step(2);
    auto* hud = result.root->transform()->Find("HUD")->gameObject()->GetComponent<vd::UIManager>();
    hud->ShowGamePlayMenu(true, 0, 0, nullptr);
    auto* owner = engine::GameObject::Create("Race")->AddComponent<Clock>();
    vd::ZorvTimer combo(4.0f, "Combo", 1.0f, true);
    fx.Step(2);
    auto* bus = vd::OutputManager::Instance();
    const std::string gear = "S3", fps = "60.00", points = "150";
    int frame = 0, overtakes = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(frame) / 60.0f;
        bus->SetData(EOutputChannel::ZERO, 3000.0f + 2000.0f * (t - static_cast<float>(static_cast<int>(t))));
        bus->SetData(EOutputChannel::ONE, 120.0f + t);
        bus->SetData(EOutputChannel::TWO, gear);
        bus->SetData(EOutputChannel::THREE, fps);
        bus->SetData(EOutputChannel::FOUR, 60.0f - t);
        bus->SetData(EOutputChannel::FIVE, static_cast<std::int32_t>(t * 100));
        bus->SetData(EOutputChannel::SIX, t);
        bus->SetData(EOutputChannel::SEVEN, 0.0f);
        bus->SetData(EOutputChannel::EIGHT, 50.0f);
        bus->SetData(EOutputChannel::NINE, t);
        hud->HandleLastSecond(10, 60.0f - t);
        if (frame % 30 == 0) {
            combo.Stop();
            hud->Overtake(frame % 60 == 0 ? 1 : -1, points, 1 + (++overtakes % 4),
                          engine::RefToPart(&combo, owner));
            combo.Start(owner);
        }
        if (frame % 120 == 0) bus->SetData(EOutputChannel::SEVENTEEN, static_cast<std::int32_t>(frame % 240 == 0 ? 2 : 1));
        fx.Step();
        ++frame;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HudRaceFrame);

}  // namespace
