// The world's share of a race frame's presentation: 30 traffic cars' lamps and flares set by
// distance after the frame, the chase camera with its audio listener, and the time of day.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/lighting/LightingTemplates.h"
#include "content/traffic/TrafficTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/EngineFixture.h"
#include "race/controller/GameScenario.h"
#include "world/cameras/CameraController.h"
#include "world/environment/EnvManager.h"
#include "world/environment/TimeOfDayManager.h"
#include "world/traffic/AIVehicleBackLights.h"
#include "world/traffic/VehicleManager.h"

namespace {

// fx is the first member, so the engine exists before the constructor creates objects in it and
// goes only after the other members. An early return from the constructor leaves ok false, and the
// benchmark must test that before calling Frame.
struct PresentationScene {
    engine::testkit::EngineFixture fx{1.0 / 60.0, 1.0f};
    engine::Transform* player = nullptr;
    std::vector<engine::Transform*> cars;
    bool ok = false;

    PresentationScene() {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        if (!vd::TrafficTemplates::RegisterAll() || !vd::LightingTemplates::RegisterAll()) return;
        vd::GameScenario::Instance().SetTimeOfDayType(vd::GameScenario::ETimeOfDayType::eEVENING);
        auto* time = engine::GameObject::Create("TimeOfDay")->AddComponent<vd::TimeOfDayManager>();
        time->LoadSceneLighting("Highway");
        player = engine::GameObject::Create("Player")->transform();
        engine::Transform* back = engine::GameObject::Create("Back", player)->transform();
        back->SetLocalPosition({0.0f, 0.5f, -2.0f});
        for (int i = 0; i < 30; ++i) {
            // The remainder keeps the index within 0 to 22, so cars 23 to 29 use the first seven
            // names again.
            const auto name = vd::VehicleManager::kTrafficModels[static_cast<std::size_t>(i) % 23];
            // Four columns at x = -5, -1.7, 1.6 and 4.9, one car every 15 m. The last car starts
            // at z = 435, still below the 450 m at which Frame wraps.
            engine::GameObject* car = engine::Resources::Instantiate(
                name, {-5.0f + 3.3f * static_cast<float>(i % 4), 0.0f, 15.0f * static_cast<float>(i)});
            if (!car) return;
            cars.push_back(car->transform());
        }
        auto* cam = engine::GameObject::Create("MainCamera");
        cam->SetTag(engine::Camera::kMainCameraTag);
        cam->AddComponent<engine::Camera>();
        auto* controller = cam->AddComponent<vd::CameraController>();
        controller->AudioListnerObject = engine::GameObject::Create("Listener")->transform();
        // One transform serves for all four points. As a child of the player it moves along with
        // it, so Frame need not touch the camera.
        controller->Init(back, back, back, back, nullptr);
        controller->SetCameraMode(vd::CameraController::ECameraMode::Outside);
        ok = true;
    }

    // The player and the cars advance by the same 25/60 = 0.417 m, so the distance between them
    // changes only when one of them wraps. The car that starts at 435 drops from far ahead of the
    // player to 15 m behind it.
    void Frame() {
        const float step = 25.0f / 60.0f;
        auto move = [step](engine::Transform* t, float limit) {
            engine::Vector3 p = t->position();
            p.z += step;
            // Subtracting the limit, rather than setting zero, keeps the overshoot. With 30 cars
            // 15 m apart on a 450 m loop, the spacing stays even across the wrap.
            if (p.z > limit) p.z -= limit;
            t->SetPosition(p);
        };
        move(player, 450.0f);
        for (engine::Transform* car : cars) move(car, 450.0f);
        fx.Step();
    }
};

void BM_PresentationFrame(benchmark::State& state) {
    PresentationScene scene;
    if (!scene.ok) {
        state.SkipWithError("no traffic or lighting content");
        return;
    }
    // 60 untimed frames, 25 m of driving, keep first-frame work out of the measurement.
    for (int i = 0; i < 60; ++i) scene.Frame();
    for (auto _ : state) scene.Frame();
    state.counters["adjusters"] = vd::LensFlareAdjustList::Count();
}
BENCHMARK(BM_PresentationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
