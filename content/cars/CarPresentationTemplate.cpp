/*
 * Adds to a built car the parts that are seen and heard: lamps, cockpit, driver anchors, glass,
 * sounds and exhaust flames. InstallCarPresentationBuildHook registers AttachPresentation with
 * CarTemplates, which passes it the car, its pivots and its data. Each Attach function creates
 * child nodes, puts components on them and copies the figures from the car file into the
 * controllers. Their order matters, since AttachLooks needs the driver and the cockpit mesh that
 * AttachCockpit makes. Missing pivots mostly lead to a part being left out.
 */
#include "content/cars/CarPresentationTemplate.h"

#include <memory>
#include <string>

#include "content/cars/CarBodyFields.h"
#include "content/cars/CarTemplates.h"
#include "content/meshes/CarMeshes.h"
#include "content/cars/TemplateNode.h"
#include "content/lighting/PlainCubeMap.h"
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
#include "engine/render/MeshFilter.h"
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

// Makes a node with a renderer but no mesh; callers that have a shape to show add a MeshFilter to
// the returned renderer's object.
engine::MeshRenderer* Drawn(const char* name, Transform* parent, const engine::MaterialPtr& material,
                            const Vector3& at = {0.0f, 0.0f, 0.0f}) {
    auto* renderer =
        TemplateNode(name, parent, at)->gameObject()->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
}

// A texture of one colour, for material slots that need a texture where no picture is called for.
// Apply comes after the last SetPixel so that the finished pixels are taken over together.
std::shared_ptr<engine::Texture2D> Plain(const char* name, const Color& colour) {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    texture->SetName(name);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, colour);
    texture->Apply();
    return texture;
}

void RegisterSharedAssets() {
    // Keeps an entry that is already registered, which makes repeated calls harmless.
    if (engine::Resources::Has("PlayerVehicleShaderAdjustmentData")) return;
    // Only a factory is registered here; the object, its cube map and its textures are made when
    // the factory runs.
    engine::Resources::Register("PlayerVehicleShaderAdjustmentData", [] {
        auto* go = GameObject::Create("PlayerVehicleShaderAdjustmentData");
        auto* data = go->AddComponent<PlayerVehicleShaderAdjustmentData>();
        data->GarageCubemap = PlainCubeMap::Make(Color(0.55f, 0.57f, 0.6f, 1.0f), Color(0.2f, 0.2f, 0.22f, 1.0f));
        // Three pairs of glass textures, for outside, inside and garage. The inside pair is bright
        // with a low alpha colour (0.15) and the outside pair is dark with a high one (0.6).
        data->GlassMainTexExterrior = Plain("GlassMainExterior", Color(0.1f, 0.12f, 0.15f, 1.0f));
        data->GlassAlphaTexExterrior = Plain("GlassAlphaExterior", Color(0.6f, 0.6f, 0.6f, 1.0f));
        data->GlassMainTexInterrior = Plain("GlassMainInterior", Color(0.9f, 0.9f, 0.95f, 1.0f));
        data->GlassAlphaTexInterrior = Plain("GlassAlphaInterior", Color(0.15f, 0.15f, 0.15f, 1.0f));
        data->GlassMainTexGarage = Plain("GlassMainGarage", Color(0.1f, 0.12f, 0.15f, 1.0f));
        data->GlassAlphaTexGarage = Plain("GlassAlphaGarage", Color(0.5f, 0.5f, 0.5f, 1.0f));
        return go;
    });
}

// The clip is named after the car and the sound, such as "<car>/EngineLowRPM", so clips of
// different cars keep apart. The source loops but does not start by itself; playing it is left to
// the component that receives it.
engine::AudioSource* Sound(Transform* sounds, const CarTemplateData& data, const char* name, float length) {
    auto* audio = TemplateNode(name, sounds)->gameObject()->AddComponent<engine::AudioSource>();
    audio->SetClip(engine::AudioClip::Create(data.Name + "/" + name, length));
    audio->playOnAwake = false;
    audio->loop = true;
    return audio;
}

