#pragma once

#include "content/roads/RoadTemplateData.h"

namespace engine {
class Transform;
}

namespace vd {

// What a road piece shows: the asphalt and its shoulders, the markings (dashed between lanes,
// solid at the edges, a double line between the ways of a two-way road), the guard rails or a
// city's kerbs, the scenery of its map and, under a tunnel roof, the tunnel's lamps. Nodes of the
// piece (found with Transform::Find from the root):
//   RoadSurface, Shoulders, LaneLine0 .. LaneLine2, EdgeLines, Rails, Scenery, TunnelLamps
// The lamps and windows glow from the evening on; the ground, rocks, trees and buildings take the
// scene's lighting materials, so they follow its presets.
class RoadLook {
public:
    // Builds on a piece whose colliders (and tunnel, if any) are already made.
    static void Attach(engine::Transform* piece, const RoadSceneData& scene, const RoadPieceData& data);
};

}  // namespace vd
