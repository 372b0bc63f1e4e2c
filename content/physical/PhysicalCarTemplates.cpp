/*
 * Turns a wheel-collider car's figures into a tree of scene objects and puts a factory for it into
 * engine::Resources. RegisterAll takes the names the loader lists, the name overload of Register
 * loads each file, and the data overload stores one shared copy that serves both Figures and the
 * factory. Build runs when the factory is called, not at registration, so each call makes a new
 * tree with its own materials, while the tyre mesh is shared by all cars. Registration has to come
 * before a car or its figures are asked for by name.
 */
#include "content/physical/PhysicalCarTemplates.h"

#include <cmath>

#include "content/cars/BoxMesh.h"
#include "content/physical/PhysicalCarLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/dynamics/Rigidbody.h"
#include "engine/physics/dynamics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "race/recording/CarRecorder.h"
#include "vehicle/physical/CarAntiRollBar.h"
#include "vehicle/physical/CarController.h"
#include "vehicle/physical/CarSoundController.h"
#include "vehicle/physical/CarWheel.h"
#include "vehicle/physical/CarWheelController.h"

namespace vd {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The one place that forms the key, so that Register stores the figures where Figures looks for
// them.
std::string FiguresName(std::string_view name) { return "PhysicalCarFigures/" + std::string(name); }

// The position is local to the parent, so moving a group such as "Positions" or "Audio" moves all
// that hangs below it.
Transform* Node(std::string name, Transform* parent, const Vector3& at) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->transform()->SetLocalPosition(at);
    return go->transform();
}

// Makes a new material at each call, so two cars built from the same figures have brake lights
// that can be changed separately.
engine::MaterialPtr Paint(std::string name, const Color& color) {
    auto m = engine::Material::Create();
    m->SetName(std::move(name));
    m->SetColor(color);
    return m;
}

// A tyre: a 16-sided drum of diameter and width 1 around the x axis.
engine::MeshPtr UnitTyre() {
    // Built on the first call and then handed out to every wheel of every car. A change to this
    // mesh would show on all of them; the wheel's real size comes from the node's scale.
    static const engine::MeshPtr tyre = [] {
        constexpr int kSides = 16;
        auto mesh = engine::Mesh::Create("PhysicalCarTyre");
        std::vector<Vector3> v;
        std::vector<int> t;
        for (int i = 0; i < kSides; ++i) {
            // Each side spans the angles a0 to a1. For i = 4 of 16, a0 is a quarter turn, about
            // 1.5708, and p0 lies at y 0, z 0.5.
            const float a0 = 6.2831853f * static_cast<float>(i) / kSides, a1 = 6.2831853f * static_cast<float>(i + 1) / kSides;
            const Vector3 p0{0, 0.5f * std::cos(a0), 0.5f * std::sin(a0)}, p1{0, 0.5f * std::cos(a1), 0.5f * std::sin(a1)};
            // Each side adds ten vertices of its own, four for the tread and three for each of the
            // two caps, so base is 0, 10, 20 and so on.
            const int base = static_cast<int>(v.size());
            v.insert(v.end(), {p0 + Vector3{-0.5f, 0, 0}, p0 + Vector3{0.5f, 0, 0}, p1 + Vector3{0.5f, 0, 0},
                               p1 + Vector3{-0.5f, 0, 0}});
            // The tread quad's two triangles are listed in both windings, so the face is there
            // from outside and from inside alike.
            t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3, base, base + 2, base + 1,
                               base, base + 3, base + 2});
            // One wedge of the flat cap at each end: the hub point and the two rim points, again
            // in both windings. Together the sixteen wedges close the drum.
            for (float side : {-0.5f, 0.5f}) {
                const int c = static_cast<int>(v.size());
                v.insert(v.end(), {Vector3{side, 0, 0}, p0 + Vector3{side, 0, 0}, p1 + Vector3{side, 0, 0}});
                t.insert(t.end(), {c, c + 1, c + 2, c, c + 2, c + 1});
            }
        }
        // The normals and bounds are worked out from the vertices and triangles, so both have to
        // be set first. The moves leave v and t unusable.
        mesh->SetVertices(std::move(v));
        mesh->SetTriangles(std::move(t));
        mesh->RecalculateNormals();
        mesh->RecalculateBounds();
        return mesh;
    }();
    return tyre;
}

// The mesh is expected to have size 1, so the scale is the finished size in metres. The scale sits
// on the node itself, and a child hung below it would be stretched too.
engine::MeshRenderer* Shape(std::string name, Transform* parent, const Vector3& at, const Vector3& size,
                            const engine::MeshPtr& mesh, const engine::MaterialPtr& material) {
    Transform* node = Node(std::move(name), parent, at);
    node->SetLocalScale(size);
    node->gameObject()->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* r = node->gameObject()->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(material);
    return r;
}

