#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "content/meshes/BodyFigures.h"
#include "content/meshes/MeshBuilder.h"

namespace vd {

// The kinds of surface a body is made of; each goes to the builder, sub-mesh and palette
// colour its caller routes it to.
enum class BodySurface { Paint, Trim, Chrome, Grille, Glass, HeadLamp, TailLamp, Indicator, Floor, Cargo, Count };

// Sends each surface's faces to where its caller wants them; a surface without a route is
// left out (the lamps of a car that draws them apart, say).
class SurfaceRoutes {
public:
    void Route(BodySurface surface, MeshBuilder* builder, int subMesh, engine::Vector2 uv);
    void Face(BodySurface surface, std::span<const engine::Vector3> corners, const engine::Vector3& outward);
    void Face(BodySurface surface, std::initializer_list<engine::Vector3> corners, const engine::Vector3& outward);
    void Box(BodySurface surface, const engine::Vector3& centre, const engine::Vector3& size);

private:
    MeshBuilder* Use(BodySurface surface);
    struct Target {
        MeshBuilder* builder = nullptr;
        int subMesh = 0;
        engine::Vector2 uv;
    };
    std::array<Target, static_cast<std::size_t>(BodySurface::Count)> mTargets{};
};

// The body of a car or traffic model from its figures: the lower hull with its wheel arches,
// bonnet and boot (open over the cabin and a pick-up's bed), the glasshouse with framed windows
// and the roof, bumpers, grille, mirrors, the lamps on the nose and the tail, a floor.
// Without wheels, which turn on their own nodes.
class BodyShell {
public:
    static void Emit(const BodyFigures& figures, SurfaceRoutes& out);
    // Head lamps, indicators (front) and tail lamps only, each around its own origin: the
    // head lamp pair's middle is (0, lampY, nose), the tail's (0, tailLampY, tail).
    static void EmitFrontLamps(const BodyFigures& figures, SurfaceRoutes& out);
    static void EmitTailLamps(const BodyFigures& figures, SurfaceRoutes& out);
    // One wheel around its own middle, its axle along x (tyre on Trim, rim on Chrome).
    static void EmitWheel(const BodyFigures& figures, SurfaceRoutes& out, const engine::Vector3& centre);
};

}  // namespace vd
