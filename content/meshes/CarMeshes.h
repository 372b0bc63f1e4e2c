#pragma once

#include <memory>
#include <string>

#include "content/meshes/BodyFigures.h"
#include "content/meshes/Palette.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace vd {

// The meshes of one catalogue car, made once from its figures and shared by every copy of it.
// The body's and the cockpit's details (trim, grille, chrome, floor, seats) sample one palette,
// so each draws with one material.
struct CarMeshes {
    engine::MeshPtr body;           // sub-mesh 0 the paint, 1 the details
    engine::MeshPtr glass;          // the windows
    engine::MeshPtr wheel;          // one wheel around its middle: sub-mesh 0 the rim, 1 the tyre
    engine::MeshPtr frontLamps;     // around the head lamps' middle: 0 the lamp glass, 1 the indicators
    engine::MeshPtr tailLamps;      // around the tail lamps' middle
    engine::MeshPtr cockpit;        // dashboard, console, seats, in the body's space
    engine::MeshPtr steeringWheel;  // around its hub, turning about its z axis
    engine::MeshPtr gearLever;      // from its pivot up
    engine::MeshPtr handbrake;      // from its pivot back
    std::shared_ptr<engine::Texture2D> details;  // the palette of the details

    // The meshes for these figures, made the first time they are asked for under `key`
    // (a car's name) and shared while any copy of the car holds them.
    static std::shared_ptr<const CarMeshes> For(const std::string& key, const BodyFigures& figures);
    static std::shared_ptr<CarMeshes> Make(const BodyFigures& figures);

    // The details' palette: trim, chrome, grille, floor, seats, dashboard.
    enum Detail { kTrim, kChrome, kGrille, kFloor, kSeat, kDash, kDetails };
    static const Palette& DetailPalette();
};

// A traffic car drawn in few calls: its body, glass, details and lamps in one mesh over one
// palette (the paint is the palette's first colour, so copies in other paints share the mesh),
// and each pair of wheels in one mesh that turns on the pair's axle.
struct TrafficCarMeshes {
    engine::MeshPtr body;       // around the car's middle on the ground, like CarMeshes::body
    engine::MeshPtr wheelPair;  // both wheels of an axle around the axle's middle

    enum Slot { kPaint, kTrim, kChrome, kGrille, kFloor, kGlass, kHeadLamp, kIndicator, kTailLamp, kSlots };
    // The palette in this paint (made once a paint and shared), and which of its colours glow.
    static std::shared_ptr<engine::Texture2D> PaletteIn(const engine::Color& paint);
    static std::shared_ptr<engine::Texture2D> GlowMask();

    static std::shared_ptr<const TrafficCarMeshes> For(const std::string& key, const BodyFigures& figures);
    static std::shared_ptr<TrafficCarMeshes> Make(const BodyFigures& figures);
};

}  // namespace vd
