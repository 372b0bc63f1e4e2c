/*
 * Builds a cube of side 1 around the origin and hands out one shared mesh for it. Each face has
 * four vertices of its own, 24 in all, because a corner needs a different normal on each of its
 * three faces.
 */
#include "content/cars/BoxMesh.h"

#include <vector>

namespace vd {
namespace {

using engine::Vector2;
using engine::Vector3;

engine::MeshPtr BuildUnitCube() {
    auto mesh = engine::Mesh::Create("UnitBox");
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    const Vector3 axes[3] = {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};
    for (int a = 0; a < 3; ++a) {
        for (float side : {1.0f, -1.0f}) {
            const Vector3 n = axes[a] * side;
            // The other two axes follow in cyclic order: for y (a = 1) they are z and x.
            Vector3 u = axes[(a + 1) % 3];
            Vector3 v = axes[(a + 2) % 3];
            // Front faces wind clockwise seen from outside: cross(v1 - v0, v2 - v0) points out.
            if (Vector3::Dot(Vector3::Cross(u, v), n) > 0.0f) std::swap(u, v);
            const Vector3 c = n * 0.5f;
            // The face's first vertex index: 0, 4, 8 and so on up to 20.
            const int base = static_cast<int>(vertices.size());
            vertices.push_back(c - u * 0.5f - v * 0.5f);
            vertices.push_back(c - u * 0.5f + v * 0.5f);
            vertices.push_back(c + u * 0.5f + v * 0.5f);
            vertices.push_back(c + u * 0.5f - v * 0.5f);
            for (int i = 0; i < 4; ++i) normals.push_back(n);
            uv.insert(uv.end(), {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)});
            // Both triangles share the diagonal from the first corner to the third.
            triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

engine::MeshPtr BoxMesh::Unit() {
    // Built on the first call; later callers get the same mesh, so a change to it would show
    // everywhere.
    static const engine::MeshPtr mesh = BuildUnitCube();
    return mesh;
}

}  // namespace vd
