/*
 * Opens a real window, fills a scene with boxes, a sun and a label, and times whole frames through
 * GameWindow::RunFrame. Setup can fail at three points: no display, no window, or no front end.
 * Each marks the run as skipped and returns before the scene is built. One frame is run before the
 * loop, and the frame rate is reported beside the time.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/window/GameWindow.h"
#include "engine/platform/window/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIRoot.h"

using namespace engine;

namespace {

// A unit cube centred on the origin. The faces share eight corners, so each corner has one normal
// for the three faces that meet there.
MeshPtr Box() {
    auto mesh = Mesh::Create("Box");
    std::vector<Vector3> v;
    // The bits of i choose the signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is (0.5,
    // -0.5, 0.5).
    for (int i = 0; i < 8; ++i) v.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    mesh->SetVertices(v);
    // Two triangles a face, ordered so that the cross product of the first two edges points
    // outward: 0, 2, 3 gives -z. Keep that order when editing, or a face turns inside out.
    mesh->SetTriangles({0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2,
                        1, 3, 7, 1, 7, 5, 2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4});
    mesh->RecalculateNormals();
    return mesh;
}

// One displayed frame of a road-sized scene at 1280 x 720: 100 lit boxes in ten rows under a sun,
// each with its own material, and a label over them; the engine step, the draw and the swap.
void BM_WindowFrame100Boxes(benchmark::State& state) {
    if (!platform::Window::DisplayPresent()) {
        state.SkipWithError("no display: run the benchmarks under Xvfb (xvfb-run -s '-screen 0 1280x720x24')");
        return;
    }
    platform::WindowSettings windowSettings;
    // Waiting for the display's refresh would cap the measured rate, so vsync is off, as is the
    // pacing below.
    windowSettings.vsync = false;
    auto window = platform::Window::Open(windowSettings);
    if (!window) {
        state.SkipWithError("the display gives no OpenGL 3.3 window");
        return;
    }
    // Declared before front, which is created on it, so that front is destroyed first.
    Engine engine(std::make_unique<RealClock>());
    platform::GameWindowSettings settings;
    settings.sound = false;
    settings.paced = false;
    std::string error;
    auto front = platform::GameWindow::Create(engine, std::move(window), settings, error);
    if (!front) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->transform()->SetPosition({0, 6, -14});
    camera->transform()->SetRotation(Quaternion::Euler(20, 0, 0));
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->type = LightType::Directional;
    sun->transform()->SetRotation(Quaternion::Euler(50, 30, 0));
    const MeshPtr box = Box();
    for (int i = 0; i < 100; ++i) {
        GameObject* go = GameObject::Create("Box" + std::to_string(i));
        // Ten columns from x = -9 to 9 and ten rows from z = 0 to 27. Box 57 stands at x = 5, z =
        // 15, with red 0.7 and blue 0.5.
        go->transform()->SetPosition({static_cast<float>(i % 10) * 2.0f - 9.0f, 0, static_cast<float>(i / 10) * 3.0f});
        go->AddComponent<MeshFilter>()->SetSharedMesh(box);
        auto material = Material::Create(Shader("Diffuse"));
        material->SetColor(Color(0.1f * static_cast<float>(i % 10), 0.5f, 1.0f - 0.1f * static_cast<float>(i / 10)));
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    }
    GameObject* uiRoot = GameObject::Create("UI Root");
    uiRoot->AddComponent<ui::UIRoot>();
    auto* label = GameObject::Create("Speed", uiRoot->transform())->AddComponent<ui::UILabel>();
    label->SetDimensions(400, 60);
    label->fontSize = 40;
    label->SetText("[ffcc00]243[-] km/h");

    front->RunFrame();  // uploads
    for (auto _ : state) benchmark::DoNotOptimize(front->RunFrame());
    // kIsRate divides the count by the elapsed time: 600 frames in 3 s show as 200.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Wall time, because time spent waiting in the swap would be missing from this thread's CPU time.
BENCHMARK(BM_WindowFrame100Boxes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
