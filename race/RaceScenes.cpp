/*
 * Registers a builder for six race scenes and, when one of them is built, assembles the scene in
 * code. Authored pieces come first, then the camera, the lighting, the HUD, the input object and
 * the controller object. The race parts share that last object because they find one another by
 * searching its components. The player's car is not made here: GameManager creates it when it
 * hears that the scene has loaded.
 */
#include "race/RaceScenes.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/BuildList.h"
#include "race/CarrierModeManager.h"
#include "race/GameManager.h"
#include "race/HeadlessRaceHud.h"
#include "race/RoadTrafficWorld.h"
#include "race/UIManagerRaceHud.h"
#include "race/hud/IOManager.h"
#include "race/hud/UIManager.h"
#include "world/cameras/CameraController.h"
#include "world/environment/TimeOfDayManager.h"
#include "world/road/RoadManager.h"
#include "world/traffic/VehicleManager.h"

namespace vd {

namespace {

// The race camera (the controller places it once the car is in) with the listener it trails.
void MakeCamera() {
    auto* object = engine::GameObject::Create("Main Camera");
    object->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::Skybox;
    // The listener sits on an object of its own instead of on the camera; the camera controller
    // gets its transform so that it can move the listener separately.
    auto* listener = engine::GameObject::Create("Audio Listener");
    listener->AddComponent<engine::AudioListener>();
    auto* controller = object->AddComponent<CameraController>();
    controller->AudioListnerObject = listener->transform();
}

// The sun and the scene's six lighting presets (morning, evening, midnight, each with its B
// variant); the time-of-day manager picks one when the race starts.
void MakeLighting(std::string_view scene) {
    auto* sunObject = engine::GameObject::Create("Sun");
    sunObject->transform()->SetRotation(engine::Quaternion::Euler(50, -30, 0));
    auto* sun = sunObject->AddComponent<engine::Light>();
    sun->type = engine::LightType::Directional;
    engine::RenderSettings::SetSun(sun);
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogMode(engine::FogMode::Linear);
    engine::RenderSettings::SetFogStartDistance(150.0f);
    engine::RenderSettings::SetFogEndDistance(600.0f);

    auto* manager = engine::GameObject::Create("TimeOfDay")->AddComponent<TimeOfDayManager>();
    manager->Sun = sun;
    manager->LoadSceneLighting(scene);
}

// Both functions may be empty. Without pieces the scene has no authored parts, and without a
// layout the race runs with the headless HUD.
void Build(engine::Scene scene, const RaceScenes::ScenePieces& pieces, const RaceScenes::HudLayout& hud) {
    if (pieces) pieces(scene.name());
    MakeCamera();
    MakeLighting(scene.name());
    // The HUD first: the controller looks for it when it starts.
    UIManager* facade = hud && hud() ? engine::FindObjectOfType<UIManager>() : nullptr;
    // A facade counts only if the layout function reported success and a UIManager was then found.
    // Either way one race HUD component ends up in the scene, so the controller's search for one
    // succeeds.
    if (facade)
        facade->gameObject()->AddComponent<UIManagerRaceHud>();
    else
        engine::GameObject::Create("HUD")->AddComponent<HeadlessRaceHud>();
    engine::GameObject::Create("IOManager")->AddComponent<IOManager>();
    // RoadTrafficWorld looks for the road and traffic managers on its own object, and GameManager
    // looks there for the world and the career manager. Moving one of them to another object would
    // break these lookups.
    auto* controller = engine::GameObject::Create("GameManager");
    controller->AddComponent<RoadManager>();
    controller->AddComponent<VehicleManager>();
    controller->AddComponent<CarrierModeManager>();
    controller->AddComponent<RoadTrafficWorld>();
    controller->AddComponent<GameManager>();
}

}  // namespace

// The functions are captured by value because the builders run after Register has returned. The
// scene's name is not captured; Build reads it from the scene it is given.
void RaceScenes::Register(ScenePieces placeScenePieces, HudLayout buildHud) {
    for (std::string_view name :
         {"Highway", "Desert", "City", "HighwayNight", "DesertNight", "CityNight"})
        engine::BuildList::SetBuilder(engine::BuildList::IndexOf(name),
                                      [placeScenePieces, buildHud](engine::Scene scene) {
                                          Build(scene, placeScenePieces, buildHud);
                                      });
}

}  // namespace vd
