/*
 * Turns the figures of a body into faces, handing each one to SurfaceRoutes, which picks the
 * builder, sub-mesh and uv for its surface. Emit works out a BodyLayout, sweeps a hull along z
 * from tail to nose and sets a glasshouse on it; a truck gets a hull for its cab only, with boxes
 * behind. Routes must be set before an Emit call, because a surface without one is dropped
 * silently. The lamps and wheels have their own entry points and are not drawn by Emit, so a
 * caller can place them on separate nodes.
 */
#include "content/meshes/BodyShell.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "content/meshes/BodyStyles.h"

namespace vd {

using engine::Vector2;
using engine::Vector3;

// A second call for the same surface replaces its route, and a null builder turns the surface off
// again. Count is no surface and has no slot in the array.
void SurfaceRoutes::Route(BodySurface surface, MeshBuilder* builder, int subMesh, Vector2 uv) {
    mTargets[static_cast<std::size_t>(surface)] = Target{builder, subMesh, uv};
}

// Sets the sub-mesh and uv on every call because several surfaces may share one builder, which
// would otherwise still hold the previous surface's values.
MeshBuilder* SurfaceRoutes::Use(BodySurface surface) {
    const Target& t = mTargets[static_cast<std::size_t>(surface)];
    if (!t.builder) return nullptr;
    t.builder->SetSubMesh(t.subMesh);
    t.builder->SetUv(t.uv);
    return t.builder;
}

void SurfaceRoutes::Face(BodySurface surface, std::span<const Vector3> corners, const Vector3& outward) {
    if (MeshBuilder* b = Use(surface)) b->Face(corners, outward);
}

// Lets callers write corners in braces. The list lives until the call ends, so the span over it
// must not be kept longer.
void SurfaceRoutes::Face(BodySurface surface, std::initializer_list<Vector3> corners, const Vector3& outward) {
    Face(surface, std::span<const Vector3>(corners.begin(), corners.size()), outward);
}

void SurfaceRoutes::Box(BodySurface surface, const Vector3& centre, const Vector3& size) {
    if (MeshBuilder* b = Use(surface)) b->Box(centre, size);
}

namespace {

using S = BodySurface;

// A line through (z, y) points, z rising; flat beyond its ends.
class Profile {
public:
    // Points must be added in rising z: nothing sorts them, and At stops at the first segment that
    // reaches z.
    void Add(float z, float y) { mPoints.emplace_back(z, y); }
    // Interpolates between the two points around z: with (0, 0.5) and (2, 1.0), z 0.5 gives 0.5 +
    // 0.5 * 0.5 / 2 = 0.625.
    float At(float z) const {
        if (mPoints.empty()) return 0.0f;
        if (z <= mPoints.front().first) return mPoints.front().second;
        for (std::size_t i = 1; i < mPoints.size(); ++i) {
            const auto [z0, y0] = mPoints[i - 1];
            const auto [z1, y1] = mPoints[i];
            // Two points at nearly the same z make a step; taking the later y avoids dividing by
            // almost zero.
            if (z <= z1) return z1 - z0 < 1e-5f ? y1 : y0 + (y1 - y0) * (z - z0) / (z1 - z0);
        }
        return mPoints.back().second;
    }

private:
    std::vector<std::pair<float, float>> mPoints;
};

// The lower body from zFrom to zTo: its cross-section at each station, the top left open
// between openFrom and openTo.
struct Hull {
    float zFrom = 0, zTo = 0;
    Profile top, bottom;
    // From above to means no opening, so a hull that leaves these defaults gets a closed top.
    float openFrom = 1.0f, openTo = -1.0f;
    std::vector<float> arches;  // axle z
    float archRadius = 0.4f, axleY = 0.3f;
    // Pieces per half circle; each arch asks for one station more than this.
    int archSteps = 6;
};

// Height of the wheel arch's circle at z, or -1 where no arch reaches. As -1 lies below the
// ground, the max in EmitHull then picks the hull's own bottom. With radius 0.37 and axle height
// 0.32 the arch peaks at 0.69.
float ArchBottom(const Hull& h, float z) {
    float y = -1.0f;
    for (float axle : h.arches) {
        const float d = z - axle;
        if (std::abs(d) < h.archRadius) y = std::max(y, h.axleY + std::sqrt(h.archRadius * h.archRadius - d * d));
    }
    return y;
}

// Collects each z where the outline may bend, cuts a cross-section there and joins neighbouring
// sections with flat strips. Detail between two stations is lost, so a new bend in a profile needs
// a station of its own here.
void EmitHull(const Hull& h, float halfWidth, SurfaceRoutes& out) {
    const float W = halfWidth;
    // Four hundredths of the full width, at most 7 cm: a 1.8 m body gives 0.072, cut to 0.07. Emit
    // repeats this sum to fit the glasshouse, so the two must change together.
    const float shoulder = std::min(0.07f, 0.04f * W * 2.0f);
    const float bevel = 0.06f;
    // The stations 0.14 in from the ends match the points the callers put in their profiles to
    // round off the bumpers.
    std::vector<float> zs{h.zFrom, h.zTo, h.zFrom + 0.14f, h.zTo - 0.14f};
    if (h.openFrom < h.openTo) zs.insert(zs.end(), {h.openFrom, h.openTo});
    // Even angles put the stations closer together near the arch's ends, where the circle is
    // steepest. Radius 0.37 in 6 steps gives offsets of about ±0.37, ±0.32, ±0.185 and 0.
    for (float axle : h.arches)
        for (int k = 0; k <= h.archSteps; ++k)
            zs.push_back(axle + h.archRadius * std::cos(3.14159265f * static_cast<float>(k) / static_cast<float>(h.archSteps)));
    std::vector<float> stations;
    // Stations beyond the hull are dropped, so an arch that overhangs an end is cut off there. The
    // small tolerance keeps those that miss an end by rounding, and the clamp puts them back on
    // it.
    for (float z : zs)
        if (z >= h.zFrom - 1e-4f && z <= h.zTo + 1e-4f) stations.push_back(std::clamp(z, h.zFrom, h.zTo));
    std::sort(stations.begin(), stations.end());
    // Stations less than 2 mm apart are merged to avoid sliver faces. The test takes b - a without
    // an absolute value, so the sort must come first.
    stations.erase(std::unique(stations.begin(), stations.end(), [](float a, float b) { return b - a < 2e-3f; }),
                   stations.end());
    struct Section {
        float z, yb, yt;
    };
    std::vector<Section> sections;
    for (float z : stations) {
        const float yb = std::max(h.bottom.At(z), ArchBottom(h, z));
        // Keeps the top at least 14 cm above the bottom, so a tall arch lifts the bonnet or wing
        // instead of breaking through it: an arch at 0.69 forces the top to 0.83 or more.
        const float yt = std::max(h.top.At(z), yb + bevel + 0.08f);
        sections.push_back({z, yb, yt});
    }
    for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
        const Section& a = sections[i];
        const Section& b = sections[i + 1];
        // The ends of the opening are stations themselves, so a strip lies on one side of them and
        // its middle decides without comparing equal floats.
        const float mid = 0.5f * (a.z + b.z);
        const bool open = mid > h.openFrom && mid < h.openTo;
        // Both sides list their corners in the same order, which mirrors the winding; the outward
        // vector is what tells them apart.
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * W, xi = side * (W - shoulder);
            const Vector3 n{side, 0.0f, 0.0f};
            // Top of the dark sill: 10 cm above the bottom, or less where the painted side would
            // otherwise turn upside down.
            const float sa = std::min(a.yb + 0.1f, a.yt - bevel), sb = std::min(b.yb + 0.1f, b.yt - bevel);
            out.Face(S::Trim, {{x, a.yb, a.z}, {x, b.yb, b.z}, {x, sb, b.z}, {x, sa, a.z}}, n);
            out.Face(S::Paint, {{x, sa, a.z}, {x, sb, b.z}, {x, b.yt - bevel, b.z}, {x, a.yt - bevel, a.z}}, n);
            out.Face(S::Paint, {{x, a.yt - bevel, a.z}, {x, b.yt - bevel, b.z}, {xi, b.yt, b.z}, {xi, a.yt, a.z}},
                     {side, 1.0f, 0.0f});
        }
        // Only the lid is left out over the opening; the sides, shoulders and underside still run
        // along it.
        if (!open) {
            const float w = W - shoulder;
            out.Face(S::Paint, {{-w, a.yt, a.z}, {w, a.yt, a.z}, {w, b.yt, b.z}, {-w, b.yt, b.z}}, Vector3::up());
        }
        // Spans the full width at the raised bottom, so over an axle it also forms the roof of the
        // wheel arch, a tunnel from side to side.
        out.Face(S::Trim, {{-W, a.yb, a.z}, {W, a.yb, a.z}, {W, b.yb, b.z}, {-W, b.yb, b.z}}, Vector3::down());
    }
    // The two ends: a bumper band below the painted face.
    for (const Section* s : {&sections.front(), &sections.back()}) {
        // Comparing pointers tells the tail section, facing -z, from the nose. Both ends of the
        // hull are among the stations, so the list is not empty.
        const Vector3 n{0.0f, 0.0f, s == &sections.front() ? -1.0f : 1.0f};
        const float ym = std::min(s->yb + 0.18f, s->yt - bevel);
        const float w = W - shoulder;
        out.Face(S::Trim, {{-W, s->yb, s->z}, {W, s->yb, s->z}, {W, ym, s->z}, {-W, ym, s->z}}, n);
        // Six corners rather than four, so the end follows the bevelled shoulders and leaves no
        // gap beside them.
        out.Face(S::Paint,
                 {{-W, ym, s->z}, {W, ym, s->z}, {W, s->yt - bevel, s->z}, {w, s->yt, s->z}, {-w, s->yt, s->z},
                  {-W, s->yt - bevel, s->z}},
                 n);
    }
}

