#pragma once

#include "engine/render/Mesh.h"

namespace vd {

// The unit cube (centred, side 1) that stand-in scenery is drawn with: an object scales it to
// the size of the part it shows.
class BoxMesh {
public:
    static engine::MeshPtr Unit();
};

}  // namespace vd
