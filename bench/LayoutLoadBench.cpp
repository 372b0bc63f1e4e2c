#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "content/ui/LayoutLoader.h"
#include "content/ui/ScreenLayouts.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineFixture.h"

namespace {

// The process's peak resident memory since the last reset, in MB (Linux).
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::string Wrap(const std::string& nodes) {
    return R"({"name": "Hud", "width": 1280, "height": 720, "nodes": [)" + nodes + "]}";
}

// A layout of `levels` nodes each the only child of the one before: the loader's cost in the
// depth of a file (it refuses a file past its nesting cap at once, whatever the depth).
void BM_LayoutNesting(benchmark::State& state) {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::testkit::EngineFixture fx;
    vd::ScreenLayouts::RegisterBindings();
    const int levels = static_cast<int>(state.range(0));
    std::string nodes;
    for (int i = 0; i < levels; ++i) nodes += R"({"name": "Level", "kind": "widget", "children": [)";
    for (int i = 0; i < levels; ++i) nodes += "]}";
    const std::string text = Wrap(nodes);
    ResetPeak();
    const double before = PeakMegabytes();
    bool loaded = false;
    for (auto _ : state) {
        vd::LayoutLoader::Result result = vd::LayoutLoader::Parse(text, "Nested.json");
        loaded = result.ok();
        if (result.root) { engine::Destroy(result.root); fx.Step(); }
        benchmark::DoNotOptimize(result.errors.size());
    }
    state.counters["file_KB"] = static_cast<double>(text.size()) / 1024.0;
    state.counters["peak_MB"] = PeakMegabytes() - before;
    state.counters["loaded"] = loaded ? 1 : 0;
}
BENCHMARK(BM_LayoutNesting)->Arg(16)->Arg(1000)->Arg(8000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same number of nodes side by side: a wide file loads in time and memory linear in it.
void BM_LayoutSiblings(benchmark::State& state) {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::testkit::EngineFixture fx;
    vd::ScreenLayouts::RegisterBindings();
    const int count = static_cast<int>(state.range(0));
    std::string nodes;
    for (int i = 0; i < count; ++i) {
        if (i) nodes += ",";
        nodes += R"({"name": "S)" + std::to_string(i) + R"(", "kind": "sprite", "sprite": "button"})";
    }
    const std::string text = Wrap(nodes);
    ResetPeak();
    const double before = PeakMegabytes();
    for (auto _ : state) {
        vd::LayoutLoader::Result result = vd::LayoutLoader::Parse(text, "Wide.json");
        if (result.root) { engine::Destroy(result.root); fx.Step(); }
        benchmark::DoNotOptimize(result.errors.size());
    }
    state.counters["file_KB"] = static_cast<double>(text.size()) / 1024.0;
    state.counters["peak_MB"] = PeakMegabytes() - before;
}
BENCHMARK(BM_LayoutSiblings)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
