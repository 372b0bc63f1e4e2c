/*
 * Gives one laid road piece its visible parts: surface, lines, rails, scenery and tunnel lamps.
 * Attach takes its figures from the scene and the piece, gets the road meshes from a cache that
 * pieces share, and hangs one child object per part below the piece. Materials that change with
 * the race go to a RoadRaceLook component together with the two forms of the middle line. The
 * scene's LightingSet has to be registered beforehand if terrain, rocks, trees and buildings are
 * to use its materials.
 */
#include "content/roads/RoadLook.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "content/cars/TemplateNode.h"
#include "content/meshes/MeshBuilder.h"
#include "content/meshes/RoadMeshes.h"
#include "content/meshes/SceneryMeshes.h"
#include "content/roads/RoadRaceLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "profile/Config.h"
#include "world/environment/LightingSet.h"
#include "world/environment/TimeOfDayManager.h"

namespace vd {

namespace {

using engine::Color;
using engine::MaterialPtr;
using engine::Transform;
using engine::Vector3;

MaterialPtr Plain(const std::string& name, const Color& colour) {
    auto m = engine::Material::Create(TimeOfDayManager::kDayShader);
    m->SetName(name);
    m->SetColor(colour);
    return m;
}

std::shared_ptr<engine::Texture2D> White() {
    static const auto texture = [] {
        auto t = std::make_shared<engine::Texture2D>(2, 2);
        t->SetName("Glow");
        t->Apply();
        return t;
    }();
    return texture;
}

// A surface that glows by itself with this strength (lamps, lit windows, markings at night).
MaterialPtr Glowing(const std::string& name, const Color& colour, float emission) {
    auto m = engine::Material::Create(TimeOfDayManager::kNightShader);
    m->SetName(name);
    m->SetColor(colour);
    m->SetTexture("_Illum", White());
    m->SetFloat("_Emission", emission);
    return m;
}

// The scene's lighting material of this name (it follows the time of day), else a plain one.
MaterialPtr Lit(const LightingSet* lighting, const std::string& name, const Color& fallback) {
    // Returns the set's own material, not a copy, so a change reaches everything else that uses
    // it. The first entry with the name wins; without a set or a match the fallback colour is
    // used.
    if (lighting)
        for (const LightingSet::ColoredMaterial& c : lighting->Colored)
            if (c.Material && c.Material->name() == name) return c.Material;
    return Plain(name, fallback);
}

engine::GameObject* Drawn(const char* name, Transform* piece, const engine::MeshPtr& mesh,
                          std::vector<MaterialPtr> materials) {
    // A missing or empty mesh makes no object and gives null, so a part that a piece lacks can
    // simply be passed in. A caller that uses the result has to expect null.
    if (!mesh || mesh->vertices().empty()) return nullptr;
    engine::GameObject* go = TemplateNode(name, piece)->gameObject();
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(std::move(materials));
    return go;
}

// Every piece of a scene has the same cross-section: one set of road meshes serves them all
// while any piece holds it.
std::shared_ptr<const RoadMeshes> SharedRoad(const RoadSurfaceFigures& f) {
    // The weak pointers don't keep the meshes alive. Once the last holder lets go, the next call
    // finds an expired slot and builds the set anew.
    static std::map<std::tuple<float, float, float, bool>, std::weak_ptr<const RoadMeshes>> made;
    auto& slot = made[{f.length, f.width, f.lineWidth, f.kerbs}];
    if (auto kept = slot.lock()) return kept;
    std::shared_ptr<const RoadMeshes> fresh = RoadMeshes::Make(f);
    slot = fresh;
    return fresh;
}

// Lamps along both walls under the roof, over the roofed stretch.
engine::MeshPtr TunnelLamps(const Transform& roof, const RoadLookData& look) {
    const float centre = roof.localPosition().z, length = roof.localScale().z;
    const float x = look.Width * 0.5f + look.BarrierWidth * 0.9f, y = look.TunnelHeight - 0.7f;
    MeshBuilder b;
    // Lamps start 4 m inside the roofed stretch and follow every 10 m. A roof centred on 50 and
    // 100 long gets rows at 4, 14 and so on up to 94, ten on each wall; a roof of 5 m or less gets
    // none.
    for (float z = centre - length * 0.5f + 4.0f; z < centre + length * 0.5f - 1.0f; z += 10.0f)
        for (float side : {-1.0f, 1.0f}) b.Box({side * x, y, z}, {0.15f, 0.2f, 1.4f});
    return b.Build("TunnelLamps");
}

std::uint32_t SeedOf(const std::string& scene, int id) {
    // An FNV-1a hash of the scene's name, mixed with the piece's id. The same scene and id give
    // the same seed in every run, which std::hash does not promise. The unsigned products wrap
    // around as intended.
    std::uint32_t h = 2166136261u;
    for (char c : scene) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h ^ (static_cast<std::uint32_t>(id) * 40503u);
}

}  // namespace

void RoadLook::Attach(Transform* piece, const RoadSceneData& scene, const RoadPieceData& data) {
    const RoadLookData& look = scene.Look;
    const SceneryKind kind = SceneryMeshes::KindOf(scene.Scene);
    // Lamps, lit windows and paint glow from the evening on, as the race the piece is laid for
    // says (RoadRaceLook).
    auto* byRace = piece->gameObject()->AddComponent<RoadRaceLook>();
    // The material starts with no emission of its own. Its day and lit colours and its strength at
    // midnight are noted in Glows, where RoadRaceLook finds them.
    const auto glowing = [byRace](const std::string& name, const Color& day, const Color& lit, float atMidnight) {
        MaterialPtr m = Glowing(name, day, 0.0f);
        byRace->Glows.push_back({m, atMidnight, day, lit});
        return m;
    };
    std::shared_ptr<const LightingSet> lighting =
        engine::Resources::LoadData<LightingSet>(LightingSet::DataName(scene.Scene));

    RoadSurfaceFigures road;
    road.length = static_cast<float>(data.Length);
    road.width = look.Width;
    road.lineWidth = look.LineWidth;
    road.railHeight = look.BarrierHeight;
    road.lanes.assign(Config::Game::Lines.begin(), Config::Game::Lines.end());
    // Taken from the scene's kind, so a city piece keeps its kerbs even where its scenery is
    // switched to Highway below.
    road.kerbs = kind == SceneryKind::City;
    const std::shared_ptr<const RoadMeshes> meshes = SharedRoad(road);

    auto asphalt = Plain("Road", look.RoadColor);
    asphalt->SetMainTexture(RoadMeshes::AsphaltTexture());
    // The road's colour made 18 percent brighter: a component of 0.4 becomes 0.472.
    auto shoulder = Plain("Shoulder", Color(look.RoadColor.r * 1.18f, look.RoadColor.g * 1.18f, look.RoadColor.b * 1.18f, 1.0f));
    shoulder->SetMainTexture(RoadMeshes::AsphaltTexture());
    // The paint reflects the lamps and the headlights: at night it reads a little brighter.
    auto paint = glowing("LaneLine", look.LineColor, look.LineColor, 0.25f);
    Drawn("RoadSurface", piece, meshes->asphalt, {asphalt});
    Drawn("Shoulders", piece, meshes->shoulders, {shoulder});
    static const char* kLineNames[] = {"LaneLine0", "LaneLine1", "LaneLine2", "LaneLine3", "LaneLine4"};
    // Stops at whichever runs out first, the line meshes or the five names, so a sixth line would
    // not be drawn.
    for (std::size_t i = 0; i < meshes->laneLines.size() && i < std::size(kLineNames); ++i) {
        engine::GameObject* line = Drawn(kLineNames[i], piece, meshes->laneLines[i], {paint});
        // Of five lines this picks index 2, the middle one. It is kept so that it can be exchanged
        // for the double line.
        if (i == meshes->laneLines.size() / 2) byRace->MiddleDashes = line;
    }
    if (engine::GameObject* middle = Drawn("MiddleLine", piece, meshes->middleDouble, {paint})) {
        byRace->MiddleDouble = middle;
        // Starts hidden, so the dashes are what shows until the active state is changed.
        middle->SetActive(false);
    }
    Drawn("EdgeLines", piece, meshes->edgeLines, {paint});
    Drawn("Rails", piece, meshes->rails, {Plain("Barrier", look.BarrierColor)});

    SceneryMeshes::Figures figures;
    figures.kind = kind;
    // City pieces with "Park" in their name get Highway scenery.
    if (kind == SceneryKind::City && data.Name.find("Park") != std::string::npos) figures.kind = SceneryKind::Highway;
    figures.length = road.length;
    figures.roadHalfWidth = look.Width * 0.5f;
    figures.seed = SeedOf(scene.Scene, data.Id);
    figures.tunnel = data.Tunnel == RoadTunnel::eInside;
    const auto scenery = SceneryMeshes::Make(figures);
    // The slots are indexed by SceneryMeshes' own constants, so the order of the lines below does
    // not matter. A slot that is not filled stays null.
    std::vector<MaterialPtr> surfaces(SceneryMeshes::kSurfaces);
    surfaces[SceneryMeshes::kGround] = Lit(lighting.get(), "Terrain", {0.45f, 0.5f, 0.32f, 1.0f});
    surfaces[SceneryMeshes::kRock] = Lit(lighting.get(), "Rocks", {0.5f, 0.45f, 0.4f, 1.0f});
    surfaces[SceneryMeshes::kFoliage] = Lit(lighting.get(), "Trees", {0.25f, 0.42f, 0.22f, 1.0f});
    surfaces[SceneryMeshes::kBuilding] = Lit(lighting.get(), "Buildings", {0.65f, 0.63f, 0.6f, 1.0f});
    const Color darkGlass{0.12f, 0.15f, 0.2f, 1.0f};
    surfaces[SceneryMeshes::kWindow] = Plain("Windows", darkGlass);
    // Its day colour is the same dark glass as the plain windows, so the two can't be told apart
    // until the lights come on.
    surfaces[SceneryMeshes::kLitWindow] = glowing("LitWindows", darkGlass, {1.0f, 0.82f, 0.5f, 1.0f}, 1.0f);
    surfaces[SceneryMeshes::kMetal] = Plain("LampPosts", {0.45f, 0.47f, 0.5f, 1.0f});
    surfaces[SceneryMeshes::kLamp] =
        glowing("StreetLampHeads", {1.0f, 0.88f, 0.6f, 1.0f}, {1.0f, 0.88f, 0.6f, 1.0f}, 1.5f);
    surfaces[SceneryMeshes::kSign] = Plain("Signs", {0.1f, 0.38f, 0.2f, 1.0f});
    surfaces[SceneryMeshes::kPavement] = Plain("Pavement", {0.5f, 0.5f, 0.52f, 1.0f});
    Drawn("Scenery", piece, scenery->mesh, std::move(surfaces));

    // The piece must already have its "TunnelRoof" child when Attach runs, as the lamps take their
    // place and extent from it. They use Glowing directly and are not noted in Glows, so they
    // start at a strength of 1.2 whatever the race's time of day.
    if (const Transform* roof = piece->Find("TunnelRoof"))
        Drawn("TunnelLamps", piece, TunnelLamps(*roof, look), {Glowing("TunnelLamps", {1.0f, 0.82f, 0.5f, 1.0f}, 1.2f)});
}

}  // namespace vd
