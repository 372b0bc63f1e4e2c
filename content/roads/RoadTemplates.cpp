/*
 * Builds the road pieces, the multiplayer dummy and the checkpoint markers out of scaled boxes,
 * and offers them as templates through engine::Resources. RegisterAll loads the road files and
 * registers one factory per template, each holding its own hold on the data it builds from.
 * PlaceScenePieces later instantiates a scene's templates by the same paths, so registration has
 * to come first. The builders keep the root inactive until its parts and components are set, and
 * place everything around the piece's centre, with the road's top at height 0 and its length along
 * z.
 */
#include "content/roads/RoadTemplates.h"

#include "content/cars/BoxMesh.h"
#include "content/fields/FaultList.h"
#include "content/lighting/PlainCubeMap.h"
#include "content/roads/RoadLook.h"
#include "content/roads/RoadTemplateLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "world/environment/LightSwitcher.h"
#include "world/road/RoadCubeMapInfo.h"
#include "world/road/RoadInfo.h"
#include "world/road/RoadManager.h"
#include "world/road/RoadPieceTables.h"

namespace vd {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr float kZoneDepth = 4.0f;   // metres of road a tunnel light zone spans
constexpr float kZoneInset = 16.0f;  // a whole tunnel's zones sit this far inside its ends
// The car looks for its reflection straight up, from 1 m to 21 m above it: over any tunnel roof.
constexpr float kReflectionHeight = 10.0f;

// Register stores a scene's data under this key and Scene looks it up again, so both must go
// through here: "City" gives "RoadScenes/City".
std::string DataName(std::string_view scene) {
    return "RoadScenes/" + std::string(scene);
}

// Makes a new material on each call. Parts that should share one are given the same pointer, as
// the tunnel's roof and walls are.
engine::MaterialPtr Paint(const std::string& name, const engine::Color& color) {
    auto material = engine::Material::Create();
    material->SetName(name);
    material->SetColor(color);
    return material;
}

// A box part of the piece: the unit cube scaled to its size, drawn when a material is given,
// with a collider on `layer` when it is not empty.
GameObject* Part(const char* name, Transform* parent, const Vector3& center, const Vector3& size,
                 const engine::MaterialPtr& material, const char* layer = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(center);
    go->transform()->SetLocalScale(size);
    if (material) {
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(BoxMesh::Unit());
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    }
    // The collider's size is not set here; the scale set above stretches it together with the
    // mesh. Without a layer the part has no collider at all.
    if (layer) {
        go->SetLayer(engine::LayerMask::NameToLayer(layer));
        go->AddComponent<engine::BoxCollider>();
    }
    return go;
}

// Entering switches lamps on and dims toward the tunnel lighting; leaving undoes both.
void Zone(const char* name, Transform* parent, float z, const RoadLookData& look, bool entering) {
    // Unlike Part, this leaves the scale alone and gives the collider its size in metres. The box
    // is centred at half the tunnel's height, so it reaches from the road to the roof.
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(engine::LayerMask::NameToLayer("Tunnel"));
    go->transform()->SetLocalPosition(Vector3(0.0f, look.TunnelHeight * 0.5f, z));
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = Vector3(look.Width, look.TunnelHeight, kZoneDepth);
    // A trigger reports the car passing through without blocking it.
    box->isTrigger = true;
    auto* zone = go->AddComponent<LightSwitcher>();
    zone->switchOn = entering;
    // Exactly one of the two is set: an entrance reduces the light, an exit resumes it.
    zone->envLightReduce = entering;
    zone->envLightResume = !entering;
}

// from and to mark the roofed stretch along z, where the piece runs from -half to half. Kinds
// without a roof return inside the switch; the others go on to the shared code below it.
void AddTunnel(Transform* root, const RoadPieceData& piece, const RoadLookData& look) {
    const float half = static_cast<float>(piece.Length) * 0.5f;
    float from = -half, to = half;
    switch (piece.Tunnel) {
        case RoadTunnel::eNone:
            return;
        // A run of tunnel pieces is one tunnel: its zones sit on the open road at either end,
        // so nothing between the pieces switches the light.
        case RoadTunnel::eLeadIn:
            // Moved in by half the zone's depth so that it ends flush with the piece: at a length
            // of 160 it is centred at 78 and spans 76 to 80.
            Zone("TunnelEntrance", root, half - kZoneDepth * 0.5f, look, true);
            return;
        case RoadTunnel::eLeadOut:
            Zone("TunnelExit", root, -half + kZoneDepth * 0.5f, look, false);
            return;
        case RoadTunnel::eEntrance:
            from = 0.0f;
            break;
        case RoadTunnel::eInside:
            break;
        case RoadTunnel::eExit:
            to = 0.0f;
            break;
        case RoadTunnel::eThrough:
            // At a length of 160 the roof runs from -64 to 64. The shortest piece the loader
            // accepts, 144 m, still leaves 112 m of roof.
            from = -half + kZoneInset;
            to = half - kZoneInset;
            break;
    }
    const float length = to - from;
    const float centre = (from + to) * 0.5f;
    auto material = Paint("Tunnel", look.TunnelColor);
    // Puts each wall directly behind its barrier without overlap. With a width of 16.4 and
    // barriers of 0.4, the barrier covers 8.2 to 8.6 and the wall 8.6 to 9.0.
    const float wallX = look.Width * 0.5f + look.BarrierWidth * 1.5f;
    // Four barrier widths more than the road bring the roof's edges to the walls' outer faces, 9.0
    // in the same example. Raising it by half its 0.5 m thickness puts its underside at
    // TunnelHeight. Roof and walls have no layer and so no collider.
    Part("TunnelRoof", root, Vector3(0.0f, look.TunnelHeight + 0.25f, centre),
         Vector3(look.Width + look.BarrierWidth * 4.0f, 0.5f, length), material);
    Part("TunnelLeftWall", root, Vector3(-wallX, look.TunnelHeight * 0.5f, centre),
         Vector3(look.BarrierWidth, look.TunnelHeight, length), material);
    Part("TunnelRightWall", root, Vector3(wallX, look.TunnelHeight * 0.5f, centre),
         Vector3(look.BarrierWidth, look.TunnelHeight, length), material);
    // These zones are centred on the roof's edge, so half of each lies outside: an entrance
    // piece's zone spans -2 to 2.
    if (piece.Tunnel == RoadTunnel::eEntrance || piece.Tunnel == RoadTunnel::eThrough)
        Zone("TunnelEntrance", root, from, look, true);
    if (piece.Tunnel == RoadTunnel::eExit || piece.Tunnel == RoadTunnel::eThrough)
        Zone("TunnelExit", root, to, look, false);
}

}  // namespace

