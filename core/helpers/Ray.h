#pragma once

#include "engine/math/Vector3.h"

namespace vd {

// A half-line for ray casts: an origin and a unit direction.
struct Ray {
    engine::Vector3 origin;
    engine::Vector3 direction{0, 0, 1};

    Ray() = default;
    // The direction is normalised; a (nearly) zero one stays zero and hits nothing.
    Ray(const engine::Vector3& origin_, const engine::Vector3& direction_)
        : origin(origin_), direction(direction_.normalized()) {}

    engine::Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace vd