// The name is copied into the node because it is needed again for the clip, which is called
// "<car>/<name>". With playOnAwake off the source stays silent until something plays it.
engine::AudioSource* Source(Transform* parent, const std::string& car, std::string name, float length) {
    Transform* node = Node(name, parent, {});
    auto* s = node->gameObject()->AddComponent<engine::AudioSource>();
    s->SetClip(engine::AudioClip::Create(car + "/" + name, length));
    s->playOnAwake = false;
    return s;
}

}  // namespace

// Uses the figures as given and checks none of them; the name overload of Register passes on only
// data that loaded without errors. The wheels are made in the middle, because the controllers and
// the anti-roll bar below take pointers to them.
GameObject* PhysicalCarTemplates::Build(const PhysicalCarData& d) {
    GameObject* car = GameObject::Create(d.Name);
    Transform* root = car->transform();
    auto* rb = car->AddComponent<engine::Rigidbody>();
    rb->SetMass(d.Mass);
    rb->SetDrag(d.Drag);
    rb->SetAngularDrag(d.AngularDrag);

    Transform* colliders = Node("Collider", root, {});
    // The box's offset is carried by the node's position and only its size is set on the collider.
    // The visible BodyMesh uses the same centre and size, so look and collision shape agree.
    auto* body = Node("Body", colliders, d.BodyCenter)->gameObject()->AddComponent<engine::BoxCollider>();
    body->size = d.BodySize;
    auto* cabin = Node("Cabin", colliders, d.CabinCenter)->gameObject()->AddComponent<engine::BoxCollider>();
    cabin->size = d.CabinSize;
    // Only a marker node: the point reaches the controller through its COM field below, and
    // nothing here sets it on the Rigidbody.
    Transform* com = Node("COM", root, d.CenterOfMass);
    Transform* positions = Node("Positions", root, {});
    // Negative x is the left side, as with the left wheels below, so the driver sits 0.38 left of
    // the middle, at cabin height and 0.1 ahead of the cabin's centre.
    Transform* driver = Node("DriverPos", positions, {-0.38f, d.CabinCenter.y, d.CabinCenter.z + 0.1f});
    // Lies 0.35 above the body's top: with a centre at 0.5 and a height of 0.6 the top is 0.8 and
    // the point is at 1.15. The z is a quarter of the body's length from the root, not from the
    // body's centre.
    Transform* hood = Node("HoodPos", positions, {0, d.BodyCenter.y + d.BodySize.y * 0.5f + 0.35f, d.BodySize.z * 0.25f});

    // A second node with the car's name, which gathers the visible body. It is the one entry of
    // ExteriorList below.
    Transform* look = Node(d.Name, root, {});
    Shape("BodyMesh", look, d.BodyCenter, d.BodySize, BoxMesh::Unit(), Paint(d.Name + "/Body", d.BodyColor));
    Shape("CabinMesh", look, d.CabinCenter, d.CabinSize, BoxMesh::Unit(), Paint(d.Name + "/Glass", Color(0.1f, 0.12f, 0.15f, 1)));
    // Both lights share this one material and the controller gets the same pointer, so a single
    // change alters left and right together.
    auto brake = Paint(d.Name + "/BrakeLight", Color(0.5f, 0.02f, 0.02f, 1));
    brake->SetFloat("_Intensity", d.BrakeLightStartValue);
    // One centimetre behind the body's rear face. For a body centred on z 0 and 4 long this is
    // -2.01, and a light 0.04 deep reaches from -1.99 to -2.03, so it stands out of the body
    // instead of being buried in it.
    const float tail = d.BodyCenter.z - d.BodySize.z * 0.5f - 0.01f;
    Transform* lights = Node("BrakeLights", look, {});
    for (float side : {-1.0f, 1.0f})
        Shape(side < 0 ? "Left" : "Right", lights, {side * (d.BodySize.x * 0.5f - 0.2f), d.BodyCenter.y + 0.15f, tail},
              {0.3f, 0.12f, 0.04f}, BoxMesh::Unit(), brake);
    Node("Exhaust out", root, {0.5f, d.BodyCenter.y - d.BodySize.y * 0.4f, tail});

    // Both components are added before the wheels exist; their references are filled in after the
    // loop, before Build returns the car.
    auto* controller = car->AddComponent<CarController>();
    auto* wheelSet = car->AddComponent<CarWheelController>();
    Transform* wheelColliders = Node("WheelColliders", root, {});
    Transform* visuals = Node("Wheels", root, {});
    const auto tyreMaterial = Paint(d.Name + "/Tyre", Color(0.08f, 0.08f, 0.09f, 1));
    const auto spokeMaterial = Paint(d.Name + "/Rim", Color(0.7f, 0.7f, 0.72f, 1));
    struct Corner {
        const char* collider;
        const char* visual;
        float x, z;
    };
    // The order FL, FR, RL, RR is the index order of wc, cw and vw. The assignments after the loop
    // rely on it, so reordering the rows would connect wheels to the wrong corners.
    const Corner corners[4] = {{"Wheel_FL", "FL", -d.HalfTrack, d.FrontZ}, {"Wheel_FR", "FR", d.HalfTrack, d.FrontZ},
                               {"Wheel_RL", "RL", -d.HalfTrack, d.RearZ}, {"Wheel_RR", "RR", d.HalfTrack, d.RearZ}};
    engine::WheelCollider* wc[4];
    CarWheel* cw[4];
    Transform* vw[4];
    for (int i = 0; i < 4; ++i) {
        const Corner& c = corners[i];
        Transform* node = Node(c.collider, wheelColliders, {c.x, d.WheelHeight, c.z});
        auto* w = node->gameObject()->AddComponent<engine::WheelCollider>();
        w->SetRadius(d.WheelRadius);
        w->SetMass(d.WheelMass);
        w->SetWheelDampingRate(d.WheelDampingRate);
        w->SetSuspensionDistance(d.SuspensionDistance);
        w->SetSuspensionSpring({d.Spring, d.Damper, d.TargetPosition});
        w->SetForceAppPointDistance(d.ForceAppPointDistance);
        // The grip figure pairs with the extremum slip and the drift figure with the asymptote
        // slip. The same four values are copied to CarWheel below, so the two components start
        // from equal figures.
        w->SetForwardFriction({d.ForwardExtremumSlip, d.LonGrip, d.ForwardAsymptoteSlip, d.LonDrift, 1.0f});
        w->SetSidewaysFriction({d.SidewaysExtremumSlip, d.LatGrip, d.SidewaysAsymptoteSlip, d.LatDrift, 1.0f});
        auto* wheel = node->gameObject()->AddComponent<CarWheel>();
        wheel->LonGrip = d.LonGrip;
        wheel->LonDrift = d.LonDrift;
        wheel->LatGrip = d.LatGrip;
        wheel->LatDirft = d.LatDrift;
        wheel->SkidStartLateralSlip = d.SkidStartLateralSlip;
        // Puts the visual wheel where the suspension's target position leaves it. With WheelHeight
        // 0.5, a distance of 0.2 and a target of 0.5 it hangs at 0.4; a target of 1 leaves it at
        // WheelHeight, and 0 lowers it by the whole distance.
        Transform* visual = Node(c.visual, visuals, {c.x, d.WheelHeight - d.SuspensionDistance * (1 - d.TargetPosition), c.z});
        const float diameter = d.WheelRadius * 2.0f;
        // The unit tyre turns about x, so the width goes into x and the diameter into y and z.
        Shape("Tyre", visual, {}, {d.WheelWidth, diameter, diameter}, UnitTyre(), tyreMaterial);
        // Two centimetres wider than the tyre, so the bar sticks out by one on each side and is
        // not hidden inside the drum.
        Shape("Spoke", visual, {}, {d.WheelWidth + 0.02f, diameter * 0.8f, 0.1f}, BoxMesh::Unit(), spokeMaterial);
        wc[i] = w;
        cw[i] = wheel;
        vw[i] = visual;
    }
    controller->WheelCollFL = wc[0];
    controller->WheelCollFR = wc[1];
    controller->WheelCollRL = wc[2];
    controller->WheelCollRR = wc[3];
    controller->FrontLeftWheelT = vw[0];
    controller->FrontRightWheelT = vw[1];
    controller->RearLeftWheelT = vw[2];
    controller->RearRightWheelT = vw[3];
    wheelSet->mWheelZorvFL = cw[0];
    wheelSet->mWheelZorvFR = cw[1];
    wheelSet->mWheelZorvRL = cw[2];
    wheelSet->mWheelZorvRR = cw[3];
    // Both axles driven gives 2, front only gives 1, and all else gives 0, which covers rear drive
    // as well as a car with neither flag set.
    wheelSet->DiffType = d.Rwd && d.Fwd ? 2 : d.Fwd ? 1 : 0;
    controller->COM = com;
    controller->DriverPos = driver;
    controller->HoodPos = hood;
    controller->MaxEngineRPM = d.MaxEngineRPM;
    controller->MinEngineRPM = d.MinEngineRPM;
    controller->MaxEngineTorque = d.MaxEngineTorque;
    controller->EngineTorqueConstant = d.EngineTorqueConstant;
    controller->EngineFriction = d.EngineFriction;
    controller->EngineInertia = d.EngineInertia;
    controller->SteerAngle = d.SteerAngle;
    controller->SteerSpeedReducement = d.SteerSpeedReducement;
    controller->BrakeTorque = d.BrakeTorque;
    controller->HandlingCoefficient = d.HandlingCoefficient;
    controller->AutomaticTransmission = d.Automatic;
    controller->GearRatio = d.GearRatio;
    controller->FinalGearRatio = d.FinalGearRatio;
    controller->Rwd = d.Rwd;
    controller->Fwd = d.Fwd;
    controller->DriftCoefficient = d.DriftCoefficient;
    controller->BrakeLightMaterial = brake;
    controller->BrakeLightStartValue = d.BrakeLightStartValue;
    // The visual wheels hang from the root, not from this node, so they are not part of the
    // exterior.
    controller->ExterriorList = {engine::Ref<GameObject>(look->gameObject())};

    auto* bar = car->AddComponent<CarAntiRollBar>();
    bar->WheelFL = wc[0];
    bar->WheelFR = wc[1];
    bar->WheelRL = wc[2];
    bar->WheelRR = wc[3];
    bar->AntiRoll = d.AntiRoll;
    bar->Correction = d.AntiRollCorrection;

    auto* sound = car->AddComponent<CarSoundController>();
    Transform* audio = Node("Audio", root, {0, d.BodyCenter.y, d.FrontZ});
    Transform* skid = Node("SkidAudio", root, {0, 0.1f, 0});
    sound->EngineSoundLevel = d.EngineLevel;
    sound->WheelSoundLevel = d.WheelLevel;
    sound->OtherSoundLevel = d.OtherLevel;
    // All four targets are floats passed by reference, so the compiler won't notice a swapped
    // pair: the order is min pitch, max pitch, min volume, max volume.
    auto ramp = [](const PhysicalCarClip& c, float& minPitch, float& maxPitch, float& minVol, float& maxVol) {
        minPitch = c.minPitch, maxPitch = c.maxPitch, minVol = c.minVolume, maxVol = c.maxVolume;
    };
    sound->EngineThrottleSource = Source(audio, d.Name, "EngineThrottle", d.Throttle.length);
    ramp(d.Throttle, sound->EngineThrottleMinPitch, sound->EngineThrottleMaxPitch, sound->EngineThrottleMinVol, sound->EngineThrottleMaxVol);
    sound->EngineLowRPMSource = Source(audio, d.Name, "EngineLowRPM", d.LowRpm.length);
    ramp(d.LowRpm, sound->EngineLowRPMMinPitch, sound->EngineLowRPMMaxPitch, sound->EngineLowRPMMinVol, sound->EngineLowRPMMaxVol);
    sound->EngineHighRPMSource = Source(audio, d.Name, "EngineHighRPM", d.HighRpm.length);
    ramp(d.HighRpm, sound->EngineHighRPMMinPitch, sound->EngineHighRPMMaxPitch, sound->EngineHighRPMMinVol, sound->EngineHighRPMMaxVol);
    sound->TransmissionSource = Source(audio, d.Name, "Transmission", d.Transmission.length);
    ramp(d.Transmission, sound->TransmissionMinPitch, sound->TransmissionMaxPitch, sound->TransmissionMinVol, sound->TransmissionMaxVol);
    sound->TransmissionMinSpeed = d.TransmissionMinSpeed;
    sound->TransmissionMaxSpeed = d.TransmissionMaxSpeed;
    sound->GearShiftPitch = d.GearShift.pitch;
    sound->TurboDischargePitch = d.Turbo.pitch;
    // The one-shot, rolling and skid sources: a clip and a base volume each.
    struct Plain {
        // Pointers to members let one loop fill the source and the volume of each row. The clip is
        // held by reference into d, which is enough because the table does not outlive this call.
        engine::Ref<engine::AudioSource> CarSoundController::*source;
        float CarSoundController::*volume;
        const PhysicalCarClip& clip;
        Transform* parent;
        const char* name;
    };
    const Plain plain[] = {
        {&CarSoundController::GearShiftSource, &CarSoundController::GearShiftVol, d.GearShift, audio, "GearShift"},
        {&CarSoundController::TurboDischargeSource, &CarSoundController::TurboDischargeVol, d.Turbo, audio, "TurboDischarge"},
        {&CarSoundController::Crash1Source, &CarSoundController::Crash1Vol, d.Crash1, audio, "Crash1"},
        {&CarSoundController::Crash2Source, &CarSoundController::Crash2Vol, d.Crash2, audio, "Crash2"},
        {&CarSoundController::Crash3Source, &CarSoundController::Crash3Vol, d.Crash3, audio, "Crash3"},
        {&CarSoundController::GravelSource, &CarSoundController::GravelVol, d.Gravel, skid, "Gravel"},
        {&CarSoundController::AsphaltSource, &CarSoundController::AsphaltVol, d.Asphalt, skid, "Asphalt"},
        {&CarSoundController::GrassSource, &CarSoundController::GrassVol, d.Grass, skid, "Grass"},
        {&CarSoundController::SkidAsphaltSource, &CarSoundController::SkidAsphaltVol, d.SkidAsphalt, skid, "SkidAsphalt"},
        {&CarSoundController::SkidGravelSource, &CarSoundController::SkidGravelVol, d.SkidGravel, skid, "SkidGravel"},
    };
    for (const Plain& p : plain) {
        sound->*p.source = Source(p.parent, d.Name, p.name, p.clip.length);
        // Here the clip's maxVolume serves as the base volume. The pitches for gear shift and
        // turbo were already copied above, outside this table.
        sound->*p.volume = p.clip.maxVolume;
    }
    // Has to follow the loop above, which creates five of these six sources; before it their
    // references are still unset. The transmission source was made earlier and joins them because
    // it loops too.
    for (auto* s : {sound->GravelSource.get(), sound->AsphaltSource.get(), sound->GrassSource.get(),
                    sound->SkidAsphaltSource.get(), sound->SkidGravelSource.get(), sound->TransmissionSource.get()})
        s->loop = true;

    car->AddComponent<Recording::CarRecorder>();
    const int layer = engine::LayerMask::NameToLayer("PlayerVehicle");
    // Walks the whole tree with its own stack and puts each object on the car's layer. It stands
    // at the end because a node added later would keep the layer it was created with.
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->SetLayer(layer);
        for (Transform* child : t->Children()) stack.push_back(child);
    }
    return car;
}

