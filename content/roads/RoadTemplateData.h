#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace vd {

// How much of a piece is a tunnel: its roof, and the light zones the car drives through.
enum class RoadTunnel {
    eNone,      // open road
    eEntrance,  // the roof starts halfway along; an entrance zone there
    eInside,    // roofed over its whole length; no zone
    eExit,      // the roof ends halfway along; an exit zone there
    eThrough,   // a whole tunnel: entrance zone near the rear end, exit zone near the far end
    eLeadIn,    // open road whose far end meets a tunnel: the entrance zone at that end
    eLeadOut,   // open road whose near end leaves a tunnel: the exit zone at that end
};

// Whether a kind of piece has a roof (only pieces named as tunnels do).
constexpr bool IsRoofed(RoadTunnel tunnel) {
    return tunnel == RoadTunnel::eEntrance || tunnel == RoadTunnel::eInside || tunnel == RoadTunnel::eExit ||
           tunnel == RoadTunnel::eThrough;
}

// One road piece of a race scene, as its file describes it.
struct RoadPieceData {
    int Id = 0;        // its row in the scene's piece table
    std::string Name;  // the scene object's name
    int Length = 0;    // metres along z; a multiple of 16 (a traffic segment)
    RoadTunnel Tunnel = RoadTunnel::eNone;
};

// The cross-section every piece of a scene shares, and its colours.
struct RoadLookData {
    float Width = 16.4f;  // the road box over the four lanes
    float Thickness = 0.2f;
    float LineWidth = 0.15f;
    float BarrierHeight = 1.0f;
    float BarrierWidth = 0.4f;
    float TunnelHeight = 7.0f;
    engine::Color RoadColor;
    engine::Color LineColor;
    engine::Color BarrierColor;
    engine::Color TunnelColor;
};

// One race scene's road: content/roads/<Scene>.json.
struct RoadSceneData {
    std::string Scene;  // "Highway", "Desert" or "City"
    RoadLookData Look;
    std::vector<RoadPieceData> Pieces;
    int DummyLength = 4000;  // the multiplayer traffic dummy, covering the whole race
};

// A checkpoint or finish marker: two posts and a banner across the road
// (content/roads/Markers.json).
struct RoadMarkerData {
    std::string Name;  // "CheckPoint" or "FinishCheckPoint"
    float Width = 19.6f;
    float Height = 6.5f;
    float PostWidth = 0.5f;
    float BannerHeight = 1.2f;
    engine::Color Color;
};

}  // namespace vd