void AttachWheelsPresentation(GameObject& car, const CarPivots& p, const CarTemplateData& data, Transform* sounds) {
    auto* wheels = car.GetComponent<WheelController>();
    // A car without a WheelController has nothing to hold the skid points or the squeal.
    if (!wheels) return;
    wheels->FrontLeftSkidPosition = p.frontLeftSkid;
    wheels->FrontRightSkidPosition = p.frontRightSkid;
    wheels->RearLeftSkidPosition = p.rearLeftSkid;
    wheels->RearRightSkidPosition = p.rearRightSkid;
    // Without a "Sounds" node the squeal source is left as it was, while the level below is still
    // set.
    if (sounds) wheels->WheelSKidSoundSource = Sound(sounds, data, "TyreSqueal", data.sounds.TyreSqueal);
    wheels->WheelSkidSoundLevel = data.wheels.SkidSoundLevel;
}

void AttachLamps(GameObject& car, const CarPivots& p, const CarTemplateData& data) {
    // Both lamp nodes are needed, because everything below hangs from one or the other. Leaving
    // here also means the car gets no light controller.
    if (!p.headLights || !p.brakeLights) return;
    const auto& f = data.lamps;
    auto* lamps = car.AddComponent<PlayerVehicleLightController>();
    const BodyFigures figures = CarBodyFields::Figures(data);
    // The same name and figures are passed in AttachCockpit and AttachLooks, so lamps, cockpit and
    // glass come from the same body shape.
    const std::shared_ptr<const CarMeshes> meshes = CarMeshes::For(data.Name, figures);
    auto front = engine::Material::Create("CarLampSelfIllum");
    front->SetColor(Color(0.92f, 0.93f, 0.95f, 1.0f));
    auto back = engine::Material::Create("CarLampSelfIllum");
    back->SetColor(Color(0.9f, 0.05f, 0.05f, 1.0f));
    // The indicators keep a faint glow of their own; the light controller drives the first
    // material of each lamp renderer.
    auto amber = engine::Material::Create("CarLampSelfIllum");
    amber->SetColor(Color(1.0f, 0.55f, 0.05f, 1.0f));
    amber->SetFloat("_Emission", 0.3f);
    lamps->FrontLightsRenderer = Drawn("FrontLamps", p.headLights, front);
    // Replaces the single material Drawn has set. The front material must stay first, as that is
    // the one the controller drives; the amber one keeps its own glow.
    lamps->FrontLightsRenderer->SetSharedMaterials({front, amber});
    lamps->FrontLightsRenderer->gameObject()->AddComponent<engine::MeshFilter>()->SetSharedMesh(meshes->frontLamps);
    lamps->BackLightsRenderer = Drawn("BackLamps", p.brakeLights, back);
    lamps->BackLightsRenderer->gameObject()->AddComponent<engine::MeshFilter>()->SetSharedMesh(meshes->tailLamps);
    // One material serves both light cones, so a change to it shows on both.
    auto cone = engine::Material::Create("LightConeTransparent");
    lamps->HeadLightPlaneShort = Drawn("HeadLightPlaneShort", p.headLights, cone)->transform();
    // The long beam's cone hangs from the selector lights if the car has them, else from the
    // headlights like the short one.
    lamps->HeadLightPlaneLong = Drawn("HeadLightPlaneLong", p.selectorLights ? p.selectorLights : p.headLights, cone)
                                    ->transform();
    auto* light =
        TemplateNode("HeadLightSource", p.headLights)->gameObject()->AddComponent<engine::Light>();
    light->type = engine::LightType::Spot;
    lamps->HeadLightSource = light;
    // The values from the car file go to the controller, not to the Light itself, which gets only
    // its type here.
    lamps->BrakeLightIntensity = f.BrakeLightIntensity;
    lamps->BackLightIntensity = f.BackLightIntensity;
    lamps->FrontLightIntensity = f.FrontLightIntensity;
    lamps->ShortLightRange = f.ShortLightRange;
    lamps->ShortLightInensity = f.ShortLightIntensity;
    lamps->ShortLightSpotAngle = f.ShortLightSpotAngle;
    lamps->LongLightRange = f.LongLightRange;
    lamps->LongLightInensity = f.LongLightIntensity;
    lamps->LongLightSpotAngle = f.LongLightSpotAngle;
    // One flare asset shared by the four flares of every car.
    static const engine::FlarePtr sLampFlare = std::make_shared<engine::Flare>("CarLamp");
    // Left comes first, so index 0 of both flare lists is the left lamp. With a lampX of 0.6 the
    // flares sit at x = -0.6 and x = 0.6 of their lamp node.
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 at{side * BodyLayout(figures).lampX, 0.0f, 0.0f};
        auto* headFlare = TemplateNode(side < 0 ? "FrontFlareL" : "FrontFlareR", p.headLights, at)
                              ->gameObject()
                              ->AddComponent<engine::LensFlare>();
        headFlare->flare = sLampFlare;
        lamps->FrontLightsLensFlare.emplace_back(headFlare);
        auto* backFlare = TemplateNode(side < 0 ? "BackFlareL" : "BackFlareR", p.brakeLights, at)
                              ->gameObject()
                              ->AddComponent<engine::LensFlare>();
        backFlare->flare = sLampFlare;
        // The rear flares share the asset of the front ones and differ by this red tint and the
        // lower brightness.
        backFlare->color = Color(1.0f, 0.1f, 0.1f, 1.0f);
        backFlare->brightness = 0.6f;
        lamps->BackLightsLensFlare.emplace_back(backFlare);
    }
}

