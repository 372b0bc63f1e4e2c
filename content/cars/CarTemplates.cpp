/*
 * Turns a car's figures into a finished object tree and registers the builders that do so on
 * demand. RegisterAll loads the catalogue and passes each car to Register, which keeps one shared
 * copy of the figures for both the data asset and the builder. Build then lays out pivots, body,
 * wheels, sounds, engine and set-up, runs the build hooks, and switches the car on as its very
 * last step. The hooks sit in one table for the whole program, so a hook added once applies to
 * each car built afterwards.
 */
#include "content/cars/CarTemplates.h"

#include <map>
#include <utility>
#include <vector>

#include "content/cars/CarBodyFields.h"
#include "content/cars/CarPresentationTemplate.h"
#include "content/cars/CarTemplateLoader.h"
#include "content/cars/PlayerVehicleTemplate.h"
#include "content/cars/TemplateNode.h"
#include "content/fields/FaultList.h"
#include "content/meshes/CarMeshes.h"
#include "content/meshes/Palette.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/ui/widgets/UILabel.h"
#include "vehicle/EngineSimulator.h"
#include "vehicle/PlayerVehicleSetup.h"
#include "vehicle/looks/PlateLook.h"

namespace vd {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The table is created on first use, so a hook can be added even during static initialisation. A
// map keyed by a rising token also gives the running order: first added, first run.
std::map<int, CarTemplates::BuildHook>& Hooks() {
    static std::map<int, CarTemplates::BuildHook> sHooks;
    return sHooks;
}
// Counts up from 1 and never goes back, so removing a hook does not free its token for another
// one.
int& NextHookToken() {
    static int sToken = 1;
    return sToken;
}

// Register stores under this key and Figures looks it up, so both have to build it here: "Mini"
// becomes "CarFigures/Mini".
std::string FiguresName(std::string_view carName) {
    return "CarFigures/" + std::string(carName);
}

}  // namespace

int CarTemplates::AddBuildHook(BuildHook hook) {
    const int token = NextHookToken()++;
    Hooks().emplace(token, std::move(hook));
    return token;
}

// An unknown or already removed token changes nothing. A hook must not remove itself while it
// runs, because the loop in Build still stands on its entry in the map.
void CarTemplates::RemoveBuildHook(int token) {
    Hooks().erase(token);
}