// A window: a painted frame around the glass.
void Window(SurfaceRoutes& out, const std::vector<Vector3>& corners, const Vector3& outward, float frame) {
    // The mean of the corners, towards which the frame is inset below.
    Vector3 centre{0, 0, 0};
    for (const Vector3& c : corners) centre += c;
    centre = centre / static_cast<float>(corners.size());
    float smallest = 1e9f;
    for (const Vector3& c : corners) smallest = std::min(smallest, (c - centre).magnitude());
    // No frame means a single pane. Without this return, the steps below would add paint quads of
    // no width around the glass.
    if (frame <= 0.0f) {
        out.Face(S::Glass, std::span<const Vector3>(corners), outward);
        return;
    }
    // A pane too small for its frame is painted over whole. At a frame of 0.05 the limit is 12.5
    // cm from centre to nearest corner; as the inset takes 7 cm, at least 5.5 cm is left and the
    // inner corners can't cross the centre.
    if (smallest < frame * 2.5f) {
        out.Face(S::Paint, std::span<const Vector3>(corners), outward);
        return;
    }
    std::vector<Vector3> inner;
    // 1.4 is about the square root of two: moving a square's corner 0.07 along the diagonal brings
    // it about 0.05 in from both edges. In slanted panes the frame's width varies a little.
    for (const Vector3& c : corners) inner.push_back(c + (centre - c).normalized() * (frame * 1.4f));
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        out.Face(S::Paint, {corners[i], corners[j], inner[j], inner[i]}, outward);
    }
    out.Face(S::Glass, std::span<const Vector3>(inner), outward);
}

