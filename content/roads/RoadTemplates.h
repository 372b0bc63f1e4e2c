#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "content/roads/RoadTemplateData.h"

namespace engine {
class Cubemap;
class GameObject;
}

namespace vd {

// The object templates of the road: every race scene's pieces at "Roads/<Scene>/<Name>" (the
// desert's pieces carry the highway's names, so the scene is part of the path) and its traffic
// dummy at "Roads/<Scene>/DummyMultiplayer"; the markers at "CheckPoint" and
// "FinishCheckPoint". A scene's figures are the data asset "RoadScenes/<Scene>".
//
// Layout of a piece (found with Transform::Find from the root):
//   <Name>                       root: RoadInfo (Length, BaseCollider = Road's box)
//   Road                         layer "Road": BoxCollider, the surface (top at y 0) over the
//                                four lanes
//   LeftBarrier, RightBarrier    layer "RoadBarrier": BoxCollider along the edges
//   RoadSurface .. Scenery       what the piece shows (content/roads/RoadLook.h)
//   TunnelRoof, TunnelLeftWall,  tunnel pieces: the tunnel (MeshRenderers only)
//   TunnelRightWall
//   TunnelEntrance, TunnelExit   tunnel pieces and the open pieces either side of a run of
//                                them: trigger boxes on layer "Tunnel" across the road
//   Reflection                   layer "Ignore Raycast": BoxCollider over the road, above the
//                                tunnel roof, with the RoadCubeMapInfo the car reflects
// The dummy is a root RoadInfo (IsDummy) with one child "Road": a unit-length box on "Road"
// that the road manager stretches over the race; it is never drawn.
class RoadTemplates {
public:
    static constexpr const char* kDummyName = "DummyMultiplayer";

    // Loads and validates every road file and registers the templates. On any fault nothing is
    // registered, every fault is logged, and false is returned (start-up stops on it).
    static bool RegisterAll(const std::filesystem::path& roadsFolder);
    static bool RegisterAll();  // the default folder
    static void Register(const RoadSceneData& scene);
    static void Register(const RoadMarkerData& marker);

    static engine::GameObject* BuildPiece(const RoadSceneData& scene, const RoadPieceData& piece);
    static engine::GameObject* BuildDummy(const RoadSceneData& scene);
    static engine::GameObject* BuildMarker(const RoadMarkerData& marker);

    static std::string PiecePath(std::string_view scene, std::string_view pieceName);
    // The plain cube map every piece's reflection carries until real ones exist: sky above and
    // round about, road below.
    static const std::shared_ptr<engine::Cubemap>& SharedCubeMap();
    // A scene's registered figures; the night scenes share their day scene's. Nothing for
    // another name.
    static std::shared_ptr<const RoadSceneData> Scene(std::string_view sceneName);

    // Puts one instance of each of the scene's pieces and its dummy into the scene being built,
    // at the pool position, where the road manager finds them by name. An unknown scene gets the
    // Highway road, with one log line. Returns the number of objects made.
    static int PlaceScenePieces(std::string_view sceneName);
};

}  // namespace vd
