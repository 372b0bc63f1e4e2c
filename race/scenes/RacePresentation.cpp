#include "race/scenes/RacePresentation.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Resources.h"
#include "race/scenes/RaceSceneNames.h"
#include "vehicle/wheels/SkidmarkManager.h"
#include "world/cameras/CameraController.h"
#include "world/environment/EnvManager.h"
#include "world/environment/TimeOfDayManager.h"

namespace vd {

namespace {

// The road runs along +z; the sun stands high behind the driver's left shoulder.
constexpr float kSunPitch = 50.0f;
constexpr float kSunYaw = -30.0f;
// Far enough to see the road pieces ahead of the car; the fog colour hides the end.
constexpr float kFarClip = 1200.0f;

engine::GameObject* BuildCamera() {
    auto* object = engine::GameObject::Create(RacePresentation::kCameraTemplate);
    object->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->farClipPlane = kFarClip;
    camera->clearFlags = engine::CameraClearFlags::Skybox;
    object->AddComponent<CameraController>();
    return object;
}

}  // namespace

void RacePresentation::RegisterTemplates() {
    engine::Resources::Register(kCameraTemplate, BuildCamera);
}

void RacePresentation::Equip(CameraController& camera) {
    const engine::Vector3 at = camera.transform()->position();
    if (!camera.AudioListnerObject) {
        auto* listener = engine::GameObject::Create("AudioListener");
        listener->AddComponent<engine::AudioListener>();
        listener->transform()->SetPosition(at);
        camera.AudioListnerObject = listener->transform();
    }
    if (!camera.LensFlare) {
        auto* flare = engine::GameObject::Create("SunLensFlare");
        flare->AddComponent<engine::LensFlare>();
        flare->transform()->SetPosition(at);
        camera.LensFlare = flare->transform();
    }
}

void RacePresentation::Build(std::string_view sceneName, const RaceContext& race) {
    // Nothing of the last scene's lighting carries over.
    engine::RenderSettings::Reset();
    auto* sunObject = engine::GameObject::Create("Sun");
    sunObject->transform()->SetRotation(engine::Quaternion::Euler(kSunPitch, kSunYaw, 0.0f));
    auto* sun = sunObject->AddComponent<engine::Light>();
    sun->type = engine::LightType::Directional;
    engine::RenderSettings::SetSun(sun);

    // The environment before the camera: the camera hands it the flare pass when it is enabled.
    engine::GameObject::Create("EnvManager")->AddComponent<EnvManager>();
    auto* time = engine::GameObject::Create("TimeOfDayManager")->AddComponent<TimeOfDayManager>();
    time->Sun = sun;
    time->SetRace(race);
    // The night scenes light with their level's presets; the race's time of day picks one.
    time->LoadSceneLighting(RaceSceneNames::MapName(sceneName));

    engine::GameObject::Create("Skidmarks")->AddComponent<SkidmarkManager>();

    if (engine::GameObject* object = engine::Resources::Instantiate(kCameraTemplate))
        if (auto* camera = object->GetComponent<CameraController>()) Equip(*camera);
}

}  // namespace vd