// Keeps the part of a (z, y) polygon with z in [lo, hi].
std::vector<Vector2> ClipZ(const std::vector<Vector2>& polygon, float lo, float hi) {
    // Cuts against one bound at a time, walking the edges and adding a point where an edge crosses
    // it. Here x holds z. An empty polygon stays empty, and one wholly outside becomes empty.
    auto clip = [](const std::vector<Vector2>& in, float bound, bool keepAbove) {
        std::vector<Vector2> result;
        const auto inside = [&](const Vector2& p) { return keepAbove ? p.x >= bound : p.x <= bound; };
        for (std::size_t i = 0; i < in.size(); ++i) {
            const Vector2& a = in[i];
            const Vector2& b = in[(i + 1) % in.size()];
            if (inside(a)) result.push_back(a);
            if (inside(a) != inside(b)) {
                // One end is inside and the other is not, so their z differ and the division is
                // sound. From (0, 1) to (2, 2) with bound 0.5, t is 0.25 and y 1.25.
                const float t = (bound - a.x) / (b.x - a.x);
                result.push_back({bound, a.y + (b.y - a.y) * t});
            }
        }
        return result;
    };
    return clip(clip(polygon, lo, true), hi, false);
}

// Filled by position in EmitTruck and Emit, so the order of the fields matters.
struct Glasshouse {
    float footFront, roofFront, roofRear, footRear;  // z
    float belt, roof;                                // y
    float bottomHalf, topHalf;                       // half-widths
    int sideWindows = 2;
    float frame = 0.05f;
};

