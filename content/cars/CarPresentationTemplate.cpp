#include "content/cars/CarPresentationTemplate.h"

#include <memory>
#include <string>

#include "content/cars/CarTemplates.h"
#include "content/cars/TemplateNode.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Flare.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"
#include "vehicle/IVehicleControlInterface.h"
#include "vehicle/WheelController.h"
#include "vehicle/cockpit/CarInteriorController.h"
#include "vehicle/cockpit/HandsAnimator.h"
#include "vehicle/exhaust/ExhaustFireParticleAdjuster.h"
#include "vehicle/lamps/PlayerVehicleLightController.h"
#include "vehicle/looks/PlayerVehiclePartEnabler.h"
#include "vehicle/looks/PlayerVehicleShaderAdjustment.h"
#include "vehicle/looks/SideParticleEnableDisable.h"
#include "vehicle/sound/EngineSound.h"

namespace vd {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

engine::MeshRenderer* Drawn(const char* name, Transform* parent, const engine::MaterialPtr& material,
                            const Vector3& at = {0.0f, 0.0f, 0.0f}) {
    auto* renderer =
        TemplateNode(name, parent, at)->gameObject()->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
}

std::shared_ptr<engine::Texture2D> Plain(const char* name, const Color& colour) {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    texture->SetName(name);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, colour);
    texture->Apply();
    return texture;
}

engine::CubemapPtr PlainCube(const Color& sky, const Color& ground) {
    auto cube = std::make_shared<engine::Cubemap>(4);
    using F = engine::CubemapFace;
    for (F face : {F::PositiveX, F::NegativeX, F::PositiveY, F::NegativeY, F::PositiveZ, F::NegativeZ})
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                cube->SetPixel(face, x, y, face == F::NegativeY ? ground : sky);
    return cube;
}

void RegisterSharedAssets() {
    if (engine::Resources::Has("PlayerVehicleShaderAdjustmentData")) return;
    engine::Resources::Register("PlayerVehicleShaderAdjustmentData", [] {
        auto* go = GameObject::Create("PlayerVehicleShaderAdjustmentData");
        auto* data = go->AddComponent<PlayerVehicleShaderAdjustmentData>();
        data->GarageCubemap = PlainCube(Color(0.55f, 0.57f, 0.6f, 1.0f), Color(0.2f, 0.2f, 0.22f, 1.0f));
        data->GlassMainTexExterrior = Plain("GlassMainExterior", Color(0.1f, 0.12f, 0.15f, 1.0f));
        data->GlassAlphaTexExterrior = Plain("GlassAlphaExterior", Color(0.6f, 0.6f, 0.6f, 1.0f));
        data->GlassMainTexInterrior = Plain("GlassMainInterior", Color(0.9f, 0.9f, 0.95f, 1.0f));
        data->GlassAlphaTexInterrior = Plain("GlassAlphaInterior", Color(0.15f, 0.15f, 0.15f, 1.0f));
        data->GlassMainTexGarage = Plain("GlassMainGarage", Color(0.1f, 0.12f, 0.15f, 1.0f));
        data->GlassAlphaTexGarage = Plain("GlassAlphaGarage", Color(0.5f, 0.5f, 0.5f, 1.0f));
        return go;
    });
}

engine::AudioSource* Sound(Transform* sounds, const CarTemplateData& data, const char* name, float length) {
    auto* audio = TemplateNode(name, sounds)->gameObject()->AddComponent<engine::AudioSource>();
    audio->SetClip(engine::AudioClip::Create(data.Name + "/" + name, length));
    audio->playOnAwake = false;
    audio->loop = true;
    return audio;
}

void AttachWheelsPresentation(GameObject& car, const CarPivots& p, const CarTemplateData& data, Transform* sounds) {
    auto* wheels = car.GetComponent<WheelController>();
    if (!wheels) return;
    wheels->FrontLeftSkidPosition = p.frontLeftSkid;
    wheels->FrontRightSkidPosition = p.frontRightSkid;
    wheels->RearLeftSkidPosition = p.rearLeftSkid;
    wheels->RearRightSkidPosition = p.rearRightSkid;
    if (sounds) wheels->WheelSKidSoundSource = Sound(sounds, data, "TyreSqueal", data.sounds.TyreSqueal);
    wheels->WheelSkidSoundLevel = data.wheels.SkidSoundLevel;
}