GameObject* CarTemplates::Build(const CarTemplateData& data) {
    // The wheels and the car controller attach through their own hook.
    InstallPlayerVehicleBuildHook();
    InstallCarPresentationBuildHook();
    const float w = data.body.Width;
    const float h = data.body.Height;
    const float l = data.body.Length;
    const float r = data.setup.WheelRadius;
    // The layout, the meshes and the paint all come from this one set of figures, which keeps the
    // nodes in line with the mesh they belong to.
    const BodyFigures figures = CarBodyFields::Figures(data);
    const BodyLayout layout(figures);
    const std::shared_ptr<const CarMeshes> meshes = CarMeshes::For(data.Name, figures);

    GameObject* car = GameObject::Create(data.Name);
    // Built inactive so every component wakes with its values already set.
    car->SetActive(false);
    // A negative index means no layer has that name; the car then keeps the layer it was created
    // with.
    if (const int layer = engine::LayerMask::NameToLayer("PlayerVehicle"); layer >= 0) car->SetLayer(layer);
    Transform* root = car->transform();

    // The body box stands on the road up to the roof, where the traffic's side probes look for
    // it, and reaches a little under the road so the contact rays along the road run inside it.
    auto* box = car->AddComponent<engine::BoxCollider>();
    // With h = 1.4 and 0.3 below the road, the centre is at 0.55 and the height is 1.7, so the box
    // runs from -0.3 up to 1.4.
    box->center = Vector3(0.0f, (h - kBodyBelowRoad) / 2.0f, 0.0f);
    box->size = Vector3(w, h + kBodyBelowRoad, l);

    // Each pivot is the child of the one before, so a yaw carries the pitch and roll with it. Body
    // and Wheels are siblings under the roll pivot: moving Body for the ride height leaves the
    // wheels where they are.
    Transform* steering = TemplateNode("SteeringRotationPoint", root, {});
    Transform* pitch = TemplateNode("LongitudalRotationPoint", steering, {});
    Transform* roll = TemplateNode("LateralRotationPoint", pitch, {});
    Transform* body = TemplateNode("Body", roll, {});
    TemplateNode("DriverPos", body, layout.DriverEye());
    TemplateNode("HoodPos", body, layout.HoodEye());
    TemplateNode("HeadLights", body, {0.0f, layout.lampY, layout.nose});
    TemplateNode("BrakeLights", body, {0.0f, layout.tailLampY, layout.tail});
    TemplateNode("SelectorLights", body, {0.0f, layout.lampY, layout.nose});
    // The cockpit's parts sit where the body's figures put them, in the body's own space.
    TemplateNode("Cockpit", body, {});
    // The car faces +z, so this point lies 0.3 above the belt line and 0.2 behind the foot of the
    // windscreen.
    TemplateNode("Mirror", body, {0.0f, layout.belt + 0.3f, layout.windscreenFoot - 0.2f});
    Transform* frontPlate = TemplateNode("FrontPlate", body, layout.FrontPlate());
    Transform* rearPlate = TemplateNode("RearPlate", body, layout.RearPlate());
    // Half a turn about the vertical axis makes this plate face backwards, away from the body.
    rearPlate->SetLocalRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));

    // Each wheel: a placed node, the camber node the set-up tilts (it sits at the wheel's local
    // origin, since the camber writes its local position), then the spinning axis.
    Transform* wheels = TemplateNode("Wheels", roll, {});
    const float wx = layout.wheelX;
    struct Corner {
        const char* node;
        const char* camber;
        const char* axis;
        const char* skid;
        float x, z;
    };
    // The row order matters: cambers[0] to cambers[3] are wired to the set-up's FL, FR, RL and RR
    // fields by index further down. Left is negative x.
    const Corner corners[] = {
        {"FrontLeft", "FLCamber", "FrontLeftAxis", "FrontLeftSkidPosition", -wx, layout.frontAxle},
        {"FrontRight", "FRCamber", "FrontRightAxis", "FrontRightSkidPosition", wx, layout.frontAxle},
        {"RearLeft", "RLCamber", "RearLeftAxis", "RearLeftSkidPosition", -wx, layout.rearAxle},
        {"RearRight", "RRCamber", "RearRightAxis", "RearRightSkidPosition", wx, layout.rearAxle},
    };
    // The paint and the rims the set-up colours: one body material, one rim material shared
    // by the four rims; the trim, tyres and details sample the details' palette.
    auto bodyMaterial = engine::Material::Create("CarBody");
    // The instances made here are the ones handed to PlayerVehicleSetup below together with the
    // renderers that use them, so both sides refer to the same paint.
    bodyMaterial->SetColor(figures.paint);
    auto rimMaterial = engine::Material::Create("CarRim");
    rimMaterial->SetColor(engine::Color(0.72f, 0.73f, 0.75f, 1.0f));
    auto details = engine::Material::Create("Diffuse");
    details->SetName(data.Name + "/Details");
    details->SetMainTexture(meshes->details);
    auto tyre = engine::Material::Create("Diffuse");
    tyre->SetName(data.Name + "/Tyre");
    tyre->SetColor(engine::Color(0.07f, 0.07f, 0.08f, 1.0f));
    Transform* bodyNode = TemplateNode("BodyMesh", body, {0.0f, 0.0f, 0.0f});
    bodyNode->gameObject()->AddComponent<engine::MeshFilter>()->SetSharedMesh(meshes->body);
    auto* bodyMesh = bodyNode->gameObject()->AddComponent<engine::MeshRenderer>();
    bodyMesh->SetSharedMaterials({bodyMaterial, details});
    Transform* cambers[4] = {};
    engine::MeshRenderer* rims[4] = {};
    for (int i = 0; i < 4; ++i) {
        const Corner& c = corners[i];
        // Placing the wheel's centre one radius up rests the tyre on the road: with r = 0.3 the
        // centre is at y 0.3 and the lowest point at 0.
        Transform* placed = TemplateNode(c.node, wheels, {c.x, r, c.z});
        cambers[i] = TemplateNode(c.camber, placed, {});
        GameObject* axis = TemplateNode(c.axis, cambers[i], {})->gameObject();
        axis->AddComponent<engine::MeshFilter>()->SetSharedMesh(meshes->wheel);
        rims[i] = axis->AddComponent<engine::MeshRenderer>();
        // The rim first: the set-up paints each rim renderer's first material.
        rims[i]->SetSharedMaterials({rimMaterial, tyre});
        // The contact point hangs from the root, not from the wheel, so steering, body roll and
        // camber do not lift it off the road.
        TemplateNode(c.skid, root, {c.x, 0.0f, c.z});
    }

    // For a car 4 long and 1.4 high this lands at y 3.0 and z -5.2, and BackPos below at y 0.84
    // and z -2.2.
    TemplateNode("TopCamRefPos", root, {0.0f, h + 1.6f, -l * 0.5f - 3.2f});
    TemplateNode("BackPos", root, {0.0f, h * 0.6f, -l * 0.5f - 0.2f});
    // The nodes created with false carry their own inactive flag, so switching the car on at the
    // end does not switch them on.
    TemplateNode("RightParticles", root, {w * 0.5f, 0.3f, l * 0.25f}, false);
    TemplateNode("LeftParticles", root, {-w * 0.5f, 0.3f, l * 0.25f}, false);
    TemplateNode("ExplostionTransform", root, {0.0f, h * 0.5f, l * 0.3f}, false);
    TemplateNode("ShadowPlane", root, {0.0f, 0.01f, 0.0f});
    // Sound slots with stand-in clips: the audio clock plays a clip for its length.
    Transform* sounds = TemplateNode("Sounds", root, {});
    // The clip name doubles as the node name under Sounds. Because playOnAwake is cleared while
    // the car is still inactive, activating the car starts none of these sources.
    auto source = [&](const char* clipName, float length, bool loop) {
        auto* audio =
            TemplateNode(clipName, sounds, {})->gameObject()->AddComponent<engine::AudioSource>();
        audio->SetClip(engine::AudioClip::Create(data.Name + "/" + clipName, length));
        audio->playOnAwake = false;
        audio->loop = loop;
        return audio;
    };
    engine::AudioSource* gearChange = source("GearChange", data.sounds.GearChange, false);
    engine::AudioSource* nitroStart = source("NitrousStart", data.sounds.NitrousStart, false);
    engine::AudioSource* nitroMiddle = source("NitrousMiddle", data.sounds.NitrousMiddle, true);
    engine::AudioSource* nitroEnd = source("NitrousEnd", data.sounds.NitrousEnd, false);
    source("EngineLoop", data.sounds.EngineLoop, true);

    auto* engineSim = car->AddComponent<EngineSimulator>();
    // The figures have to be in the engine before setup->Init below, which is given this engine to
    // work with.
    data.ApplyTo(*engineSim);
    engineSim->GearChangeSound = engine::Ref<engine::AudioSource>(gearChange);
    engineSim->NitrousStartSound = engine::Ref<engine::AudioSource>(nitroStart);
    engineSim->NitrousMiddleSound = engine::Ref<engine::AudioSource>(nitroMiddle);
    engineSim->NitrousEndSound = engine::Ref<engine::AudioSource>(nitroEnd);

    auto* setup = car->AddComponent<PlayerVehicleSetup>();
    data.ApplyTo(*setup);
    setup->RideHeightAdjustPosition = engine::Ref<Transform>(body);
    setup->FLCamberTransform = engine::Ref<Transform>(cambers[0]);
    setup->FRCamberTransform = engine::Ref<Transform>(cambers[1]);
    setup->RLCamberTransform = engine::Ref<Transform>(cambers[2]);
    setup->RRCamberTransform = engine::Ref<Transform>(cambers[3]);
    setup->BodyMaterial = bodyMaterial;
    setup->RimMaterial = rimMaterial;
    setup->BodyRenderers.emplace_back(bodyMesh);
    for (engine::MeshRenderer* rim : rims) setup->RimRenderers.emplace_back(rim);
    // The plate colours are the same for each car, so the texture is made on the first build and
    // reused; only the material that carries it is made per car.
    static const std::shared_ptr<engine::Texture2D> sPlateColours =
        Palette({{0.93f, 0.93f, 0.88f, 1.0f}, {0.05f, 0.06f, 0.12f, 1.0f}}).Texture("PlateColours");
    auto plateMaterial = engine::Material::Create("Diffuse");
    plateMaterial->SetName(data.Name + "/Plate");
    plateMaterial->SetMainTexture(sPlateColours);
    for (Transform* plate : {frontPlate, rearPlate}) {
        auto* label = plate->gameObject()->AddComponent<engine::ui::UILabel>();
        label->supportEncoding = false;  // plates print as typed, never as colour markup
        // The plate shows on the car (PlateLook), not as a screen widget.
        label->SetAlpha(0.0f);
        setup->Plates.emplace_back(label);
        GameObject* look = TemplateNode("PlateMesh", plate)->gameObject();
        look->AddComponent<engine::MeshFilter>();
        look->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(plateMaterial);
        look->AddComponent<PlateLook>()->Label = engine::Ref<engine::ui::UILabel>(label);
    }
    // Until the car controller binds the wheels too, the garage figures read the engine.
    setup->Init(engineSim, nullptr);

    // The pivots are gathered once, after the nodes above exist, and the same set goes to each
    // hook.
    const CarPivots pivots = CarPivots::Of(car);
    // Hooks run in token order while the car is still inactive, so components they add can also be
    // filled in before they wake. An empty hook is skipped, since calling an empty std::function
    // throws.
    for (const auto& [token, hook] : Hooks())
        if (hook) hook(*car, pivots, data);

    car->SetActive(true);
    return car;
}

