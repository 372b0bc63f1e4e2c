#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of its object's MeshFilter.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() : Renderer(DrawKind::Mesh) {}
    MeshRenderer(const MeshRenderer& other) = default;

    // The mesh's box moved into world space (the box around its eight moved corners).
    Bounds bounds() const override;
};

}  // namespace engine