void AttachLamps(GameObject& car, const CarPivots& p, const CarTemplateData& data) {
    if (!p.headLights || !p.brakeLights) return;
    const auto& f = data.lamps;
    auto* lamps = car.AddComponent<PlayerVehicleLightController>();
    const float w = data.body.Width;
    auto front = engine::Material::Create("CarLampSelfIllum");
    auto back = engine::Material::Create("CarLampSelfIllum");
    back->SetColor(Color(0.9f, 0.05f, 0.05f, 1.0f));
    lamps->FrontLightsRenderer = Drawn("FrontLamps", p.headLights, front);
    lamps->BackLightsRenderer = Drawn("BackLamps", p.brakeLights, back);
    auto cone = engine::Material::Create("LightConeTransparent");
    lamps->HeadLightPlaneShort = Drawn("HeadLightPlaneShort", p.headLights, cone)->transform();
    lamps->HeadLightPlaneLong = Drawn("HeadLightPlaneLong", p.selectorLights ? p.selectorLights : p.headLights, cone)
                                    ->transform();
    auto* light =
        TemplateNode("HeadLightSource", p.headLights)->gameObject()->AddComponent<engine::Light>();
    light->type = engine::LightType::Spot;
    lamps->HeadLightSource = light;
    lamps->BrakeLightIntensity = f.BrakeLightIntensity;
    lamps->BackLightIntensity = f.BackLightIntensity;
    lamps->FrontLightIntensity = f.FrontLightIntensity;
    lamps->ShortLightRange = f.ShortLightRange;
    lamps->ShortLightInensity = f.ShortLightIntensity;
    lamps->ShortLightSpotAngle = f.ShortLightSpotAngle;
    lamps->LongLightRange = f.LongLightRange;
    lamps->LongLightInensity = f.LongLightIntensity;
    lamps->LongLightSpotAngle = f.LongLightSpotAngle;
    static const engine::FlarePtr sLampFlare = std::make_shared<engine::Flare>("CarLamp");
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 at{side * (w * 0.5f - 0.25f), 0.0f, 0.0f};
        auto* headFlare = TemplateNode(side < 0 ? "FrontFlareL" : "FrontFlareR", p.headLights, at)
                              ->gameObject()
                              ->AddComponent<engine::LensFlare>();
        headFlare->flare = sLampFlare;
        lamps->FrontLightsLensFlare.emplace_back(headFlare);
        auto* backFlare = TemplateNode(side < 0 ? "BackFlareL" : "BackFlareR", p.brakeLights, at)
                              ->gameObject()
                              ->AddComponent<engine::LensFlare>();
        backFlare->flare = sLampFlare;
        backFlare->color = Color(1.0f, 0.1f, 0.1f, 1.0f);
        backFlare->brightness = 0.6f;
        lamps->BackLightsLensFlare.emplace_back(backFlare);
    }
}