// The cockpit's parts and the driver; returns the driver node.
Transform* AttachCockpit(GameObject& car, const CarPivots& p, const CarTemplateData& data) {
    // The pivot is used without a test: AttachPresentation calls this only for a car that has a
    // cockpit node.
    const auto& f = data.cockpit;
    Transform* cockpit = p.cockpit;
    const BodyFigures figures = CarBodyFields::Figures(data);
    const BodyLayout layout(figures);
    const std::shared_ptr<const CarMeshes> meshes = CarMeshes::For(data.Name, figures);
    // One interior material over the details' palette: the time of day tints it.
    auto trim = engine::Material::Create("CarInterior");
    trim->SetMainTexture(meshes->details);
    auto* interior = car.AddComponent<CarInteriorController>();
    // The car switches it on with the inside view.
    interior->SetEnabled(false);
    // The controller reads the car through this interface, so the component behind it must be on
    // the car before this runs.
    interior->CarControl = engine::Ref<IVehicleControlInterface>(car.GetComponent<IVehicleControlInterface>());
    // Gives a drawn node its mesh and returns the same renderer, so that node, material and mesh
    // can be set in one expression.
    const auto shaped = [&trim](engine::MeshRenderer* renderer, const engine::MeshPtr& mesh) {
        renderer->gameObject()->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        return renderer;
    };
    // The name matters: AttachLooks finds this node as "CockpitMesh" to get at the interior
    // material.
    shaped(Drawn("CockpitMesh", cockpit, trim), meshes->cockpit);
    const Vector3 eye = layout.DriverEye();
    // The column leans back toward the driver; the wheel turns about its own z axis on it.
    Transform* column = TemplateNode("SteeringColumn", cockpit, layout.SteeringWheel());
    column->SetLocalRotation(engine::Quaternion::Euler(-25.0f, 0.0f, 0.0f));
    // The wheel is a child of the leaning column, so a turn about its own z axis stays in the
    // tilted plane.
    interior->SteeringWheel = shaped(Drawn("SteeringWheel", column, trim), meshes->steeringWheel)->gameObject();
    // The lever stands on the centre line (x = 0), 0.3 above the floor and 0.35 ahead of the
    // driver's eye, as +z points to the front of the car.
    interior->GearLever =
        shaped(Drawn("GearLever", cockpit, trim, {0.0f, layout.floorY + 0.3f, eye.z + 0.35f}), meshes->gearLever)
            ->gameObject();
    // Same height and centre line as the gear lever, but 0.02 behind the eye, so the two levers
    // don't overlap.
    interior->HandBrakeLever =
        shaped(Drawn("HandBrakeLever", cockpit, trim, {0.0f, layout.floorY + 0.3f, eye.z - 0.02f}), meshes->handbrake)
            ->gameObject();
    // From here to HighRPM the figures are copied as they are. The rpm points must rise, which
    // CarPresentationFields::Validate checks; nothing is checked again here.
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
    // The dials' widgets keep the cockpit's readings; they belong to no screen, so they are
    // never drawn over the view.
    Transform* dash = TemplateNode("Dashboard", cockpit, {eye.x, layout.belt + 0.05f, layout.SteeringWheel().z + 0.15f});
    // Full transparency is a second guard besides belonging to no screen: the widget holds its
    // state without being seen.
    auto sprite = [dash](const char* name) {
        auto* widget = TemplateNode(name, dash)->gameObject()->AddComponent<engine::ui::UISprite>();
        widget->SetAlpha(0.0f);
        return widget;
    };
    interior->RpmSprite = sprite("RpmArc");
    interior->LowRPMOn = sprite("LowRpmLamp");
    interior->MidRPMOn = sprite("MidRpmLamp");
    interior->HighRPMOn = sprite("HighRpmLamp");
    // The three lamps start switched off. The rpm arc is not in this list and stays enabled.
    for (auto* lamp : {interior->LowRPMOn.get(), interior->MidRPMOn.get(), interior->HighRPMOn.get()})
        lamp->SetEnabled(false);
    // Like the sprites, labels are fully transparent and only hold the current text.
    auto label = [dash](const char* name) {
        auto* l = TemplateNode(name, dash)->gameObject()->AddComponent<engine::ui::UILabel>();
        l->supportEncoding = false;
        l->SetAlpha(0.0f);
        return l;
    };
    interior->SpeedLabel = label("SpeedLabel");
    interior->GearLabel = label("GearLabel");

    // The driver sits behind the wheel; the right hand's anchors sit on the wheel and levers.
    Transform* driver = TemplateNode("Driver", cockpit, {eye.x, layout.floorY, eye.z});
    auto* hands = driver->gameObject()->AddComponent<HandsAnimator>();
    hands->mHandSpeed = f.HandSpeed;
    // The anchors below become children of the wheel and the levers, so those must already exist,
    // and the hands move with them.
    Transform* wheel = interior->SteeringWheel->transform();
    // The grips are 0.18 to the left and right of the hub.
    hands->leftHandSteer = TemplateNode("LeftHandSteer", wheel, {-0.18f, 0.0f, 0.0f});
    hands->rightHandSteer = TemplateNode("RightHandSteer", wheel, {0.18f, 0.0f, 0.0f});
    hands->rightHandGear =
        TemplateNode("RightHandGear", interior->GearLever->transform(), {0.0f, 0.08f, 0.0f});
    hands->rightHandHandbrake = TemplateNode(
        "RightHandHandbrake", interior->HandBrakeLever->transform(), {0.0f, 0.05f, 0.0f});
    // A child of the right grip with no offset, so it starts out exactly at the wheel.
    hands->rightHandFollow = TemplateNode("RightHandFollow", hands->rightHandSteer.get());
    // The elbows hang from the driver node, not from the wheel, so steering does not move them.
    // That node stands at floor height, which puts them 0.1 above the floor.
    hands->leftElbow = TemplateNode("LeftElbow", driver, {-0.3f, 0.1f, 0.15f});
    hands->rightElbow = TemplateNode("RightElbow", driver, {0.3f, 0.1f, 0.15f});
    return driver;
}

