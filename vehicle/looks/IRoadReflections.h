#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Cubemap.h"

namespace engine {
class BoxCollider;
}

namespace vd {

// The reflection a road stretch gives the car's paint and glass, found from the collider the
// car's reflection ray hits.
struct RoadReflection {
    engine::Ref<engine::Behaviour> info;  // the stretch's info, compared by identity
    engine::CubemapPtr cube;
    float rotationSpeedConstant = 0.5f;
};

// Where the car looks its reflections up. The race hands one to the car as it places it
// (vehicle includes no world header); without one no collider gives a reflection.
class IRoadReflections {
public:
    virtual ~IRoadReflections() = default;
    // False when the collider belongs to no stretch with a reflection.
    virtual bool Find(const engine::BoxCollider* hit, RoadReflection& out) = 0;
};

}  // namespace vd
