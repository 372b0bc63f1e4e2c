#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Cubemap.h"

namespace engine {
class BoxCollider;
}

namespace vd {

// The reflection a road stretch gives the car's paint and glass, found from the collider the
// car's reflection ray hits. The road installs the lookup (vehicle includes no world header);
// without one no collider gives a reflection.
struct RoadReflection {
    engine::Ref<engine::Behaviour> info;  // the stretch's info, compared by identity
    engine::CubemapPtr cube;
    float rotationSpeedConstant = 0.5f;
};

class RoadReflections {
public:
    using Lookup = std::function<bool(const engine::BoxCollider* hit, RoadReflection& out)>;
    static void InstallLookup(Lookup lookup);
    static bool Find(const engine::BoxCollider* hit, RoadReflection& out);

private:
    static Lookup& Slot();
};

}  // namespace vd
