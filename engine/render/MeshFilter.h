#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh its object's renderer draws. As with materials, sharedMesh is the asset and
// mesh() gives this filter a copy of its own on first use (an empty mesh when it has none).
// Whenever the mesh it holds changes, or the filter comes or goes, its object's renderer hears of
// it (its version moves).
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) : Component(other), mMesh(other.mMesh) {}

    const MeshPtr& sharedMesh() const { return mMesh; }
    void SetSharedMesh(MeshPtr mesh);
    MeshPtr mesh();
    // Takes the mesh as it is; a later mesh() copies it.
    void SetMesh(MeshPtr mesh) { SetSharedMesh(std::move(mesh)); }

protected:
    void OnEnterWorld() override { TellRenderer(); }
    void OnExitWorld() override { TellRenderer(); }

private:
    void TellRenderer() const;

    MeshPtr mMesh;
    std::weak_ptr<Mesh> mOwnCopy;
};

}  // namespace engine