void EmitGlasshouse(const Glasshouse& g, SurfaceRoutes& out) {
    const float y0 = g.belt, y1 = g.roof;
    const float w0 = g.bottomHalf, w1 = g.topHalf;
    // Half-width at height y on the leaning side, so corners made by clipping stay in the same
    // plane as the pane's others. The floor of 1 mm guards against a glasshouse without height.
    const auto xAt = [&](float y) { return w0 + (w1 - w0) * (y - y0) / std::max(y1 - y0, 1e-3f); };
    const float rise = y1 - y0;
    // The outward vector is the slope turned by a right angle, not of unit length: a foot 0.4
    // ahead of the roof with a rise of 0.5 gives (0, 0.4, 0.5), up and forward.
    Window(out, {{-w0, y0, g.footFront}, {w0, y0, g.footFront}, {w1, y1, g.roofFront}, {-w1, y1, g.roofFront}},
           {0.0f, g.footFront - g.roofFront, rise}, g.frame);
    Window(out, {{-w0, y0, g.footRear}, {w0, y0, g.footRear}, {w1, y1, g.roofRear}, {-w1, y1, g.roofRear}},
           {0.0f, g.roofRear - g.footRear, -rise}, g.frame);
    out.Face(S::Paint, {{-w1, y1, g.roofRear}, {w1, y1, g.roofRear}, {w1, y1, g.roofFront}, {-w1, y1, g.roofFront}},
             Vector3::up());
    const std::vector<Vector2> side{{g.footRear, y0}, {g.footFront, y0}, {g.roofFront, y1}, {g.roofRear, y1}};
    const int n = std::max(g.sideWindows, 1);
    for (int k = 0; k < n; ++k) {
        // Only the flat roof is divided evenly; the first and last pieces are unbounded outwards
        // and so take in the slanted ends. A roof from -1 to 0.5 with three windows is cut at -0.5
        // and 0. Neighbours work out their shared cut by the same sum, so no gap opens.
        const float lo = k == 0 ? -1e9f : g.roofRear + (g.roofFront - g.roofRear) * static_cast<float>(k) / n;
        const float hi = k == n - 1 ? 1e9f : g.roofRear + (g.roofFront - g.roofRear) * static_cast<float>(k + 1) / n;
        const std::vector<Vector2> piece = ClipZ(side, lo, hi);
        if (piece.size() < 3) continue;
        for (float s : {-1.0f, 1.0f}) {
            std::vector<Vector3> corners;
            for (const Vector2& p : piece) corners.push_back({s * xAt(p.y), p.y, p.x});
            // Perpendicular to the leaning side: it tips upwards when the roof is narrower than
            // the belt.
            Window(out, corners, {s * rise, w0 - w1, 0.0f}, g.frame);
        }
    }
}

