#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace vd {

// Where a road piece joins its neighbours, relative to its centre.
struct Pose {
    engine::Vector3 position{0, 0, 0};
    engine::Quaternion rotation = engine::Quaternion::identity();
};

}  // namespace vd
