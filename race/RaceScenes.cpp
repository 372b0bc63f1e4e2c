#include "race/RaceScenes.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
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

using engine::Color;

// The race camera (the controller places it once the car is in) with the listener it trails.
void MakeCamera() {
    auto* object = engine::GameObject::Create("Main Camera");
    object->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::Skybox;
    auto* listener = engine::GameObject::Create("Audio Listener");
    listener->AddComponent<engine::AudioListener>();
    auto* controller = object->AddComponent<CameraController>();
    controller->AudioListnerObject = listener->transform();
}

// The sun and the six lighting presets (morning, evening, midnight, each with its B variant);
// the time-of-day manager picks one when the race starts.
void MakeLighting() {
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
    manager->AmbientColor = {Color(0.55f, 0.58f, 0.62f), Color(0.6f, 0.6f, 0.58f), Color(0.45f, 0.36f, 0.32f),
                             Color(0.42f, 0.34f, 0.36f), Color(0.24f, 0.26f, 0.36f), Color(0.22f, 0.24f, 0.34f)};
    manager->FogColor = {Color(0.72f, 0.82f, 0.92f), Color(0.78f, 0.82f, 0.86f), Color(0.85f, 0.5f, 0.3f),
                         Color(0.8f, 0.45f, 0.35f), Color(0.03f, 0.04f, 0.08f), Color(0.02f, 0.03f, 0.06f)};
    manager->DirectionalLightColor = {Color(1.0f, 0.97f, 0.9f), Color(1.0f, 1.0f, 0.95f), Color(1.0f, 0.65f, 0.4f),
                                      Color(1.0f, 0.6f, 0.45f), Color(0.4f, 0.45f, 0.6f), Color(0.35f, 0.4f, 0.55f)};
    manager->DirectionalLightIntensity = {1.0f, 0.95f, 0.8f, 0.75f, 0.25f, 0.2f};
    for (const Color& sky : {Color(0.45f, 0.65f, 0.9f), Color(0.55f, 0.7f, 0.88f), Color(0.9f, 0.52f, 0.3f),
                             Color(0.85f, 0.45f, 0.4f), Color(0.01f, 0.015f, 0.04f), Color(0.015f, 0.015f, 0.035f)}) {
        auto material = engine::Material::Create(engine::Shader("Skybox/6 Sided"));
        material->SetColor("_Tint", sky);
        manager->SkyBox.push_back(std::move(material));
    }
}

void Build(engine::Scene scene, const RaceScenes::ScenePieces& pieces, const RaceScenes::HudLayout& hud) {
    if (pieces) pieces(scene.name());
    MakeCamera();
    MakeLighting();
    // The HUD first: the controller looks for it when it starts.
    UIManager* facade = hud && hud() ? engine::FindObjectOfType<UIManager>() : nullptr;
    if (facade)
        facade->gameObject()->AddComponent<UIManagerRaceHud>();
    else
        engine::GameObject::Create("HUD")->AddComponent<HeadlessRaceHud>();
    engine::GameObject::Create("IOManager")->AddComponent<IOManager>();
    auto* controller = engine::GameObject::Create("GameManager");
    controller->AddComponent<RoadManager>();
    controller->AddComponent<VehicleManager>();
    controller->AddComponent<CarrierModeManager>();
    controller->AddComponent<RoadTrafficWorld>();
    controller->AddComponent<GameManager>();
}

}  // namespace

void RaceScenes::Register(ScenePieces placeScenePieces, HudLayout buildHud) {
    for (std::string_view name : {"Highway", "Desert", "City", "HighwayNight", "DesertNight", "CityNight"})
        engine::BuildList::SetBuilder(engine::BuildList::IndexOf(name),
                                      [placeScenePieces, buildHud](engine::Scene scene) {
                                          Build(scene, placeScenePieces, buildHud);
                                      });
}

}  // namespace vd