void AttachLooks(GameObject& car, const CarPivots& p, const CarTemplateData& data, Transform* driver) {
    // The painted body is looked up by name and may be absent, in which case the lists below hold
    // an empty reference in its place.
    Transform* bodyMesh = p.body ? p.body->Find("BodyMesh") : nullptr;
    auto* parts = car.AddComponent<PlayerVehiclePartEnabler>();
    engine::Ref<GameObject> cockpit = p.cockpit ? p.cockpit->gameObject() : nullptr;
    engine::Ref<GameObject> body = bodyMesh ? bodyMesh->gameObject() : nullptr;
    engine::Ref<GameObject> driverObject = driver ? driver->gameObject() : nullptr;
    // AllList names every part that the interior, exterior and hood lists switch between. A new
    // part shown in one of those views belongs here too.
    parts->AllList = {cockpit, body};
    // From the driver's seat the body stays: the bonnet, the pillars and the roof frame the view.
    parts->InterriorList = {cockpit, body};
    parts->ExterriorList = {body, cockpit};
    // The bonnet view keeps the body but leaves the cockpit out.
    parts->HoodList = {body};
    parts->GarageDisableList = {driverObject};

    auto* shaders = car.AddComponent<PlayerVehicleShaderAdjustment>();
    if (p.body) {
        // A body node is enough for the glass; it does not depend on "BodyMesh" being found.
        auto* glass = Drawn("Glass", p.body, engine::Material::Create("Glass"));
        glass->gameObject()->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            CarMeshes::For(data.Name, CarBodyFields::Figures(data))->glass);
        shaders->GlassRenderer = glass;
        // The glass goes in before the paint, so it is the first entry whenever the car has a
        // body.
        shaders->CubeMappedMeshes.emplace_back(glass);
    }
    if (bodyMesh)
        if (auto* paint = bodyMesh->gameObject()->GetComponent<engine::MeshRenderer>())
            shaders->CubeMappedMeshes.emplace_back(paint);
    if (p.cockpit) {
        // Takes the material that the cockpit mesh, steering wheel, levers and column share, so
        // one tint colours the whole interior. The node exists only after AttachCockpit has run.
        if (auto* trim = p.cockpit->Find("CockpitMesh"))
            if (auto* renderer = trim->gameObject()->GetComponent<engine::MeshRenderer>())
                shaders->Interrior = renderer->sharedMaterial();
        const BodyLayout layout(CarBodyFields::Figures(data));
        // The lamp hangs 0.1 below the roof on the centre line, level with the driver's eye along
        // the car. Its short range of 1.5 keeps the light near the cabin, and it starts switched
        // off.
        auto* lamp = TemplateNode("InteriorLamp", p.cockpit, {0.0f, layout.roofY - 0.1f, layout.DriverEye().z})
                         ->gameObject()
                         ->AddComponent<engine::Light>();
        lamp->type = engine::LightType::Point;
        lamp->range = 1.5f;
        lamp->SetEnabled(false);
        shaders->InterriorLamp = lamp;
    }
    // Index 0 is morning, 1 evening and 2 midnight, in the order the car file lists them. Alpha is
    // not in the file and is fixed at 1.
    for (std::size_t i = 0; i < 3; ++i) {
        const float* c = data.interior.Colors[i];
        shaders->InterriorColors[i] = Color(c[0], c[1], c[2], 1.0f);
        shaders->InterriorLampIntensity[i] = data.interior.LampIntensity[i];
    }

    // A wind streak along the side, hidden from the driver's seat.
    Transform* side = TemplateNode("SideEffect", p.root, {0.0f, 0.4f, 0.0f});
    // Does not start by itself; SideParticleEnableDisable is given the node to switch.
    side->gameObject()->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
    car.AddComponent<SideParticleEnableDisable>()->EnableDisableObject = side;
}

