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

}  // namespace vd
