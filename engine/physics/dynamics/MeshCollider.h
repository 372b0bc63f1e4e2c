#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Mesh;

// A collider shaped by a mesh, scaled by its transform: a triangle surface for static ground, or
// the mesh's convex hull (for a body, which cannot carry a triangle surface: a non-convex mesh
// under a body is taken as its hull).
class MeshCollider final : public Component {
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider& other) = default;

    const std::shared_ptr<const Mesh>& sharedMesh() const { return mMesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);
    bool convex() const { return mConvex; }
    void SetConvex(bool convex);
    bool enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);

protected:
    void OnEnterWorld() override;
    void OnExitWorld() override;
    bool WorldEnabled() const override { return mEnabled; }

private:
    void Changed();

    std::shared_ptr<const Mesh> mMesh;
    bool mConvex = false;
    bool mEnabled = true;
};

}  // namespace engine
