#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace vd {

// Collects flat-shaded faces into a mesh of one or more sub-meshes. Every face gets its own
// vertices and one normal, turned to point along the side it is told faces out (generated
// shapes need not agree on a winding). A face's texture coordinates are either one point (a
// palette colour, see Palette) or a planar projection of its corners.
class MeshBuilder {
public:
    explicit MeshBuilder(int subMeshes = 1);

    // Where the next faces go.
    void SetSubMesh(int subMesh);
    // Every corner of the next faces samples this point.
    void SetUv(engine::Vector2 uv);
    // The next faces project their corners: u = dot(p, uAxis), v = dot(p, vAxis), both in
    // the builder's own space (before the placement below).
    void SetPlanarUv(const engine::Vector3& uAxis, const engine::Vector3& vAxis,
                     engine::Vector2 offset = {0.0f, 0.0f});
    // Places the next faces (points and normals) by this matrix.
    void SetPlacement(const engine::Matrix4x4& placement);
    void ResetPlacement() { SetPlacement(engine::Matrix4x4::identity()); }

    // A flat convex polygon, fanned from its first corner.
    void Face(std::span<const engine::Vector3> corners, const engine::Vector3& outward);
    void Face(std::initializer_list<engine::Vector3> corners, const engine::Vector3& outward);
    // A box along the axes (of the placement), all six faces.
    void Box(const engine::Vector3& centre, const engine::Vector3& size);
    // A box without its bottom (what stands on the ground).
    void StandingBox(const engine::Vector3& centre, const engine::Vector3& size);
    // A closed prism of `sides` faces around an axis along x: `radius` at both ends, caps
    // included (a wheel, a post lying down once placed).
    void Cylinder(const engine::Vector3& centre, float radius, float width, int sides);
    // A cone or truncated cone standing on the ground at `base` (y up), without its bottom.
    void Cone(const engine::Vector3& base, float bottomRadius, float topRadius, float height, int sides);

    int vertexCount() const { return static_cast<int>(mVertices.size()); }
    bool empty() const { return mVertices.empty(); }
    // The mesh so far (the builder is left empty).
    engine::MeshPtr Build(std::string name);

private:
    engine::Vector2 UvOf(const engine::Vector3& p) const;

    std::vector<engine::Vector3> mVertices, mNormals;
    std::vector<engine::Vector2> mUv;
    std::vector<std::vector<int>> mTriangles;
    int mSubMesh = 0;
    bool mPlanar = false;
    engine::Vector2 mUvPoint{0.5f, 0.5f};
    engine::Vector3 mUAxis{1, 0, 0}, mVAxis{0, 0, 1};
    engine::Vector2 mUvOffset{0, 0};
    engine::Matrix4x4 mPlacement = engine::Matrix4x4::identity();
    bool mPlaced = false;
};

}  // namespace vd