// The hull covers only the cab and has just the front arch; the rear wheels stand under the
// trailer, which is a plain box.
void EmitTruck(const BodyFigures& f, const BodyLayout& l, SurfaceRoutes& out) {
    const float W = f.width * 0.5f;
    Hull cab;
    cab.zFrom = l.cabRear, cab.zTo = l.nose;
    cab.top.Add(l.cabRear, l.belt), cab.top.Add(l.nose - 0.14f, l.belt), cab.top.Add(l.nose, l.belt - 0.06f);
    cab.bottom.Add(l.cabRear, f.groundClearance + 0.3f), cab.bottom.Add(l.nose, f.groundClearance + 0.1f);
    cab.arches = {l.frontAxle};
    cab.archRadius = f.wheelRadius + 0.06f, cab.axleY = f.wheelRadius;
    cab.archSteps = f.coarse ? 3 : 6;
    EmitHull(cab, W, out);
    Glasshouse g{l.windscreenFoot, l.roofFront, l.roofRear, l.rearFoot, l.belt, l.roofY, W - 0.05f,
                 W - l.glassInset, 1, f.coarse ? 0.0f : 0.08f};
    EmitGlasshouse(g, out);
    // The chassis under the trailer, and the trailer above the rear wheels.
    const float trailerFront = l.cabRear - 0.35f;
    const float chassisTop = f.groundClearance + 0.35f;
    out.Box(S::Trim, {0.0f, 0.5f * (f.groundClearance + chassisTop), 0.5f * (l.tail + 0.1f + l.cabRear)},
            {2.0f * W - 0.6f, chassisTop - f.groundClearance, l.cabRear - l.tail - 0.1f});
    // Clears the rear wheels by 12 cm and the chassis by 10 cm, whichever is higher. Radius 0.52
    // and clearance 0.4 give 1.16 against 0.85, so the wheels decide.
    const float trailerBottom = std::max(2.0f * f.wheelRadius + 0.12f, chassisTop + 0.1f);
    // A trailer no more than 0.5 m tall or 1 m long is left out together with its bumper bar,
    // leaving the bare chassis.
    if (f.height > trailerBottom + 0.5f && trailerFront > l.tail + 1.0f) {
        out.Box(S::Cargo, {0.0f, 0.5f * (trailerBottom + f.height), 0.5f * (trailerFront + l.tail)},
                {2.0f * W, f.height - trailerBottom, trailerFront - l.tail});
        // The trailer's bumper bar, where the tail lamps sit.
        out.Box(S::Trim, {0.0f, l.tailLampY, l.tail + 0.06f}, {2.0f * W - 0.1f, 0.22f, 0.12f});
    }
}

}  // namespace

