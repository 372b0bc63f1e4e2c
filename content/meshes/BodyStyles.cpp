/*
 * Holds the fixed proportions that depend on a body's style, and builds complete figures for
 * traffic from a style and three measurements. The shapes are shared constants looked up by style,
 * while the traffic figures are worked out afresh on each call, mixing shares of the length with
 * sizes in metres.
 */
#include "content/meshes/BodyStyles.h"

#include <algorithm>

namespace vd {

// The reference points to a static built on the first call, so it stays valid and may be kept.
const StyleShape& StyleShape::Of(BodyStyle style) {
    //                                   ws    rw    front nose  tail  inset  windows spoiler
    static const StyleShape kHatchback{1.5f, 0.45f, 0.58f, 0.10f, 0.02f, 0.09f, 2, false};
    static const StyleShape kSaloon{1.7f, 1.25f, 0.52f, 0.09f, 0.03f, 0.09f, 2, false};
    static const StyleShape kEstate{1.6f, 0.3f, 0.52f, 0.09f, 0.02f, 0.08f, 3, false};
    static const StyleShape kCoupe{2.0f, 1.7f, 0.52f, 0.10f, 0.03f, 0.11f, 1, false};
    static const StyleShape kSports{2.3f, 2.3f, 0.46f, 0.12f, 0.02f, 0.13f, 1, true};
    static const StyleShape kMuscle{1.9f, 2.2f, 0.56f, 0.05f, 0.02f, 0.11f, 1, true};
    static const StyleShape kSuv{1.1f, 0.3f, 0.5f, 0.06f, 0.02f, 0.06f, 3, false};
    static const StyleShape kPickup{1.1f, 0.12f, 0.48f, 0.06f, 0.0f, 0.06f, 2, false};
    static const StyleShape kVan{0.55f, 0.05f, 0.56f, 0.06f, 0.0f, 0.04f, 3, false};
    static const StyleShape kBus{0.12f, 0.05f, 0.52f, 0.0f, 0.0f, 0.02f, 7, false};
    static const StyleShape kTruck{0.1f, 0.05f, 0.46f, 0.0f, 0.0f, 0.03f, 1, false};
    switch (style) {
        case BodyStyle::Hatchback: return kHatchback;
        case BodyStyle::Saloon: return kSaloon;
        case BodyStyle::Estate: return kEstate;
        case BodyStyle::Coupe: return kCoupe;
        case BodyStyle::Sports: return kSports;
        case BodyStyle::Muscle: return kMuscle;
        case BodyStyle::Suv: return kSuv;
        case BodyStyle::Pickup: return kPickup;
        case BodyStyle::Van: return kVan;
        case BodyStyle::Bus: return kBus;
        case BodyStyle::Truck: return kTruck;
    }
    // Reached only by a value outside the enum.
    return kSaloon;
}

// Paint and coarse keep their defaults, so a caller who wants fewer faces must set coarse.
BodyFigures TrafficBodyFigures(BodyStyle style, float length, float width, float height) {
    BodyFigures f;
    f.style = style;
    f.length = length, f.width = width, f.height = height;
    // The rows below fill this by position; radius, tyre and clearance are metres, the rest
    // shares.
    struct Kind {
        float wheelbase;  // share of the length
        float radius, tyre, clearance, bonnet, roof, beltline;
    };
    Kind k{0.6f, 0.31f, 0.2f, 0.13f, 0.28f, 0.3f, 0.56f};
    switch (style) {
        case BodyStyle::Hatchback: k = {0.63f, 0.3f, 0.19f, 0.13f, 0.22f, 0.36f, 0.56f}; break;
        case BodyStyle::Saloon: k = {0.6f, 0.31f, 0.21f, 0.13f, 0.27f, 0.26f, 0.57f}; break;
        case BodyStyle::Estate: k = {0.6f, 0.31f, 0.21f, 0.13f, 0.25f, 0.44f, 0.57f}; break;
        case BodyStyle::Coupe: k = {0.6f, 0.32f, 0.22f, 0.12f, 0.3f, 0.22f, 0.6f}; break;
        case BodyStyle::Sports: k = {0.58f, 0.33f, 0.24f, 0.11f, 0.3f, 0.16f, 0.6f}; break;
        case BodyStyle::Muscle: k = {0.58f, 0.33f, 0.24f, 0.13f, 0.34f, 0.2f, 0.62f}; break;
        case BodyStyle::Suv: k = {0.6f, 0.36f, 0.24f, 0.2f, 0.25f, 0.4f, 0.58f}; break;
        case BodyStyle::Pickup: k = {0.6f, 0.37f, 0.25f, 0.22f, 0.25f, 0.16f, 0.58f}; break;
        case BodyStyle::Van: k = {0.62f, 0.34f, 0.22f, 0.17f, 0.14f, 0.62f, 0.5f}; break;
        // Bonnet and roof take 0.95 of the length, the most in this table, so only 0.05 is left
        // for the slopes of the front and rear glass.
        case BodyStyle::Bus: k = {0.56f, 0.5f, 0.3f, 0.3f, 0.02f, 0.93f, 0.36f}; break;
        // The wheelbase share of 0 is not used: a truck's is its length less 2.6 m, at least 2 m,
        // so 12 m gives 9.4.
        case BodyStyle::Truck: k = {0.0f, 0.52f, 0.32f, 0.4f, 0.02f, 0.1f, 0.42f}; break;
    }
    f.wheelRadius = k.radius;
    f.tyreWidth = k.tyre;
    f.groundClearance = k.clearance;
    f.bonnet = k.bonnet;
    f.roof = k.roof;
    f.beltline = k.beltline;
    // A truck's front axle sits under the cab, its last one near the trailer's end.
    f.wheelbase = style == BodyStyle::Truck ? std::max(length - 2.6f, 2.0f) : k.wheelbase * length;
    // Puts the tyres' outer faces 3 cm inside the body: width 1.8 and tyre 0.21 give 1.53, so they
    // end at 0.765 + 0.105 = 0.87 of 0.9.
    f.track = width - f.tyreWidth - 0.06f;
    return f;
}

}  // namespace vd
