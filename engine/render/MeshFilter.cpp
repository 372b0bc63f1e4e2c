/*
 * Swaps the mesh a filter holds, either the shared asset or a private copy, and tells the object's
 * renderer after each swap.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

void MeshFilter::SetSharedMesh(MeshPtr mesh) {
    mMesh = std::move(mesh);
    TellRenderer();
}

void MeshFilter::TellRenderer() const {
    if (auto* renderer = gameObject() ? GetComponent<Renderer>() : nullptr) renderer->MarkChanged();
}

MeshPtr MeshFilter::mesh() {
    // The weak pointer remembers the last copy made here, so repeated calls return it instead of
    // copying again.
    if (mMesh && mOwnCopy.lock() == mMesh) return mMesh;
    MeshPtr copy = mMesh ? std::make_shared<Mesh>(*mMesh) : std::make_shared<Mesh>();
    if (mMesh) copy->SetName(mMesh->name() + " Instance");
    mOwnCopy = copy;
    mMesh = copy;
    TellRenderer();
    return copy;
}

}  // namespace engine
