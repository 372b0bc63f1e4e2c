#include "engine/render/MeshFilter.h"

namespace engine {

MeshPtr MeshFilter::mesh() {
    if (mMesh && mOwnCopy.lock() == mMesh) return mMesh;
    MeshPtr copy = mMesh ? std::make_shared<Mesh>(*mMesh) : std::make_shared<Mesh>();
    if (mMesh) copy->SetName(mMesh->name() + " Instance");
    mOwnCopy = copy;
    mMesh = copy;
    return copy;
}

}  // namespace engine
