/*
 * Turns a car's body figures into meshes, as separate parts for a catalogue car and as two meshes
 * for a traffic car. Both Make functions follow one path: routes tell BodyShell which builder,
 * sub-mesh and palette point a surface goes to, the shell emits its faces through them, and Build
 * then empties the builder into a mesh. So the emitting calls have to come before Build, while the
 * builders the routes point to still exist. The For functions stand in front of Make and share its
 * result through weak pointers, so meshes go away with their last holder. Palettes are kept for
 * the whole run instead.
 */
#include "content/meshes/CarMeshes.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

#include "content/meshes/BodyShell.h"
#include "content/meshes/MeshBuilder.h"
#include "engine/math/Matrix4x4.h"

namespace vd {

namespace {

using engine::Vector3;
using S = BodySurface;

// The cushion's middle lies 0.22 above the floor, and the back rises from there to 0.22 over the
// belt line, but at least 0.5 in a low-waisted car. With the floor at 0.2 and the belt at 0.9, the
// cushion is at 0.42 and the back's top at max(1.12, 0.92) = 1.12, so the back is 0.7 tall. The
// head rest starts 0.02 above that top.
void Seat(MeshBuilder& b, float x, float floorY, float z, float width, float beltY) {
    const float cushion = floorY + 0.22f;
    b.Box({x, cushion, z}, {width, 0.12f, 0.5f});
    const float backTop = std::max(beltY + 0.22f, cushion + 0.5f);
    b.Box({x, 0.5f * (cushion + backTop), z - 0.28f}, {width, backTop - cushion, 0.1f});
    b.Box({x, backTop + 0.1f, z - 0.28f}, {width * 0.55f, 0.16f, 0.09f});
}

}  // namespace

// The colours stand in the order of the Detail enum, because Make looks up their texture points by
// those numbers. A new detail needs its colour at the same position here.
const Palette& CarMeshes::DetailPalette() {
    static const Palette palette({
        {0.05f, 0.05f, 0.06f, 1.0f},  // trim: bumpers, sills, tyres
        {0.78f, 0.79f, 0.81f, 1.0f},  // chrome
        {0.11f, 0.11f, 0.12f, 1.0f},  // grille
        {0.14f, 0.14f, 0.15f, 1.0f},  // floor
        {0.22f, 0.2f, 0.19f, 1.0f},   // seats
        {0.09f, 0.09f, 0.1f, 1.0f},   // dashboard
    });
    return palette;
}

// Builds the parts in their own spaces: the body, glass and cockpit share the car's, while the
// wheel, lamps and controls sit around their own origin for the user to place.
std::shared_ptr<CarMeshes> CarMeshes::Make(const BodyFigures& f) {
    auto m = std::make_shared<CarMeshes>();
    const Palette& p = DetailPalette();
    const BodyLayout l(f);

    // Paint has a sub-mesh of its own so that it can take a material apart from the details. Cargo
    // borrows the chrome colour, as the palette has none for it.
    MeshBuilder body(2), glass(1);
    SurfaceRoutes routes;
    routes.Route(S::Paint, &body, 0, {0.5f, 0.5f});
    routes.Route(S::Trim, &body, 1, p.Uv(kTrim));
    routes.Route(S::Chrome, &body, 1, p.Uv(kChrome));
    routes.Route(S::Grille, &body, 1, p.Uv(kGrille));
    routes.Route(S::Floor, &body, 1, p.Uv(kFloor));
    routes.Route(S::Cargo, &body, 1, p.Uv(kChrome));
    routes.Route(S::Glass, &glass, 0, {0.5f, 0.5f});
    BodyShell::Emit(f, routes);
    m->body = body.Build("CarBody");
    m->glass = glass.Build("CarGlass");

    MeshBuilder wheel(2);
    SurfaceRoutes wheelRoutes;
    // Rim and tyre are told apart by sub-mesh, not by palette colour, so both can sample the same
    // middle point.
    wheelRoutes.Route(S::Chrome, &wheel, 0, {0.5f, 0.5f});
    wheelRoutes.Route(S::Trim, &wheel, 1, {0.5f, 0.5f});
    BodyShell::EmitWheel(f, wheelRoutes, {0.0f, 0.0f, 0.0f});
    m->wheel = wheel.Build("CarWheel");

    MeshBuilder front(2), tail(1);
    SurfaceRoutes lampRoutes;
    lampRoutes.Route(S::HeadLamp, &front, 0, {0.5f, 0.5f});
    lampRoutes.Route(S::Indicator, &front, 1, {0.5f, 0.5f});
    lampRoutes.Route(S::TailLamp, &tail, 0, {0.5f, 0.5f});
    // The lamps come out around their own middle. Whoever draws them has to move them to lampY and
    // the nose, or to tailLampY and the tail.
    BodyShell::EmitFrontLamps(f, lampRoutes);
    BodyShell::EmitTailLamps(f, lampRoutes);
    m->frontLamps = front.Build("CarFrontLamps");
    m->tailLamps = tail.Build("CarTailLamps");

    // The cockpit: dashboard under the windscreen, the console between the seats, the seats.
    MeshBuilder cockpit(1);
    const Vector3 eye = l.DriverEye();
    // Leaves 0.1 for each side wall: a car 1.7 wide gets 0.75 on either side of the middle.
    const float halfInside = f.width * 0.5f - 0.1f;
    cockpit.SetUv(p.Uv(kDash));
    // The dashboard reaches back 0.45 from the windscreen's foot but stops 0.25 ahead of the
    // driver's eye. With the foot at 0.8 and the eye at 0.4, it runs from 0.85 back to max(0.35,
    // 0.65) = 0.65.
    const float dashFront = l.windscreenFoot + 0.05f, dashBack = std::max(l.windscreenFoot - 0.45f, eye.z + 0.25f);
    cockpit.Box({0.0f, l.belt - 0.1f, 0.5f * (dashFront + dashBack)}, {2.0f * halfInside, 0.26f, dashFront - dashBack});
    cockpit.Box({eye.x, l.belt + 0.04f, dashBack + 0.1f}, {0.36f, 0.06f, 0.16f});  // the dials' hood
    // The console stands on the floor and runs from the dashboard's back edge to 0.4 behind the
    // eye, so its length follows dashBack.
    cockpit.Box({0.0f, l.floorY + 0.15f, 0.5f * (dashBack + eye.z - 0.4f)}, {0.22f, 0.3f, dashBack - eye.z + 0.4f});
    cockpit.SetUv(p.Uv(kSeat));
    // Seats are 0.5 wide where there is room; with halfInside at 0.6 they shrink to 0.45. The
    // passenger's seat is the driver's mirrored across the car's middle.
    const float seatZ = eye.z - 0.15f, seatWidth = std::min(0.5f, halfInside * 0.75f);
    Seat(cockpit, eye.x, l.floorY, seatZ, seatWidth, l.belt);
    Seat(cockpit, -eye.x, l.floorY, seatZ, seatWidth, l.belt);
    m->cockpit = cockpit.Build("CarCockpit");

    // The steering wheel in its own xy plane: a rim of ten pieces, three spokes and the hub.
    MeshBuilder steering(1);
    steering.SetUv(p.Uv(kDash));
    constexpr int kRim = 10;
    constexpr float kRadius = 0.18f;
    for (int i = 0; i < kRim; ++i) {
        // Piece i covers 36 degrees and ends on the angle where the next one starts, so the ring
        // closes. The last piece ends at the full turn.
        const float a0 = 6.2831853f * static_cast<float>(i) / kRim, a1 = 6.2831853f * static_cast<float>(i + 1) / kRim;
        const Vector3 o0{std::cos(a0), std::sin(a0), 0.0f}, o1{std::cos(a1), std::sin(a1), 0.0f};
        // The rim spans radius 0.155 to 0.19.
        const float in = kRadius - 0.025f, out = kRadius + 0.01f;
        steering.Face({o0 * in + Vector3{0, 0, 0.02f}, o1 * in + Vector3{0, 0, 0.02f}, o1 * out + Vector3{0, 0, 0.02f},
                       o0 * out + Vector3{0, 0, 0.02f}},
                      Vector3::back());
        steering.Face({o0 * in - Vector3{0, 0, 0.02f}, o1 * in - Vector3{0, 0, 0.02f}, o1 * out - Vector3{0, 0, 0.02f},
                       o0 * out - Vector3{0, 0, 0.02f}},
                      Vector3::forward());
        // The sum of the two edge directions points through the middle of the piece. Face uses the
        // sign of its dot product with the normal, so its length does not matter.
        steering.Face({o0 * out + Vector3{0, 0, 0.02f}, o1 * out + Vector3{0, 0, 0.02f}, o1 * out - Vector3{0, 0, 0.02f},
                       o0 * out - Vector3{0, 0, 0.02f}},
                      (o0 + o1) * 0.5f);
    }
    steering.Box({0.0f, 0.0f, 0.0f}, {0.09f, 0.07f, 0.05f});
    // The spokes start at the hub's middle and reach 0.16, a little past the rim's inner radius of
    // 0.155, so no gap shows between them.
    steering.Box({0.0f, -0.08f, 0.0f}, {0.04f, 0.16f, 0.03f});
    steering.Box({-0.08f, 0.0f, 0.0f}, {0.16f, 0.03f, 0.03f});
    steering.Box({0.08f, 0.0f, 0.0f}, {0.16f, 0.03f, 0.03f});
    m->steeringWheel = steering.Build("CarSteeringWheel");

    MeshBuilder gear(1);
    gear.SetUv(p.Uv(kDash));
    // The stick stands on the pivot at y = 0 and ends at 0.16, inside the knob, whose lower side
    // is at 0.1475.
    gear.Box({0.0f, 0.08f, 0.0f}, {0.02f, 0.16f, 0.02f});
    gear.SetUv(p.Uv(kChrome));
    gear.Box({0.0f, 0.17f, 0.0f}, {0.045f, 0.045f, 0.045f});
    m->gearLever = gear.Build("CarGearLever");

    MeshBuilder handbrake(1);
    handbrake.SetUv(p.Uv(kDash));
    // The lever reaches from 0.01 ahead of its pivot to 0.25 behind it.
    handbrake.Box({0.0f, 0.03f, -0.12f}, {0.04f, 0.04f, 0.26f});
    m->handbrake = handbrake.Build("CarHandbrake");

    m->details = p.Texture("CarDetails");
    return m;
}

// Returns the living meshes for this key and these figures, or makes them.
std::shared_ptr<const CarMeshes> CarMeshes::For(const std::string& key, const BodyFigures& f) {
    // The figures are part of the key: a file changed under the same name makes new meshes.
    char figures[256];
    // The bars keep neighbouring numbers apart in the key. %g writes six significant digits, so
    // figures that differ beyond those count as the same. Even at their longest, the twelve
    // numbers fit the buffer.
    std::snprintf(figures, sizeof figures, "|%d|%g|%g|%g|%g|%g|%g|%g|%g|%g|%g|%g", static_cast<int>(f.style), f.length,
                  f.width, f.height, f.wheelbase, f.track, f.wheelRadius, f.tyreWidth, f.groundClearance, f.bonnet,
                  f.roof, f.beltline);
    static std::map<std::string, std::weak_ptr<const CarMeshes>> made;
    std::weak_ptr<const CarMeshes>& slot = made[key + figures];
    // An expired entry stays in the map and is filled again here. The map's own reference is weak,
    // so the caller has to hold the result to keep the meshes.
    if (auto kept = slot.lock()) return kept;
    std::shared_ptr<const CarMeshes> fresh = Make(f);
    slot = fresh;
    return fresh;
}

namespace {

// Gives the colour of one palette slot; a number outside the enum falls back to the paint. The
// glass is opaque, since it shares one mesh with the body.
engine::Color TrafficSlotColour(int slot, const engine::Color& paint) {
    switch (slot) {
        case TrafficCarMeshes::kPaint: return paint;
        case TrafficCarMeshes::kTrim: return {0.05f, 0.05f, 0.06f, 1.0f};
        case TrafficCarMeshes::kChrome: return {0.72f, 0.73f, 0.75f, 1.0f};
        case TrafficCarMeshes::kGrille: return {0.11f, 0.11f, 0.12f, 1.0f};
        case TrafficCarMeshes::kFloor: return {0.14f, 0.14f, 0.15f, 1.0f};
        case TrafficCarMeshes::kGlass: return {0.12f, 0.15f, 0.2f, 1.0f};
        case TrafficCarMeshes::kHeadLamp: return {0.95f, 0.95f, 0.9f, 1.0f};
        case TrafficCarMeshes::kIndicator: return {1.0f, 0.55f, 0.05f, 1.0f};
        case TrafficCarMeshes::kTailLamp: return {0.85f, 0.05f, 0.03f, 1.0f};
        default: return paint;
    }
}

}  // namespace

// The map holds strong pointers, so a paint's texture lasts until the program ends. Alpha is not
// in the key: paints that differ in alpha alone share the texture made first.
std::shared_ptr<engine::Texture2D> TrafficCarMeshes::PaletteIn(const engine::Color& paint) {
    static std::map<std::tuple<float, float, float>, std::shared_ptr<engine::Texture2D>> made;
    auto& slot = made[{paint.r, paint.g, paint.b}];
    if (!slot) {
        std::vector<engine::Color> colours;
        // The loop counter becomes the palette index, which keeps the colours in step with the UVs
        // Make writes.
        for (int i = 0; i < kSlots; ++i) colours.push_back(TrafficSlotColour(i, paint));
        slot = Palette(std::move(colours)).Texture("TrafficPaint");
    }
    return slot;
}

// White and opaque at the head and tail lamps, fully transparent in the other slots, the
// indicators included. It has as many slots as the paint palette, so the same UVs serve both.
std::shared_ptr<engine::Texture2D> TrafficCarMeshes::GlowMask() {
    static const auto mask = [] {
        std::vector<engine::Color> alpha(kSlots, engine::Color(0, 0, 0, 0));
        alpha[kHeadLamp] = alpha[kTailLamp] = engine::Color(1, 1, 1, 1);
        return Palette(std::move(alpha)).Texture("TrafficLampGlow");
    }();
    return mask;
}

std::shared_ptr<TrafficCarMeshes> TrafficCarMeshes::Make(const BodyFigures& f) {
    auto m = std::make_shared<TrafficCarMeshes>();
    const BodyLayout l(f);
    // The UVs depend on the slot and the slot count alone, so no paint has to be known here and
    // one mesh serves any PaletteIn texture.
    const auto uv = [](int slot) { return Palette::UvOf(slot, kSlots); };
    MeshBuilder body(1);
    SurfaceRoutes routes;
    routes.Route(S::Paint, &body, 0, uv(kPaint));
    routes.Route(S::Trim, &body, 0, uv(kTrim));
    routes.Route(S::Chrome, &body, 0, uv(kChrome));
    routes.Route(S::Grille, &body, 0, uv(kGrille));
    routes.Route(S::Floor, &body, 0, uv(kFloor));
    routes.Route(S::Cargo, &body, 0, uv(kChrome));
    routes.Route(S::Glass, &body, 0, uv(kGlass));
    routes.Route(S::HeadLamp, &body, 0, uv(kHeadLamp));
    routes.Route(S::Indicator, &body, 0, uv(kIndicator));
    routes.Route(S::TailLamp, &body, 0, uv(kTailLamp));
    BodyShell::Emit(f, routes);
    // The shell emits lamps around their own middle, so the placement carries them to the nose and
    // then the tail. The body has to be emitted before this, or it would be moved too.
    body.SetPlacement(engine::Matrix4x4::Translate({0.0f, l.lampY, l.nose}));
    BodyShell::EmitFrontLamps(f, routes);
    body.SetPlacement(engine::Matrix4x4::Translate({0.0f, l.tailLampY, l.tail}));
    BodyShell::EmitTailLamps(f, routes);
    body.ResetPlacement();
    m->body = body.Build("TrafficBody");

    MeshBuilder wheels(1);
    SurfaceRoutes wheelRoutes;
    wheelRoutes.Route(S::Chrome, &wheels, 0, uv(kChrome));
    wheelRoutes.Route(S::Trim, &wheels, 0, uv(kTrim));
    // The pair lies at x = -wheelX and +wheelX with the axle on the x axis, so turning the mesh
    // about x rolls both wheels.
    for (float side : {-1.0f, 1.0f}) BodyShell::EmitWheel(f, wheelRoutes, {side * l.wheelX, 0.0f, 0.0f});
    m->wheelPair = wheels.Build("TrafficWheels");
    return m;
}

std::shared_ptr<const TrafficCarMeshes> TrafficCarMeshes::For(const std::string& key, const BodyFigures& f) {
    static std::map<std::string, std::weak_ptr<const TrafficCarMeshes>> made;
    char figures[256];
    // Style, box and the coarse flag are the figures in this key. Models that agree in these and
    // in the name share meshes, whatever their other figures say, which fits figures derived from
    // style and box.
    std::snprintf(figures, sizeof figures, "|%d|%g|%g|%g|%d", static_cast<int>(f.style), f.length, f.width, f.height, f.coarse ? 1 : 0);
    std::weak_ptr<const TrafficCarMeshes>& slot = made[key + figures];
    if (auto kept = slot.lock()) return kept;
    std::shared_ptr<const TrafficCarMeshes> fresh = Make(f);
    slot = fresh;
    return fresh;
}

}  // namespace vd
