/*
 * Works out where the parts of a car body lie from a few measurements, and refuses measurements
 * that do not make a car. BodyLayout puts the origin at mid-length on the ground, with z towards
 * the nose and y up, and the eye, wheel and plate points are derived from its fields.
 * CheckBodyFigures first tests each figure's range, then builds a layout to test how the figures
 * fit together. A small table links style names and styles in both directions.
 */
#include "content/meshes/BodyFigures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/meshes/BodyStyles.h"

namespace vd {

namespace {

struct StyleName {
    std::string_view name;
    BodyStyle style;
};

// Where a style has two spellings the first row is the one NameOf returns, so "coupe" must stay
// ahead of "coupé" and "pickup" ahead of "pick-up". The array size must equal the number of rows:
// a larger one would add rows with an empty name.
constexpr std::array<StyleName, 13> kNames{{
    {"hatchback", BodyStyle::Hatchback}, {"saloon", BodyStyle::Saloon}, {"estate", BodyStyle::Estate},
    {"coupe", BodyStyle::Coupe},         {"coupé", BodyStyle::Coupe},   {"sports", BodyStyle::Sports},
    {"muscle", BodyStyle::Muscle},       {"suv", BodyStyle::Suv},       {"pickup", BodyStyle::Pickup},
    {"pick-up", BodyStyle::Pickup},      {"van", BodyStyle::Van},       {"bus", BodyStyle::Bus},
    {"truck", BodyStyle::Truck},
}};

std::string Num(float v) { return FaultList::Num(v); }

}  // namespace

// The match is exact, so "SUV" finds nothing.
std::optional<BodyStyle> BodyFigures::StyleNamed(std::string_view name) {
    for (const StyleName& n : kNames)
        if (n.name == name) return n.style;
    return std::nullopt;
}

std::string_view BodyFigures::NameOf(BodyStyle style) {
    for (const StyleName& n : kNames)
        if (n.style == style) return n.name;
    return "?";
}

BodyLayout::BodyLayout(const BodyFigures& f) {
    const StyleShape& s = StyleShape::Of(f.style);
    nose = f.length * 0.5f;
    tail = -nose;
    // A wheelbase longer than the car counts as no overhang rather than a negative one.
    const float overhang = std::max(f.length - f.wheelbase, 0.0f);
    frontAxle = nose - overhang * s.frontOverhang;
    rearAxle = frontAxle - f.wheelbase;
    wheelX = f.track * 0.5f;
    belt = f.height * f.beltline;
    roofY = f.height;
    const float glass = roofY - belt;
    // From here each point is measured back from the one before, so the order matters. With length
    // 4 and bonnet 0.25 the foot is at 2 - 1 = 1. The runs of the sloping glass scale with its
    // height, so taller windows also reach further along the car.
    windscreenFoot = nose - f.bonnet * f.length;
    roofFront = windscreenFoot - s.windscreenRun * glass;
    roofRear = roofFront - f.roof * f.length;
    rearFoot = roofRear - s.rearWindowRun * glass;
    glassInset = s.glassInset * f.width;
    // However far the style drops the nose or tail, at least 0.3 m of body remains above the
    // ground clearance.
    noseTop = std::max(belt - s.noseDrop * f.height, f.groundClearance + 0.3f);
    tailTop = std::max(belt - s.tailDrop * f.height, f.groundClearance + 0.3f);
    lampY = noseTop - 0.13f;
    tailLampY = tailTop - 0.14f;
    if (f.style == BodyStyle::Bus || f.style == BodyStyle::Truck) {
        // Down at bumper height, not under a window line that high.
        lampY = f.groundClearance + 0.5f;
        tailLampY = f.groundClearance + 0.55f;
    }
    // Lamps sit 0.28 m in from the side, or 16% of the width on bodies narrower than 1.75 m: a
    // width of 1.5 gives 0.75 - 0.24 = 0.51.
    lampX = f.width * 0.5f - std::min(0.28f, f.width * 0.16f);
    floorY = f.groundClearance + 0.12f;
    openBed = f.style == BodyStyle::Pickup;
    cabRear = rearFoot;
    // Replaces the car-like points above, so it must come after them. A length of 10 puts the nose
    // at 5 and the cab's rear at 5 - 2.4 = 2.6; a length of 6 gives a cab of 1.8 m.
    if (f.style == BodyStyle::Truck) {
        // A cab over the front axle, then the trailer.
        cabRear = nose - std::min(2.4f, 0.3f * f.length);
        roofFront = nose - 0.15f;
        roofRear = cabRear + 0.15f;
        rearFoot = cabRear;
        windscreenFoot = nose - 0.05f;
        roofY = std::min(f.height, belt + 1.3f);
    }
}

engine::Vector3 BodyLayout::DriverEye() const {
    // Halfway from the centre line to 0.2 m inside the wheel centre, on the negative x side. The
    // eye stays 0.45 m behind the roof's front edge, or at the roof's middle if that is further
    // back.
    const float x = -0.5f * std::max(wheelX - 0.2f, 0.3f);
    return {x, belt + (roofY - belt) * 0.5f, std::min(roofFront - 0.45f, 0.5f * (roofFront + roofRear))};
}

engine::Vector3 BodyLayout::HoodEye() const {
    return {0.0f, belt + 0.18f, windscreenFoot + 0.3f};
}

engine::Vector3 BodyLayout::SteeringWheel() const {
    const engine::Vector3 eye = DriverEye();
    // Shares the driver's x, and is held 0.1 m behind the windscreen's foot when half a metre
    // ahead of the eye would pass it.
    return {eye.x, belt + 0.02f, std::min(eye.z + 0.5f, windscreenFoot - 0.1f)};
}

engine::Vector3 BodyLayout::FrontPlate() const { return {0.0f, floorY + 0.12f, nose + 0.012f}; }

// Hangs below the tail lamps but never less than 0.2 m above the floor, and 12 mm behind the tail
// so that it is not buried in the body.
engine::Vector3 BodyLayout::RearPlate() const { return {0.0f, std::max(floorY + 0.2f, tailLampY - 0.16f), tail - 0.012f}; }

void CheckBodyFigures(FaultList& c, const BodyFigures& f, const BodyFieldNames& n) {
    c.Between(n.length, f.length, 2.0f, 20.0f);
    c.Between(n.width, f.width, 1.0f, 3.0f);
    c.Between(n.height, f.height, 0.9f, 4.5f);
    c.Between(n.wheelbase, f.wheelbase, 1.2f, 15.0f);
    c.Between(n.track, f.track, 0.9f, 2.6f);
    c.Between(n.wheelRadius, f.wheelRadius, 0.2f, 0.7f);
    c.Between(n.tyreWidth, f.tyreWidth, 0.12f, 0.5f);
    c.Between(n.groundClearance, f.groundClearance, 0.06f, 0.6f);
    c.Between(n.bonnet, f.bonnet, 0.01f, 0.55f);
    c.Between(n.roof, f.roof, 0.05f, 0.95f);
    c.Between(n.beltline, f.beltline, 0.25f, 0.85f);
    // This looks at the whole list, so a fault the caller recorded earlier also ends the checks
    // here.
    if (!c.Empty()) return;  // the figures below are only worth checking in range

    const BodyLayout l(f);
    // Compares half widths with 3 cm to spare: track 1.6 and tyres 0.2 reach 0.9, too wide for a
    // 1.7 m body, whose limit is 0.88.
    if (f.track * 0.5f + f.tyreWidth * 0.5f > f.width * 0.5f + 0.03f)
        c.Fault(n.track, "the wheels (track " + Num(f.track) + " m, tyres " + Num(f.tyreWidth) +
                             " m wide) are wider than the body (" + Num(f.width) + " m)");
    if (f.track - f.tyreWidth < 0.5f)
        c.Fault(n.track, "leaves no room between the wheels (track " + Num(f.track) + " m, tyres " +
                             Num(f.tyreWidth) + " m wide)");
    // The total can fit while one end does not, since the style shares out the overhang unevenly,
    // so each wheel is also checked against its own end.
    if (f.wheelbase + 2.0f * f.wheelRadius > f.length - 0.1f || l.frontAxle + f.wheelRadius > l.nose - 0.05f ||
        l.rearAxle - f.wheelRadius < l.tail + 0.05f)
        c.Fault(n.wheelbase, "the wheels (wheelbase " + Num(f.wheelbase) + " m, radius " + Num(f.wheelRadius) +
                                 " m) do not fit in the car's length (" + Num(f.length) + " m)");
    if (2.0f * f.wheelRadius + 0.05f > l.belt)
        c.Fault(n.wheelRadius, "the wheels (radius " + Num(f.wheelRadius) + " m) reach above the window line (" +
                                   Num(l.belt) + " m up)");
    if (f.groundClearance >= f.wheelRadius)
        c.Fault(n.groundClearance, "the body floats above its wheels (clearance " + Num(f.groundClearance) +
                                       " m, wheel radius " + Num(f.wheelRadius) + " m)");
    if (f.groundClearance + 0.3f > l.belt)
        c.Fault(n.groundClearance, "leaves no body under the window line (" + Num(l.belt) + " m up)");
    if (f.height - l.belt < 0.25f)
        c.Fault(n.beltline, "leaves the windows less than 0.25 m high");
    // A truck is exempt because its rearFoot is the back of the cab, not the end of the bonnet,
    // glass and roof added up.
    if (f.style != BodyStyle::Truck && l.rearFoot < l.tail + 0.1f)
        c.Fault(n.roof, "the bonnet, windscreen, roof and rear window together are longer than the car (" +
                            Num(f.length) + " m)");
    if (l.windscreenFoot < l.rearAxle)
        c.Fault(n.bonnet, "puts the windscreen behind the rear axle");
}

}  // namespace vd