// Registering and instantiating both use this path, so piece names must differ within a scene for
// each to have its own template.
std::string RoadTemplates::PiecePath(std::string_view scene, std::string_view pieceName) {
    return "Roads/" + std::string(scene) + "/" + std::string(pieceName);
}

const engine::CubemapPtr& RoadTemplates::SharedCubeMap() {
    // Made on the first call and kept for the rest of the run; the pieces all point to this one
    // cube map.
    static const engine::CubemapPtr cube =
        PlainCubeMap::Make(engine::Color(0.62f, 0.68f, 0.76f, 1.0f), engine::Color(0.24f, 0.24f, 0.26f, 1.0f));
    return cube;
}

GameObject* RoadTemplates::BuildPiece(const RoadSceneData& scene, const RoadPieceData& piece) {
    const RoadLookData& look = scene.Look;
    const float length = static_cast<float>(piece.Length);
    GameObject* root = GameObject::Create(piece.Name);
    // Built inactive so the piece wakes with its length set.
    root->SetActive(false);
    Transform* t = root->transform();

    // The colliders; what the piece shows is RoadLook's.
    GameObject* surface = Part("Road", t, Vector3(0.0f, -look.Thickness * 0.5f, 0.0f),
                               Vector3(look.Width, look.Thickness, length), nullptr, "Road");
    // Sets the barrier's inner face on the road's edge: (16.4 + 0.4) / 2 = 8.4 is its centre, and
    // it covers 8.2 to 8.6.
    const float barrierX = (look.Width + look.BarrierWidth) * 0.5f;
    const Vector3 barrierSize(look.BarrierWidth, look.BarrierHeight, length);
    Part("LeftBarrier", t, Vector3(-barrierX, look.BarrierHeight * 0.5f, 0.0f), barrierSize, nullptr, "RoadBarrier");
    Part("RightBarrier", t, Vector3(barrierX, look.BarrierHeight * 0.5f, 0.0f), barrierSize, nullptr, "RoadBarrier");
    AddTunnel(t, piece, look);
    // Comes after the colliders and the tunnel, which RoadLook expects to find made.
    RoadLook::Attach(t, scene, piece);
    GameObject* reflection = Part("Reflection", t, Vector3(0.0f, kReflectionHeight, 0.0f),
                                  Vector3(look.Width, 1.0f, length), nullptr, "Ignore Raycast");
    reflection->AddComponent<RoadCubeMapInfo>()->Cube = SharedCubeMap();

    auto* info = root->AddComponent<RoadInfo>();
    info->Length = length;
    // The surface was given a layer, so Part has added the box collider that is fetched here.
    info->BaseCollider =
        engine::Ref<engine::BoxCollider>(surface->GetComponent<engine::BoxCollider>());
    info->SetID(piece.Id);
    root->SetActive(true);
    return root;
}

// The dummy is a bare road box with its RoadInfo: no barriers, tunnel, look, reflection or ID. The
// scene's DummyLength goes into RoadInfo, where IsDummy tells it from a real piece.
GameObject* RoadTemplates::BuildDummy(const RoadSceneData& scene) {
    const RoadLookData& look = scene.Look;
    GameObject* root = GameObject::Create(kDummyName);
    root->SetActive(false);
    GameObject* surface =
        Part("Road", root->transform(), Vector3(0.0f, -look.Thickness * 0.5f, 0.0f),
             Vector3(look.Width, look.Thickness, 1.0f), nullptr, "Road");
    auto* info = root->AddComponent<RoadInfo>();
    info->Length = static_cast<float>(scene.DummyLength);
    info->IsDummy = true;
    info->BaseCollider =
        engine::Ref<engine::BoxCollider>(surface->GetComponent<engine::BoxCollider>());
    root->SetActive(true);
    return root;
}