void BodyShell::Emit(const BodyFigures& f, SurfaceRoutes& out) {
    const BodyLayout l(f);
    const StyleShape& s = StyleShape::Of(f.style);
    const float W = f.width * 0.5f;
    if (f.style == BodyStyle::Truck) {
        EmitTruck(f, l, out);
    } else {
        Hull hull;
        hull.zFrom = l.tail, hull.zTo = l.nose;
        hull.top.Add(l.tail, l.tailTop - 0.06f);
        hull.top.Add(l.tail + 0.14f, l.tailTop);
        // Skipped when the rear window ends close to the tail, which also keeps the points in
        // rising z after the one at 0.14.
        if (l.rearFoot > l.tail + 0.2f) hull.top.Add(l.rearFoot, l.belt);
        hull.top.Add(l.windscreenFoot, l.belt);
        hull.top.Add(l.nose - 0.14f, l.noseTop);
        hull.top.Add(l.nose, l.noseTop - 0.06f);
        hull.bottom.Add(l.tail, f.groundClearance + 0.12f);
        hull.bottom.Add(l.tail + 0.14f, f.groundClearance);
        hull.bottom.Add(l.nose - 0.14f, f.groundClearance);
        hull.bottom.Add(l.nose, f.groundClearance + 0.1f);
        hull.arches = {l.frontAxle, l.rearAxle};
        hull.archRadius = f.wheelRadius + 0.05f, hull.axleY = f.wheelRadius;
        hull.archSteps = f.coarse ? 3 : 6;
        // Leaves a lip of at least 8 cm at the tail. With an open bed, one opening runs through
        // bed and cabin.
        hull.openFrom = l.openBed ? l.tail + 0.08f : std::max(l.rearFoot, l.tail + 0.08f);
        hull.openTo = l.windscreenFoot;
        EmitHull(hull, W, out);
        const float shoulder = std::min(0.07f, 0.04f * f.width);
        // The foot sits 5 mm inside the opening's edge: for a 1.8 m body the shoulders end at 0.83
        // and the glass starts at 0.825.
        Glasshouse g{l.windscreenFoot, l.roofFront, l.roofRear, l.rearFoot, l.belt, l.roofY, W - shoulder - 0.005f,
                     W - l.glassInset, s.sideWindows,
                     f.coarse ? 0.0f : f.style == BodyStyle::Bus ? 0.08f : 0.05f};
        EmitGlasshouse(g, out);
        // The floor inside, and a pick-up's bed behind the cab's back wall.
        const float w = W - 0.03f;
        // Same ends as the opening, so the floor fills what can be seen through it, the bed
        // included.
        const float floorFrom = hull.openFrom, floorTo = hull.openTo;
        out.Face(S::Floor, {{-w, l.floorY, floorFrom}, {w, l.floorY, floorFrom}, {w, l.floorY, floorTo}, {-w, l.floorY, floorTo}},
                 Vector3::up());
        // Since bed and cabin share one opening, this wall closes off the cab between the floor
        // and the window line.
        if (l.openBed)
            out.Face(S::Paint, {{-w, l.floorY, l.cabRear}, {w, l.floorY, l.cabRear}, {w, l.belt, l.cabRear}, {-w, l.belt, l.cabRear}},
                     Vector3::back());
        // The mirrors start at the body's side and stick out 10 cm, so a 1.8 m car measures 2.0 m
        // across them.
        if (f.style != BodyStyle::Bus && f.style != BodyStyle::Van) {
            for (float side : {-1.0f, 1.0f})
                out.Box(S::Paint, {side * (W + 0.05f), l.belt + 0.07f, l.windscreenFoot - 0.12f}, {0.1f, 0.08f, 0.12f});
        }
        if (s.spoiler)
            out.Box(S::Trim, {0.0f, l.tailTop + 0.08f, l.tail + 0.18f}, {2.0f * W - 0.2f, 0.03f, 0.22f});
    }
    // Grille between the head lamps.
    const float grille = l.lampX - 0.2f;
    // Left out when the lamps sit too near the middle. It floats 4 mm ahead of the nose so the two
    // don't flicker in one plane.
    if (grille > 0.1f)
        out.Face(S::Grille,
                 {{-grille, l.lampY - 0.06f, l.nose + 0.004f}, {grille, l.lampY - 0.06f, l.nose + 0.004f},
                  {grille, l.lampY + 0.03f, l.nose + 0.004f}, {-grille, l.lampY + 0.03f, l.nose + 0.004f}},
                 Vector3::forward());
}

void BodyShell::EmitFrontLamps(const BodyFigures& f, SurfaceRoutes& out) {
    const BodyLayout l(f);
    // A 1.8 m body gives 0.324, cut to 0.32. The lamp's inner edge is then 0.16 from its middle,
    // which leaves 4 cm to the grille.
    const float w = std::min(0.32f, f.width * 0.18f), h = 0.1f, amber = 0.07f;
    for (float side : {-1.0f, 1.0f}) {
        const float inner = side * (l.lampX - w * 0.5f), outer = side * (l.lampX + w * 0.5f);
        // Subtracting along side keeps the amber strip on the outer edge of both lamps. The 6 mm
        // offset below puts them ahead of the nose and the grille.
        const float split = outer - side * amber;
        out.Face(S::HeadLamp, {{inner, -h * 0.5f, 0.006f}, {split, -h * 0.5f, 0.006f}, {split, h * 0.5f, 0.006f}, {inner, h * 0.5f, 0.006f}},
                 Vector3::forward());
        out.Face(S::Indicator, {{split, -h * 0.5f, 0.006f}, {outer, -h * 0.5f, 0.006f}, {outer, h * 0.5f, 0.006f}, {split, h * 0.5f, 0.006f}},
                 Vector3::forward());
    }
}

