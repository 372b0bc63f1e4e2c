#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/fields/FaultList.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace vd {

// The kinds of body the mesh generator knows: the catalogue's cars and the traffic.
enum class BodyStyle { Hatchback, Saloon, Estate, Coupe, Sports, Muscle, Suv, Pickup, Van, Bus, Truck };

// What a car or traffic file says about its body, in metres and shares; the ground is y 0,
// the car's middle z 0, its nose toward +z.
struct BodyFigures {
    BodyStyle style = BodyStyle::Saloon;
    float length = 4.5f, width = 1.8f, height = 1.45f;
    float wheelbase = 2.7f;        // axle to axle
    float track = 1.55f;           // between the tyres' middles
    float wheelRadius = 0.32f;
    float tyreWidth = 0.22f;
    float groundClearance = 0.14f; // the body's floor above the ground
    float bonnet = 0.3f;           // share of the length from the nose to the windscreen's foot
    float roof = 0.3f;             // share of the length under the flat roof
    float beltline = 0.55f;        // the window line, share of the height
    engine::Color paint{0.8f, 0.1f, 0.1f, 1.0f};
    bool coarse = false;           // fewer faces (traffic): rounder parts in fewer pieces, no frames

    // "hatchback", "saloon", "estate", "coupe" (or "coupé"), "sports", "muscle", "suv",
    // "pickup" (or "pick-up"), "van", "bus", "truck".
    static std::optional<BodyStyle> StyleNamed(std::string_view name);
    static std::string_view NameOf(BodyStyle style);
};

// The file's names of the body's fields, for faults.
struct BodyFieldNames {
    std::string style, length, width, height, wheelbase, track, wheelRadius, tyreWidth, groundClearance, bonnet,
        roof, beltline;
};

// Where the parts of a body sit, worked out once from its figures: the generator draws at
// these places and the car templates put their pivots there.
struct BodyLayout {
    explicit BodyLayout(const BodyFigures& f);

    float nose = 0, tail = 0;          // z of the bumpers
    float frontAxle = 0, rearAxle = 0; // z
    float wheelX = 0;                  // x of the tyres' middles
    float belt = 0;                    // y of the window line
    float roofY = 0;                   // y of the roof
    float windscreenFoot = 0;          // z where the windscreen meets the bonnet
    float roofFront = 0, roofRear = 0; // z of the flat roof's ends
    float rearFoot = 0;                // z where the rear window meets the boot (or the tail)
    float glassInset = 0;              // how far in the glasshouse's top edge sits, each side
    float noseTop = 0, tailTop = 0;    // y of the bumpers' top edges
    float lampY = 0, tailLampY = 0;    // y of the head and tail lamps' middles
    float lampX = 0;                   // x of the lamps' middles
    float floorY = 0;                  // y of the cabin floor
    bool openBed = false;              // a pick-up's load bed behind the cab
    float cabRear = 0;                 // a truck's cab back, a pick-up's cab back

    engine::Vector3 DriverEye() const;     // the inside camera (left-hand drive)
    engine::Vector3 HoodEye() const;       // the bonnet camera
    engine::Vector3 SteeringWheel() const; // the wheel's middle
    engine::Vector3 FrontPlate() const;
    engine::Vector3 RearPlate() const;
};

// Faults of figures a body cannot be made from: out of range, wheels wider than the body or
// outside its length, a glasshouse longer than the car. Each names its field.
void CheckBodyFigures(FaultList& faults, const BodyFigures& f, const BodyFieldNames& names);

}  // namespace vd