// The figures are copied, so the caller's data may go away afterwards. No check is made here.
void CarTemplates::Register(const CarTemplateData& data) {
    auto figures = std::make_shared<CarTemplateData>(data);
    engine::Resources::RegisterData<CarTemplateData>(FiguresName(data.Name), figures);
    // The builder captures this pointer by value, which keeps the figures alive for as long as
    // either registration holds the builder. Being const, it also stops a build from altering what
    // the next one reads.
    std::shared_ptr<const CarTemplateData> shared = figures;
    auto builder = [shared]() -> GameObject* { return Build(*shared); };
    engine::Resources::Register(data.Name, builder);
    engine::Resources::Register("Cars/" + data.Name, builder);
}

// The whole catalogue is loaded before the first Register call, so a fault in one file keeps back
// the cars with good files too. Cars registered by an earlier call are not taken away.
bool CarTemplates::RegisterAll(const std::filesystem::path& carsFolder) {
    CarTemplateLoader::Catalogue catalogue = CarTemplateLoader::LoadCatalogue(carsFolder);
    if (!FaultList::LogAll("Car data", catalogue.errors, "no car template was registered"))
        return false;
    for (const auto& [name, data] : catalogue.cars) Register(data);
    return true;
}

bool CarTemplates::RegisterAll() {
    return RegisterAll(CarTemplateLoader::DefaultCarsFolder());
}

std::shared_ptr<const CarTemplateData> CarTemplates::Figures(std::string_view carName) {
    return engine::Resources::LoadData<CarTemplateData>(FiguresName(carName));
}

}  // namespace vd