// Offset towards -z, because the tail faces backwards.
void BodyShell::EmitTailLamps(const BodyFigures& f, SurfaceRoutes& out) {
    const BodyLayout l(f);
    const float w = std::min(0.34f, f.width * 0.19f), h = 0.12f;
    for (float side : {-1.0f, 1.0f}) {
        const float inner = side * (l.lampX - w * 0.5f), outer = side * (l.lampX + w * 0.5f);
        out.Face(S::TailLamp, {{inner, -h * 0.5f, -0.006f}, {outer, -h * 0.5f, -0.006f}, {outer, h * 0.5f, -0.006f}, {inner, h * 0.5f, -0.006f}},
                 Vector3::back());
    }
}

void BodyShell::EmitWheel(const BodyFigures& f, SurfaceRoutes& out, const Vector3& c) {
    const float r = f.wheelRadius, t = f.tyreWidth;
    const int kSides = f.coarse ? 9 : 14;
    // The tyre: tread and sidewalls.
    std::vector<Vector3> left, right;
    for (int i = 0; i < kSides; ++i) {
        const float a = 6.2831853f * (static_cast<float>(i) + 0.5f) / kSides;
        left.push_back({c.x - t * 0.5f, c.y + r * std::cos(a), c.z + r * std::sin(a)});
        right.push_back({c.x + t * 0.5f, c.y + r * std::cos(a), c.z + r * std::sin(a)});
    }
    for (int i = 0; i < kSides; ++i) {
        const int j = (i + 1) % kSides;
        // The corners sit at half steps, so the face from corner i to the next, at i + 0.5 and i +
        // 1.5, looks along i + 1.
        const float a = 6.2831853f * (static_cast<float>(i) + 1.0f) / kSides;
        out.Face(S::Trim, {left[i], right[i], right[j], left[j]}, {0.0f, std::cos(a), std::sin(a)});
    }
    out.Face(S::Trim, std::span<const Vector3>(left), Vector3::left());
    out.Face(S::Trim, std::span<const Vector3>(right), Vector3::right());
    // The rims on both faces with five dark holes between the spokes, so the turning shows.
    const int kRimSides = f.coarse ? 6 : 10;
    for (float side : {-1.0f, 1.0f}) {
        // The sidewall is a full disc, so the rim lies 4 mm outside it and the holes another 3 mm
        // outside the rim: layers instead of cut-outs.
        const float x = c.x + side * (t * 0.5f + 0.004f);
        std::vector<Vector3> rim;
        for (int i = 0; i < kRimSides; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / kRimSides;
            rim.push_back({x, c.y + 0.68f * r * std::cos(a), c.z + 0.68f * r * std::sin(a)});
        }
        out.Face(S::Chrome, std::span<const Vector3>(rim), {side, 0.0f, 0.0f});
        const float hx = x + side * 0.003f;
        for (int k = 0; k < (f.coarse ? 0 : 5); ++k) {
            const float a = 6.2831853f * (static_cast<float>(k) + 0.5f) / 5.0f;
            const Vector3 radial{0.0f, std::cos(a), std::sin(a)}, across{0.0f, -std::sin(a), std::cos(a)};
            const Vector3 mid = Vector3{hx, c.y, c.z} + radial * (0.43f * r);
            const Vector3 dr = radial * (0.16f * r), da = across * (0.13f * r);
            // Each hole runs from 0.27 to 0.59 of the radius and widens outwards. Its outer
            // corners reach about 0.61, inside the rim's flats at about 0.65; larger factors would
            // spill onto the tyre.
            out.Face(S::Trim, {mid - dr - da, mid + dr - da * 1.3f, mid + dr + da * 1.3f, mid - dr + da}, {side, 0.0f, 0.0f});
        }
    }
}

}  // namespace vd