// The cockpit's parts and the driver; returns the driver node.
Transform* AttachCockpit(GameObject& car, const CarPivots& p, const CarTemplateData& data) {
    const auto& f = data.cockpit;
    Transform* cockpit = p.cockpit;
    auto trim = engine::Material::Create("CarInterior");
    auto* interior = car.AddComponent<CarInteriorController>();
    // The car switches it on with the inside view.
    interior->SetEnabled(false);
    interior->CarControl = engine::Ref<IVehicleControlInterface>(car.GetComponent<IVehicleControlInterface>());
    const float h = data.body.Height;
    interior->SteeringWheel = Drawn("SteeringWheel", cockpit, trim, {-0.37f * data.body.Width * 0.5f, 0.1f * h, 0.45f})
                                  ->gameObject();
    interior->GearLever = Drawn("GearLever", cockpit, trim, {0.0f, -0.1f * h, 0.2f})->gameObject();
    interior->HandBrakeLever = Drawn("HandBrakeLever", cockpit, trim, {0.0f, -0.15f * h, -0.1f})->gameObject();
    interior->GearMoveAngle = f.GearMoveAngle;
    interior->SteeringWheelAngle = f.SteeringWheelAngle;
    interior->HandBrakeAngle = f.HandBrakeAngle;
    interior->DashboardEnabled = f.DashboardEnabled;
    interior->MinRpmValue = f.MinRpmValue;
    interior->MidRpmValue = f.MidRpmValue;
    interior->MaxRpmValue = f.MaxRpmValue;
    interior->MinRpmFillValue = f.MinRpmFillValue;
    interior->MidRpmFillValue = f.MidRpmFillValue;
    interior->MaxRpmFillValue = f.MaxRpmFillValue;
    interior->LowRPM = f.LowRPM;
    interior->MidRPM = f.MidRPM;
    interior->HighRPM = f.HighRPM;
    Transform* dash =
        TemplateNode("Dashboard", cockpit, {-0.37f * data.body.Width * 0.5f, 0.2f * h, 0.6f});
    auto sprite = [dash](const char* name) {
        return TemplateNode(name, dash)->gameObject()->AddComponent<engine::ui::UISprite>();
    };
    interior->RpmSprite = sprite("RpmArc");
    interior->LowRPMOn = sprite("LowRpmLamp");
    interior->MidRPMOn = sprite("MidRpmLamp");
    interior->HighRPMOn = sprite("HighRpmLamp");
    for (auto* lamp : {interior->LowRPMOn.get(), interior->MidRPMOn.get(), interior->HighRPMOn.get()})
        lamp->SetEnabled(false);
    auto label = [dash](const char* name) {
        auto* l = TemplateNode(name, dash)->gameObject()->AddComponent<engine::ui::UILabel>();
        l->supportEncoding = false;
        return l;
    };
    interior->SpeedLabel = label("SpeedLabel");
    interior->GearLabel = label("GearLabel");

    // The driver sits behind the wheel; the right hand's anchors sit on the wheel and levers.
    Transform* driver =
        TemplateNode("Driver", cockpit, {-0.37f * data.body.Width * 0.5f, 0.0f, 0.0f});
    auto* hands = driver->gameObject()->AddComponent<HandsAnimator>();
    hands->mHandSpeed = f.HandSpeed;
    Transform* wheel = interior->SteeringWheel->transform();
    hands->leftHandSteer = TemplateNode("LeftHandSteer", wheel, {-0.18f, 0.0f, 0.0f});
    hands->rightHandSteer = TemplateNode("RightHandSteer", wheel, {0.18f, 0.0f, 0.0f});
    hands->rightHandGear =
        TemplateNode("RightHandGear", interior->GearLever->transform(), {0.0f, 0.08f, 0.0f});
    hands->rightHandHandbrake = TemplateNode(
        "RightHandHandbrake", interior->HandBrakeLever->transform(), {0.0f, 0.05f, 0.0f});
    hands->rightHandFollow = TemplateNode("RightHandFollow", hands->rightHandSteer.get());
    hands->leftElbow = TemplateNode("LeftElbow", driver, {-0.3f, 0.1f, 0.15f});
    hands->rightElbow = TemplateNode("RightElbow", driver, {0.3f, 0.1f, 0.15f});
    return driver;
}

void AttachLooks(GameObject& car, const CarPivots& p, const CarTemplateData& data, Transform* driver) {
    Transform* bodyMesh = p.body ? p.body->Find("BodyMesh") : nullptr;
    auto* parts = car.AddComponent<PlayerVehiclePartEnabler>();
    engine::Ref<GameObject> cockpit = p.cockpit ? p.cockpit->gameObject() : nullptr;
    engine::Ref<GameObject> body = bodyMesh ? bodyMesh->gameObject() : nullptr;
    engine::Ref<GameObject> driverObject = driver ? driver->gameObject() : nullptr;
    parts->AllList = {cockpit, body};
    parts->InterriorList = {cockpit};
    parts->ExterriorList = {body, cockpit};
    parts->HoodList = {body};
    parts->GarageDisableList = {driverObject};

    auto* shaders = car.AddComponent<PlayerVehicleShaderAdjustment>();
    if (p.body) {
        auto* glass = Drawn("Glass", p.body, engine::Material::Create("Glass"), {0.0f, data.body.Height * 0.7f, 0.0f});
        shaders->GlassRenderer = glass;
        shaders->CubeMappedMeshes.emplace_back(glass);
    }
    if (bodyMesh)
        if (auto* paint = bodyMesh->gameObject()->GetComponent<engine::MeshRenderer>())
            shaders->CubeMappedMeshes.emplace_back(paint);
    if (p.cockpit) {
        if (auto* trim = p.cockpit->Find("SteeringWheel"))
            if (auto* renderer = trim->gameObject()->GetComponent<engine::MeshRenderer>())
                shaders->Interrior = renderer->sharedMaterial();
        auto* lamp = TemplateNode("InteriorLamp", p.cockpit, {0.0f, data.body.Height * 0.3f, 0.0f})
                         ->gameObject()
                         ->AddComponent<engine::Light>();
        lamp->type = engine::LightType::Point;
        lamp->range = 1.5f;
        lamp->SetEnabled(false);
        shaders->InterriorLamp = lamp;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const float* c = data.interior.Colors[i];
        shaders->InterriorColors[i] = Color(c[0], c[1], c[2], 1.0f);
        shaders->InterriorLampIntensity[i] = data.interior.LampIntensity[i];
    }

    // A wind streak along the side, hidden from the driver's seat.
    Transform* side = TemplateNode("SideEffect", p.root, {0.0f, 0.4f, 0.0f});
    side->gameObject()->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
    car.AddComponent<SideParticleEnableDisable>()->EnableDisableObject = side;
}