void PhysicalCarTemplates::Register(const PhysicalCarData& data) {
    // A copy of its own, so the caller's data may go away after this call. The factory's lambda
    // keeps the copy alive for as long as the registration lasts.
    auto figures = std::make_shared<PhysicalCarData>(data);
    engine::Resources::RegisterData<PhysicalCarData>(FiguresName(data.Name), figures);
    std::shared_ptr<const PhysicalCarData> shared = figures;
    engine::Resources::Register(kPathPrefix + data.Name, [shared]() -> GameObject* { return Build(*shared); });
}

// On any fault each error is logged and nothing from this file is registered. The resource path is
// formed from the Name in the loaded data, not from this argument.
bool PhysicalCarTemplates::Register(const std::string& name) {
    const auto result = PhysicalCarLoader::LoadFile(PhysicalCarLoader::Folder() / (name + ".json"));
    if (!result.ok()) {
        for (const std::string& error : result.errors) engine::Log::Error("Wheel-collider car data: " + error);
        return false;
    }
    Register(result.car);
    return true;
}

bool PhysicalCarTemplates::RegisterAll() {
    bool ok = true;
    // Register stands before && so that it runs for every name. The other way round, the first
    // faulty file would keep all later cars from being registered. With no files at all the result
    // is true.
    for (const std::string& name : PhysicalCarLoader::Available()) ok = Register(name) && ok;
    RegisterGhostMaterial();
    return ok;
}

std::shared_ptr<const PhysicalCarData> PhysicalCarTemplates::Figures(std::string_view name) {
    return engine::Resources::LoadData<PhysicalCarData>(FiguresName(name));
}

// Registered as data, so no car has to be built to get it. The colour is set both as the main
// colour and as "_TintColor"; in steps of 255 it is 90, 255, 255 with an alpha of 47, about 18
// percent opaque.
void PhysicalCarTemplates::RegisterGhostMaterial() {
    auto ghost = std::make_shared<engine::Material>("Transparent/Ghost");
    ghost->SetName("GhostCarMaterial");
    ghost->SetColor(Color(0.3529412f, 1.0f, 1.0f, 0.18431373f));
    ghost->SetColor("_TintColor", Color(0.3529412f, 1.0f, 1.0f, 0.18431373f));
    engine::Resources::RegisterData<engine::Material>("GhostCarMaterial", ghost);
}

}  // namespace vd
