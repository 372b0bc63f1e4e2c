/*
 * Builds traffic car objects from TrafficCarData and registers their builders with
 * engine::Resources. RegisterAll loads the file and passes each car to Register, which stores the
 * data and a builder that calls Build whenever it runs. Build assembles the node tree from the
 * figures of BodyOf and the meshes of TrafficCarMeshes, then wires the parts into AIVehicle and
 * AIVehicleBackLights while the object is inactive. The unit cube and the paint counters are
 * static, so the cars built share them.
 */
#include "content/traffic/TrafficTemplates.h"

#include <array>
#include <map>

#include "content/cars/TemplateNode.h"
#include "content/fields/FaultList.h"
#include "content/meshes/BodyStyles.h"
#include "content/meshes/CarMeshes.h"
#include "content/traffic/TrafficLampGlow.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/AIVehicleBackLights.h"

namespace vd {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The prefix keeps the data assets apart from the templates, which are registered under the bare
// name and under "Traffic/".
std::string FiguresName(std::string_view name) {
    return "TrafficFigures/" + std::string(name);
}

// A unit cube around the origin, shared by every box-shaped part (scaled by its node).
engine::MeshPtr UnitCube() {
    // Made on the first call and then kept; a change to this mesh through one box would show in
    // all of them.
    static const engine::MeshPtr cube = [] {
        auto mesh = engine::Mesh::Create("TrafficBox");
        std::vector<Vector3> v;
        std::vector<int> t;
        const std::array<Vector3, 6> normals{Vector3{1, 0, 0}, Vector3{-1, 0, 0},
                                             Vector3{0, 1, 0}, Vector3{0, -1, 0},
                                             Vector3{0, 0, 1}, Vector3{0, 0, -1}};
        for (const Vector3& n : normals) {
            // a is an axis at right angles to n: x for the top and bottom faces, y for the other
            // four.
            const Vector3 a = std::abs(n.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
            const Vector3 b = Vector3::Cross(n, a);
            const int base = static_cast<int>(v.size());
            // Each face gets its own four corners, 24 in all, so that neighbouring faces don't
            // share normals. For n = +x, a is +y and b is +z, and s = r = -1 gives the corner
            // (0.5, -0.5, -0.5).
            for (float s : {-1.0f, 1.0f})
                for (float r : {-1.0f, 1.0f}) v.push_back((n + a * s + b * r) * 0.5f);
            // Corners count up in r first, then in s, so both triangles share the diagonal from 0
            // to 3. As b is taken from n and a in the same way each time, the winding is the same
            // on all six faces.
            for (int i : {0, 1, 3, 0, 3, 2}) t.push_back(base + i);
        }
        mesh->SetVertices(std::move(v));
        mesh->SetTriangles(std::move(t));
        mesh->RecalculateNormals();
        return mesh;
    }();
    return cube;
}

// A visible box: its node carries the scale, so children of `parent` stay unscaled.
engine::MeshRenderer* BoxMesh(std::string name, Transform* parent, const Vector3& centre,
                              const Vector3& size, const engine::MaterialPtr& material) {
    Transform* node = TemplateNode(std::move(name), parent, centre);
    node->SetLocalScale(size);
    node->gameObject()->AddComponent<engine::MeshFilter>()->SetSharedMesh(UnitCube());
    auto* renderer = node->gameObject()->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
}

// Makes a new material on each call, so recolouring one built car leaves the others alone.
engine::MaterialPtr Paint(std::string name, const Color& color) {
    auto material = engine::Material::Create();
    material->SetName(std::move(name));
    material->SetColor(color);
    return material;
}

// One lamp: a lens flare on "VehicleFlareCollider". It has no occlusion box: nothing draws a
// flare hidden by one or casts a ray at that layer, and six boxes a car were most of what the
// physics of a race frame walked.
engine::LensFlare* Lamp(std::string name, Transform* parent, const Vector3& at, const Color& color,
                        float brightness) {
    Transform* node = TemplateNode(std::move(name), parent, at);
    node->gameObject()->SetLayer(engine::LayerMask::NameToLayer("VehicleFlareCollider"));
    auto* flare = node->gameObject()->AddComponent<engine::LensFlare>();
    flare->color = color;
    flare->brightness = brightness;
    return flare;
}

// Lamps spread evenly across the width, at one height and one end.
std::vector<engine::Ref<engine::LensFlare>> LampRow(const std::string& stem, Transform* body,
                                                    int count, float width, float y, float z,
                                                    const Color& color, float brightness) {
    std::vector<engine::Ref<engine::LensFlare>> row;
    for (int i = 0; i < count; ++i) {
        // The row runs from -width/2 to +width/2: a width of 1.2 and three lamps give -0.6, 0 and
        // 0.6. A single lamp sits in the middle, which also avoids a division by count - 1 = 0.
        const float x = count == 1 ? 0.0f
                                   : -width / 2.0f + width * static_cast<float>(i) /
                                                         static_cast<float>(count - 1);
        row.emplace_back(Lamp(stem + std::to_string(i), body, {x, y, z}, color, brightness));
    }
    return row;
}

// An axle's two wheels in one mesh, turning on the pair's node.
Transform* WheelPair(std::string name, Transform* body, float z, const BodyFigures& f, const engine::MeshPtr& wheels,
                     const engine::MaterialPtr& material) {
    // The node sits at axle height, one wheel radius above the floor.
    Transform* pair = TemplateNode(std::move(name), body, {0.0f, f.wheelRadius, z});
    pair->gameObject()->AddComponent<engine::MeshFilter>()->SetSharedMesh(wheels);
    pair->gameObject()->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return pair;
}

// The paint of the next copy of a model: its colours in turn, so the road shows each model in
// several.
Color NextPaint(const TrafficCarData& data) {
    if (data.Colors.empty()) return data.Class.BodyColor;
    // The counters are kept by model name and last as long as the program, so they run on from one
    // race to the next. With three colours the copies take 0, 1, 2, 0 and so on.
    static std::map<std::string, std::size_t, std::less<>> turns;
    std::size_t& turn = turns[data.Name];
    return data.Colors[turn++ % data.Colors.size()];
}

}  // namespace

// Makes one complete car and returns it active. The root lies on the floor under the middle of the
// box, with the nose at +L/2 and the tail at -L/2 along z. Each call takes the next paint, so two
// calls with the same data can give different colours.
GameObject* TrafficTemplates::Build(const TrafficCarData& data) {
    const TrafficClassData& c = data.Class;
    const float L = data.Length, W = data.Width, H = data.Height;
    GameObject* car = GameObject::Create(data.Name);
    car->SetActive(false);  // wire everything before the components wake
    Transform* root = car->transform();

    // Raised by half the height so that the box stands on the floor: a height of 1.5 puts the
    // centre at 0.75 and the box from 0 to 1.5.
    Transform* collider = TemplateNode("Collider", root, {0.0f, H / 2.0f, 0.0f});
    collider->gameObject()->SetLayer(engine::LayerMask::NameToLayer("AIVehicle"));
    collider->gameObject()->AddComponent<engine::BoxCollider>()->size = {W, H, L};
    const int overtakeLayer = engine::LayerMask::NameToLayer("OvertakeCollider");
    Transform* frontOvertake = TemplateNode("FrontOvertake", root, {0.0f, H / 2.0f, L / 2.0f});
    Transform* backOvertake = TemplateNode("BackOvertake", root, {0.0f, H / 2.0f, -L / 2.0f});
    for (Transform* t : {frontOvertake, backOvertake}) {
        t->gameObject()->SetLayer(overtakeLayer);
        auto* box = t->gameObject()->AddComponent<engine::BoxCollider>();
        // One metre deep and centred on the end of the car, so half of it reaches into the body
        // and half beyond.
        box->size = {W, H, 1.0f};
    }

    Transform* body = TemplateNode("Body", root, {0.0f, 0.0f, 0.0f});
    const BodyFigures figures = TrafficTemplates::BodyOf(data);
    const BodyLayout layout(figures);
    const std::shared_ptr<const TrafficCarMeshes> meshes = TrafficCarMeshes::For(data.Name, figures);
    // One material over the paint's palette draws the body, its glass, details and lamps; the
    // head and tail lamps glow from the evening on, a little by day.
    auto look = engine::Material::Create("TrafficSelfIllum");
    look->SetName(data.Name + "/Body");
    // This copy's colour comes in through the palette texture, while the meshes are asked for with
    // the same name and figures for each copy.
    look->SetMainTexture(TrafficCarMeshes::PaletteIn(NextPaint(data)));
    look->SetTexture("_Illum", TrafficCarMeshes::GlowMask());
    // The same value TrafficLampGlow::Apply sets by day; it holds until that component is first
    // enabled.
    look->SetFloat("_Emission", 0.1f);
    // Look must be set before the car is activated, because Apply returns at once without it.
    car->AddComponent<TrafficLampGlow>()->Look = look;
    const auto amber = Paint(data.Name + "/Indicator", Color(1.0f, 0.6f, 0.0f, 1.0f));
    const auto beam = Paint(data.Name + "/LightPlane", Color(1.0f, 1.0f, 0.85f, 0.4f));
    GameObject* bodyMesh = TemplateNode("BodyMesh", body, {})->gameObject();
    bodyMesh->AddComponent<engine::MeshFilter>()->SetSharedMesh(meshes->body);
    bodyMesh->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(look);

    Transform* front = WheelPair("FrontWheels", body, layout.frontAxle, figures, meshes->wheelPair, look);
    Transform* back = WheelPair("BackWheels", body, layout.rearAxle, figures, meshes->wheelPair, look);
    std::vector<engine::Ref<Transform>> others;
    for (int i = 0; i < c.OtherWheelPairs; ++i) {
        // Extra axles step forward from the rear one by 1.15 wheel diameters, so the wheels don't
        // touch. A radius of 0.5 m gives steps of 1.15 m and a gap of 0.15 m.
        const float z = layout.rearAxle + 2.0f * figures.wheelRadius * 1.15f * static_cast<float>(i + 1);
        others.emplace_back(WheelPair("OtherWheels" + std::to_string(i), body, z, figures, meshes->wheelPair, look));
    }

    auto* lamps = car->AddComponent<AIVehicleBackLights>();
    const float lampY = layout.lampY, tailY = layout.tailLampY;
    // Two centimetres beyond the body at each end, so the flares don't sit inside it.
    const float rear = layout.tail - 0.02f, nose = layout.nose + 0.02f;
    // LampRow takes the full span, so twice lampX puts the outer lamps at -lampX and +lampX.
    lamps->BackLights = LampRow("BackLamp", body, c.BackFlares, 2.0f * layout.lampX, tailY, rear,
                                Color(1, 0.05f, 0.02f, 1), 1.0f);
    lamps->HeadLamps =
        LampRow("HeadLamp", body, c.HeadFlares, 2.0f * layout.lampX, lampY, nose, Color(1, 1, 0.9f, 1), 1.0f);
    // side picks the group and also serves as the sign of x: -1 is left, 1 is right.
    for (int side : {-1, 1}) {
        std::vector<engine::Ref<engine::LensFlare>> signals;
        const std::string stem = side < 0 ? "LeftSignal" : "RightSignal";
        for (int i = 0; i < c.SignalFlares; ++i) {
            // Signals alternate between the ends: 0 and 2 at the nose, 1 and 3 at the rear. With a
            // count of 1 each side has a front signal only.
            const float z = i % 2 == 0 ? nose : rear;
            signals.emplace_back(Lamp(stem + std::to_string(i), body,
                                      {side * W / 2.0f, lampY + 0.1f, z}, Color(1, 0.6f, 0, 1),
                                      0.2f));
        }
        (side < 0 ? lamps->LeftSignals : lamps->RightSignals) = std::move(signals);
    }
    // The glass is 0.2 m long and centred 0.1 m behind the nose lamps, so its front edge lines up
    // with them.
    lamps->TurnLeft = BoxMesh("TurnLeft", body, {-W / 2.0f, lampY + 0.1f, nose - 0.1f},
                              {0.04f, 0.1f, 0.2f}, amber);
    lamps->TurnRight = BoxMesh("TurnRight", body, {W / 2.0f, lampY + 0.1f, nose - 0.1f},
                               {0.04f, 0.1f, 0.2f}, amber);
    // Each beam's centre lies half its length ahead of the nose, so the beam starts at the nose:
    // 12 m long gives 6, 30 m gives 15. A new length needs a new offset.
    Transform* shortPlane = BoxMesh("HeadLightPlaneShort", body, {0.0f, 0.01f, L / 2.0f + 6.0f},
                                    {W, 0.01f, 12.0f}, beam)
                                ->transform();
    Transform* longPlane = BoxMesh("HeadLightPlaneLong", body, {0.0f, 0.01f, L / 2.0f + 15.0f},
                                   {W, 0.01f, 30.0f}, beam)
                               ->transform();
    lamps->HeadLightPlaneShort = shortPlane;
    lamps->HeadLightPlaneLong = longPlane;
    shortPlane->gameObject()->SetActive(false);
    longPlane->gameObject()->SetActive(false);

    // Hangs under the root and not under Body, so the shadow doesn't yaw with the body. The scale
    // sits on the child box, which leaves this node, the one given to AIVehicle, unscaled.
    Transform* shadow = TemplateNode("Shadow", root, {0.2f, 0.01f, 0.0f});
    BoxMesh("ShadowMesh", shadow, {}, {W * 1.1f, 0.01f, L * 1.05f},
            Paint(data.Name + "/Shadow", Color(0, 0, 0, 0.5f)));

    Transform* hornNode = TemplateNode("Horn", root, {0.0f, H / 2.0f, L / 2.0f});
    auto* horn = hornNode->gameObject()->AddComponent<engine::AudioSource>();
    horn->SetClip(engine::AudioClip::Create(data.Name + "/Horn", c.HornClipLength));
    horn->loop = true;
    // Without this the looping horn could start sounding as soon as the car is activated.
    horn->playOnAwake = false;

    auto* vehicle = car->AddComponent<AIVehicle>();
    vehicle->mMinSpeed = c.MinSpeed;
    vehicle->mMaxSpeed = c.MaxSpeed;
    vehicle->mMultiplayerSpeed = c.MultiplayerSpeed;
    vehicle->HornaSoundVolume = c.HornVolume;
    vehicle->TruckHorn = c.TruckHorn;
    vehicle->mBackLightController = lamps;
    vehicle->ColliderTransform = collider;
    vehicle->FrontOvertakeColliderTransform = frontOvertake;
    vehicle->BackOvertakeColliderTransform = backOvertake;
    vehicle->RotationTransform = body;
    vehicle->ForwardWheels = front;
    vehicle->BackwardWheels = back;
    vehicle->OtherWheels = std::move(others);
    vehicle->ShadowPlane = shadow->gameObject();
    vehicle->HornaSound = horn;

    // The components wake here, so whatever they read on waking has to be set above this line.
    car->SetActive(true);
    return car;
}

// Keeps one shared copy of the data, used both as the data asset and by the builder, so the
// caller's record may go away afterwards.
void TrafficTemplates::Register(const TrafficCarData& data) {
    auto figures = std::make_shared<TrafficCarData>(data);
    engine::Resources::RegisterData<TrafficCarData>(FiguresName(data.Name), figures);
    std::shared_ptr<const TrafficCarData> shared = figures;
    // Capturing the pointer by value keeps the data alive as long as a copy of the builder exists.
    auto builder = [shared]() -> GameObject* { return Build(*shared); };
    engine::Resources::Register(data.Name, builder);
    engine::Resources::Register("Traffic/" + data.Name, builder);
}

// Loading and checking finish before the first Register call, so a faulty file can't leave half
// the models registered.
bool TrafficTemplates::RegisterAll(const std::filesystem::path& file) {
    TrafficTemplateLoader::Result result = TrafficTemplateLoader::LoadFile(file);
    if (!FaultList::LogAll("Traffic data", result.errors, "no traffic template was registered"))
        return false;
    for (const TrafficCarData& car : result.cars) Register(car);
    return true;
}

bool TrafficTemplates::RegisterAll() {
    return RegisterAll(TrafficTemplateLoader::DefaultFile());
}

BodyFigures TrafficTemplates::BodyOf(const TrafficCarData& data) {
    // An unknown style becomes a saloon. The loader refuses such names, but Register and Build
    // also accept records that didn't come from it.
    const BodyStyle style = BodyFigures::StyleNamed(data.Style).value_or(BodyStyle::Saloon);
    BodyFigures f = TrafficBodyFigures(style, data.Length, data.Width, data.Height);
    f.coarse = true;  // thirty of them on the road at once
    // The first colour stands for the model here; Build picks the paint of each copy through
    // NextPaint.
    f.paint = data.Colors.empty() ? data.Class.BodyColor : data.Colors.front();
    return f;
}

// Takes the bare model name. Register builds its key with the same FiguresName, so the two stay in
// step.
std::shared_ptr<const TrafficCarData> TrafficTemplates::Figures(std::string_view name) {
    return engine::Resources::LoadData<TrafficCarData>(FiguresName(name));
}

}  // namespace vd
