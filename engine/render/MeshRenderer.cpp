/*
 * Computes a mesh's world box by moving the corners of its local box and growing a box around
 * them.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Transform* t = transform();
    if (!filter || !filter->sharedMesh() || !t) return Renderer::bounds();
    const Bounds local = filter->sharedMesh()->bounds();
    const Matrix4x4 m = t->localToWorldMatrix();
    const Vector3 lo = local.min(), hi = local.max();
    Bounds world(m.MultiplyPoint3x4(lo), Vector3{});
    // Bits 0, 1 and 2 of i pick hi over lo for x, y and z: i = 5 gives (hi.x, lo.y, hi.z). Corner
    // 0 already seeds the box.
    for (int i = 1; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        world.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return world;
}

}  // namespace engine
