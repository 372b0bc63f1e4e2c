/*
 * Gathers polygons and turns them into an engine mesh. The setters leave a state (sub-mesh,
 * texture mapping, placement) that holds for the faces added after them, and the box, cylinder and
 * cone all go through Face, which reads it. Face works out the normal and the winding itself, so
 * shapes can list corners in either direction as long as they go around the polygon. Build hands
 * the buffers to the mesh and leaves the builder ready for another, with those settings still in
 * force.
 */
#include "content/meshes/MeshBuilder.h"

#include <cmath>

namespace vd {

using engine::Vector2;
using engine::Vector3;

// There is at least one sub-mesh, so the starting index 0 is valid.
MeshBuilder::MeshBuilder(int subMeshes) : mTriangles(static_cast<std::size_t>(subMeshes < 1 ? 1 : subMeshes)) {}

void MeshBuilder::SetSubMesh(int subMesh) {
    if (subMesh < 0) subMesh = 0;
    // Grows the list on demand, so Face can index it unchecked; sub-meshes skipped on the way stay
    // empty.
    if (static_cast<std::size_t>(subMesh) >= mTriangles.size()) mTriangles.resize(static_cast<std::size_t>(subMesh) + 1);
    mSubMesh = subMesh;
}

void MeshBuilder::SetUv(Vector2 uv) {
    mPlanar = false;
    mUvPoint = uv;
}

void MeshBuilder::SetPlanarUv(const Vector3& uAxis, const Vector3& vAxis, Vector2 offset) {
    mPlanar = true;
    mUAxis = uAxis;
    mVAxis = vAxis;
    mUvOffset = offset;
}

void MeshBuilder::SetPlacement(const engine::Matrix4x4& placement) {
    mPlacement = placement;
    // Remembers whether there is anything to apply, so unplaced faces skip the matrix work.
    mPlaced = !(placement == engine::Matrix4x4::identity());
}

// Takes the corner before placement, so a planar texture stays fixed to the shape wherever it is
// put.
Vector2 MeshBuilder::UvOf(const Vector3& p) const {
    if (!mPlanar) return mUvPoint;
    return {Vector3::Dot(p, mUAxis) + mUvOffset.x, Vector3::Dot(p, mVAxis) + mUvOffset.y};
}

// The hint is in the builder's own space, like the corners, and just has to lie on the outer side.
// Fewer than three corners add nothing.
void MeshBuilder::Face(std::span<const Vector3> corners, const Vector3& outward) {
    if (corners.size() < 3) return;
    // Newell's normal: robust for slightly bent quads.
    Vector3 n{0, 0, 0};
    // The sum's length is twice the area: the unit square (0,0), (1,0), (1,1), (0,1) in the xy
    // plane gives (0, 0, 2).
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector3& a = corners[i];
        const Vector3& b = corners[(i + 1) % corners.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    if (n.sqrMagnitude() < 1e-12f) return;  // no area
    n = n.normalized();
    // The corners keep their order; a normal against the hint is turned round here, and the
    // triangles below are wound the other way to match.
    const bool flip = Vector3::Dot(n, outward) < 0.0f;
    if (flip) n = -n;
    Vector3 worldNormal = n;
    // The normal goes through the same matrix as the points, and the winding was settled before
    // it, so placements should be rotations, shifts or even scaling, without mirroring.
    if (mPlaced) worldNormal = mPlacement.MultiplyVector(n).normalized();
    // Has to be read before the corners are added: it is the index of this face's first vertex.
    const int base = vertexCount();
    for (const Vector3& c : corners) {
        mVertices.push_back(mPlaced ? mPlacement.MultiplyPoint3x4(c) : c);
        mNormals.push_back(worldNormal);
        mUv.push_back(UvOf(c));
    }
    std::vector<int>& t = mTriangles[static_cast<std::size_t>(mSubMesh)];
    const int count = static_cast<int>(corners.size());
    // A fan of count - 2 triangles: four corners give (0,1,2) and (0,2,3), or (0,2,1) and (0,3,2)
    // when flipped.
    for (int i = 1; i + 1 < count; ++i) {
        // Wound so that cross(b - a, c - a) points out, as the engine's own meshes are.
        if (flip)
            t.insert(t.end(), {base, base + i + 1, base + i});
        else
            t.insert(t.end(), {base, base + i, base + i + 1});
    }
}

void MeshBuilder::Face(std::initializer_list<Vector3> corners, const Vector3& outward) {
    Face(std::span<const Vector3>(corners.begin(), corners.size()), outward);
}

void MeshBuilder::Box(const Vector3& c, const Vector3& s) {
    StandingBox(c, s);
    const Vector3 h = s * 0.5f;
    Face({{c.x - h.x, c.y - h.y, c.z - h.z}, {c.x + h.x, c.y - h.y, c.z - h.z}, {c.x + h.x, c.y - h.y, c.z + h.z},
          {c.x - h.x, c.y - h.y, c.z + h.z}},
         Vector3::down());
}

// A size of zero along one axis is allowed: the faces left without area are dropped by Face.
void MeshBuilder::StandingBox(const Vector3& c, const Vector3& s) {
    const Vector3 h = s * 0.5f;
    const float x0 = c.x - h.x, x1 = c.x + h.x, y0 = c.y - h.y, y1 = c.y + h.y, z0 = c.z - h.z, z1 = c.z + h.z;
    Face({{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}}, Vector3::up());
    Face({{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}, Vector3::forward());
    Face({{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}}, Vector3::back());
    Face({{x1, y0, z0}, {x1, y0, z1}, {x1, y1, z1}, {x1, y1, z0}}, Vector3::right());
    Face({{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}}, Vector3::left());
}

void MeshBuilder::Cylinder(const Vector3& c, float radius, float width, int sides) {
    if (sides < 3) sides = 3;
    std::vector<Vector3> left, right;
    const float x0 = c.x - width * 0.5f, x1 = c.x + width * 0.5f;
    for (int i = 0; i < sides; ++i) {
        // The half step puts a flat side at the top, and with an even count at the bottom too, so
        // a wheel rests on a face. With 8 sides that face is 0.924 of the radius from the axis.
        const float a = 6.2831853f * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        const float y = c.y + radius * std::cos(a), z = c.z + radius * std::sin(a);
        left.push_back({x0, y, z});
        right.push_back({x1, y, z});
    }
    for (int i = 0; i < sides; ++i) {
        const int j = (i + 1) % sides;
        // The angle halfway between corners i and i + 1, where this side faces.
        const float a = 6.2831853f * (static_cast<float>(i) + 1.0f) / static_cast<float>(sides);
        Face({left[i], right[i], right[j], left[j]}, {0.0f, std::cos(a), std::sin(a)});
    }
    Face(std::span<const Vector3>(left), Vector3::left());
    Face(std::span<const Vector3>(right), Vector3::right());
}

// Above a tiny top radius the sides are quads and the top is closed; below it they are triangles
// meeting in a tip, and no cap is needed.
void MeshBuilder::Cone(const Vector3& base, float bottomRadius, float topRadius, float height, int sides) {
    if (sides < 3) sides = 3;
    std::vector<Vector3> top;
    for (int i = 0; i < sides; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(sides);
        const float mid = 0.5f * (a0 + a1);
        const Vector3 b0 = base + Vector3{bottomRadius * std::cos(a0), 0.0f, bottomRadius * std::sin(a0)};
        const Vector3 b1 = base + Vector3{bottomRadius * std::cos(a1), 0.0f, bottomRadius * std::sin(a1)};
        const Vector3 t0 = base + Vector3{topRadius * std::cos(a0), height, topRadius * std::sin(a0)};
        const Vector3 t1 = base + Vector3{topRadius * std::cos(a1), height, topRadius * std::sin(a1)};
        // The outward direction leans up as the cone narrows: radii 0.2 and 0 over a height of 0.5
        // give a y of 0.4. The floor on the height avoids a division by zero.
        const Vector3 out{std::cos(mid), (bottomRadius - topRadius) / std::max(height, 1e-3f), std::sin(mid)};
        if (topRadius > 1e-4f) {
            Face({b0, b1, t1, t0}, out);
            top.push_back(t0);
        } else {
            Face({b0, b1, t0}, out);
        }
    }
    if (top.size() >= 3) Face(std::span<const Vector3>(top), Vector3::up());
}

engine::MeshPtr MeshBuilder::Build(std::string name) {
    auto mesh = engine::Mesh::Create(std::move(name));
    mesh->SetVertices(std::move(mVertices));
    mesh->SetNormals(std::move(mNormals));
    mesh->SetUV(std::move(mUv));
    // The count has to be set before the triangle lists are handed over by index.
    mesh->SetSubMeshCount(static_cast<int>(mTriangles.size()));
    for (std::size_t s = 0; s < mTriangles.size(); ++s) mesh->SetTriangles(std::move(mTriangles[s]), static_cast<int>(s));
    mesh->RecalculateBounds();
    // A moved-from vector has no promised content, so the buffers are cleared outright. The
    // triangle lists are renewed in the same number, which keeps mSubMesh valid.
    mVertices.clear(), mNormals.clear(), mUv.clear();
    const std::size_t subMeshes = mTriangles.size();
    mTriangles.assign(subMeshes, {});
    return mesh;
}

}  // namespace vd