void AttachSoundAndFlames(GameObject& car, const CarPivots& p, const CarTemplateData& data, Transform* sounds) {
    if (sounds) {
        auto* voice = car.AddComponent<EngineSound>();
        const auto& s = data.engineSound;
        voice->EngineThrottleSource = Sound(sounds, data, "EngineThrottle", data.sounds.EngineThrottle);
        voice->EngineLowRPMSource = Sound(sounds, data, "EngineLowRPM", data.sounds.EngineLowRPM);
        voice->EngineHighRPMSource = Sound(sounds, data, "EngineHighRPM", data.sounds.EngineHighRPM);
        voice->EngineThrottleMinPitch = s.ThrottleMinPitch;
        voice->EngineThrottleMaxPitch = s.ThrottleMaxPitch;
        voice->EngineThrottleMinVol = s.ThrottleMinVol;
        voice->EngineThrottleMaxVol = s.ThrottleMaxVol;
        voice->EngineLowRPMMinPitch = s.LowRPMMinPitch;
        voice->EngineLowRPMMaxPitch = s.LowRPMMaxPitch;
        voice->EngineLowRPMMinVol = s.LowRPMMinVol;
        voice->EngineLowRPMMaxVol = s.LowRPMMaxVol;
        voice->EngineHighRPMMinPitch = s.HighRPMMinPitch;
        voice->EngineHighRPMMaxPitch = s.HighRPMMaxPitch;
        voice->EngineHighRPMMinVol = s.HighRPMMinVol;
        voice->EngineHighRPMMaxVol = s.HighRPMMaxVol;
        voice->RPMNoise = s.RPMNoise;
    }
    Transform* exhaust = TemplateNode(
        "Exhaust", p.root, {0.3f * data.body.Width * 0.5f, 0.3f, -data.body.Length * 0.5f});
    auto* fire = exhaust->gameObject()->AddComponent<ExhaustFireParticleAdjuster>();
    fire->GearShiftEffectLength = data.exhaust.GearShiftEffectLength;
    auto flame = [exhaust](const char* name, const Color& colour) {
        Transform* node = TemplateNode(name, exhaust);
        auto* emitter = node->gameObject()->AddComponent<engine::ParticleSystem>();
        emitter->startColor = colour;
        emitter->startLifetime = 0.15f;
        emitter->startSize = 0.25f;
        node->gameObject()->SetActive(false);
        return std::pair{node, emitter};
    };
    auto [shift, shiftEmitter] = flame("GearShiftFlame", Color(1.0f, 0.55f, 0.15f, 1.0f));
    auto [nitro, nitroEmitter] = flame("NitroFlame", Color(0.35f, 0.5f, 1.0f, 1.0f));
    fire->GearShiftEffect = shift;
    fire->GearShiftEffectParticles.emplace_back(shiftEmitter);
    fire->NitrousEffect = nitro;
    fire->NitrousEffectParticles.emplace_back(nitroEmitter);
}

void AttachPresentation(GameObject& car, const CarPivots& pivots, const CarTemplateData& data) {
    // A template built twice keeps its first set.
    if (car.GetComponent<PlayerVehicleLightController>()) return;
    Transform* sounds = pivots.root ? pivots.root->Find("Sounds") : nullptr;
    AttachWheelsPresentation(car, pivots, data, sounds);
    AttachLamps(car, pivots, data);
    Transform* driver = pivots.cockpit ? AttachCockpit(car, pivots, data) : nullptr;
    AttachLooks(car, pivots, data, driver);
    AttachSoundAndFlames(car, pivots, data, sounds);
}

}  // namespace

void InstallCarPresentationBuildHook() {
    static const int token = CarTemplates::AddBuildHook(AttachPresentation);
    (void)token;
    // The resources may have been cleared since (tests do).
    RegisterSharedAssets();
}

}  // namespace vd