void AttachSoundAndFlames(GameObject& car, const CarPivots& p, const CarTemplateData& data, Transform* sounds) {
    // A car without a "Sounds" node gets no EngineSound at all, but still gets its exhaust.
    if (sounds) {
        auto* voice = car.AddComponent<EngineSound>();
        const auto& s = data.engineSound;
        // The three engine sources are made under the same node as the tyre squeal, each with the
        // clip length from the car file.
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
    // Placed 0.3 of the half width to the right and at the very back. A body 1.8 wide and 4.4 long
    // gives x = 0.27 and z = -2.2.
    Transform* exhaust = TemplateNode(
        "Exhaust", p.root, {0.3f * data.body.Width * 0.5f, 0.3f, -data.body.Length * 0.5f});
    auto* fire = exhaust->gameObject()->AddComponent<ExhaustFireParticleAdjuster>();
    fire->GearShiftEffectLength = data.exhaust.GearShiftEffectLength;
    // Returns the node and its emitter together, because the adjuster needs both: the node to show
    // or hide and the emitter in its particle list.
    auto flame = [exhaust](const char* name, const Color& colour) {
        Transform* node = TemplateNode(name, exhaust);
        auto* emitter = node->gameObject()->AddComponent<engine::ParticleSystem>();
        emitter->startColor = colour;
        emitter->startLifetime = 0.15f;
        emitter->startSize = 0.25f;
        // The flame is hidden until something activates its node.
        node->gameObject()->SetActive(false);
        return std::pair{node, emitter};
    };
    // The gear shift flame is orange and the nitro flame blue; otherwise they are built alike and
    // sit at the same point.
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
    // Looked up once and passed on, as both the wheels and the engine hang their sources on this
    // node.
    Transform* sounds = pivots.root ? pivots.root->Find("Sounds") : nullptr;
    AttachWheelsPresentation(car, pivots, data, sounds);
    AttachLamps(car, pivots, data);
    // Without a cockpit there is no driver, and AttachLooks then puts an empty reference in the
    // garage list.
    Transform* driver = pivots.cockpit ? AttachCockpit(car, pivots, data) : nullptr;
    AttachLooks(car, pivots, data, driver);
    AttachSoundAndFlames(car, pivots, data, sounds);
}

}  // namespace

// Can be called any number of times. The static is initialised on the first call alone, so the
// hook is added once per process and a car isn't fitted twice by two copies of it. The shared
// assets are looked at again on every call.
void InstallCarPresentationBuildHook() {
    static const int token = CarTemplates::AddBuildHook(AttachPresentation);
    (void)token;
    // The resources may have been cleared since (tests do).
    RegisterSharedAssets();
}

}  // namespace vd