GameObject* RoadTemplates::BuildMarker(const RoadMarkerData& marker) {
    GameObject* root = GameObject::Create(marker.Name);
    root->SetActive(false);
    Transform* t = root->transform();
    auto material = Paint(marker.Name, marker.Color);
    // Keeps the posts' outer faces level with the banner's ends: at a width of 19.6 and posts of
    // 0.5 the centre is 9.55 and the outer face 9.8, half the width.
    const float postX = (marker.Width - marker.PostWidth) * 0.5f;
    const Vector3 postSize(marker.PostWidth, marker.Height, marker.PostWidth);
    Part("LeftPost", t, Vector3(-postX, marker.Height * 0.5f, 0.0f), postSize, material);
    Part("RightPost", t, Vector3(postX, marker.Height * 0.5f, 0.0f), postSize, material);
    // The banner's top is level with the posts' tops: with a height of 6.5 and a banner of 1.2 it
    // spans 5.3 to 6.5. No part has a layer, so cars drive through the marker.
    Part("Banner", t, Vector3(0.0f, marker.Height - marker.BannerHeight * 0.5f, 0.0f),
         Vector3(marker.Width, marker.BannerHeight, marker.PostWidth), material);
    root->SetActive(true);
    return root;
}

void RoadTemplates::Register(const RoadSceneData& scene) {
    // One copy serves the data entry and the scene's factories, which keep it alive, so the
    // caller's scene may go away after this call.
    auto figures = std::make_shared<RoadSceneData>(scene);
    engine::Resources::RegisterData<RoadSceneData>(DataName(scene.Scene), figures);
    std::shared_ptr<const RoadSceneData> shared = figures;
    for (const RoadPieceData& piece : scene.Pieces)
        engine::Resources::Register(
            PiecePath(scene.Scene, piece.Name),
            [shared, piece]() -> GameObject* { return BuildPiece(*shared, piece); });
    engine::Resources::Register(PiecePath(scene.Scene, kDummyName),
                                [shared]() -> GameObject* { return BuildDummy(*shared); });
}

void RoadTemplates::Register(const RoadMarkerData& marker) {
    // Markers belong to no scene, so the path is the bare name, without the "Roads/" prefix.
    engine::Resources::Register(marker.Name,
                                [marker]() -> GameObject* { return BuildMarker(marker); });
}

bool RoadTemplates::RegisterAll(const std::filesystem::path& roadsFolder) {
    RoadTemplateLoader::Set set = RoadTemplateLoader::LoadAll(roadsFolder);
    // Returns before the first Register when LogAll says no, so the templates are registered as a
    // whole set or not at all.
    if (!FaultList::LogAll("Road data", set.errors, "no road template was registered"))
        return false;
    for (const RoadSceneData& scene : set.scenes) Register(scene);
    for (const RoadMarkerData& marker : set.markers) Register(marker);
    return true;
}

bool RoadTemplates::RegisterAll() {
    return RegisterAll(RoadTemplateLoader::DefaultRoadsFolder());
}

std::shared_ptr<const RoadSceneData> RoadTemplates::Scene(std::string_view sceneName) {
    const RoadPieceTable* table = RoadPieceTables::Find(sceneName);
    if (!table) return nullptr;
    // Uses the table's Level and not the caller's spelling, because Register built the key from
    // the scene's own name.
    return engine::Resources::LoadData<RoadSceneData>(DataName(table->Level));
}

// Returns how many objects were made. A full result is the number of pieces plus one for the
// dummy, so a scene of 10 pieces gives 11; an Instantiate that yields nothing adds 0.
int RoadTemplates::PlaceScenePieces(std::string_view sceneName) {
    std::shared_ptr<const RoadSceneData> scene = Scene(sceneName);
    // Only a name without a table falls back to the default road. A known scene whose data is not
    // registered skips this and ends at the error below, so another scene's road is not laid in
    // its place.
    if (!scene && !RoadPieceTables::Find(sceneName)) {
        engine::Log::Error("Road: no road for the scene \"" + std::string(sceneName) +
                           "\"; laying the " + RoadPieceTables::kDefaultLevel + " road");
        scene = Scene(RoadPieceTables::kDefaultLevel);
    }
    if (!scene) {
        engine::Log::Error("Road: the road templates are not registered");
        return 0;
    }
    int made = 0;
    // The path takes the name from the loaded scene and not from sceneName, which may be the
    // unknown name that led to the default road.
    for (const RoadPieceData& piece : scene->Pieces)
        made += engine::Resources::Instantiate(PiecePath(scene->Scene, piece.Name),
                                               RoadManager::kPoolPosition)
                    ? 1
                    : 0;
    made += engine::Resources::Instantiate(PiecePath(scene->Scene, kDummyName),
                                           RoadManager::kPoolPosition)
                ? 1
                : 0;
    return made;
}

}  // namespace vd
