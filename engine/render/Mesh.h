#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Bounds.h"

namespace engine {

class Mesh;

// One part of a mesh combine: a mesh (one of its sub-meshes) placed by a matrix.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform = Matrix4x4::identity();
};

// Vertex data and triangle lists (one per sub-mesh). Meshes are shared assets (std::shared_ptr).
// Per-vertex arrays are either empty or as long as the vertex array; index lists must point at
// existing vertices. A write that breaks either rule is refused with a log line.
class Mesh : public Object {
public:
    Mesh() : Object("") {}
    explicit Mesh(std::string name) : Object(std::move(name)) {}
    Mesh(const Mesh& other) = default;

    static std::shared_ptr<Mesh> Create(std::string name = "") {
        return std::make_shared<Mesh>(std::move(name));
    }

    int vertexCount() const { return static_cast<int>(mVertices.size()); }

    const std::vector<Vector3>& vertices() const { return mVertices; }
    // A new vertex count resizes the other per-vertex arrays that are in use; refused when a
    // triangle would point past the end.
    bool SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return mNormals; }
    bool SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector4>& tangents() const { return mTangents; }
    bool SetTangents(std::vector<Vector4> tangents);
    const std::vector<Vector2>& uv() const { return mUv; }
    bool SetUV(std::vector<Vector2> uv);
    const std::vector<Vector2>& uv2() const { return mUv2; }
    bool SetUV2(std::vector<Vector2> uv);
    const std::vector<Color>& colors() const { return mColors; }
    bool SetColors(std::vector<Color> colors);

    int subMeshCount() const { return static_cast<int>(mSubMeshes.size()); }
    // Fewer sub-meshes drop the last ones; more add empty ones.
    void SetSubMeshCount(int count);
    // Every sub-mesh's triangles, one after the other.
    std::vector<int> triangles() const;
    // Replaces all sub-meshes by one.
    bool SetTriangles(std::vector<int> triangles);
    // Sets one sub-mesh (the count grows to hold it). Recalculates the bounds.
    bool SetTriangles(std::vector<int> triangles, int subMesh);
    const std::vector<int>& GetTriangles(int subMesh) const;

    const Bounds& bounds() const { return mBounds; }
    void SetBounds(const Bounds& bounds) { mBounds = bounds; }
    void RecalculateBounds();
    // Smooth normals: each vertex gets the normalised sum of its triangles' area-weighted normals
    // (clockwise front faces).
    void RecalculateNormals();
    // Empties every array and the sub-meshes.
    void Clear();
    // Replaces all vertex data and the triangles (one sub-mesh) at once, copying into the
    // storage the mesh already has: a mesh rebuilt every frame allocates nothing once it has
    // grown. The other arrays are empty or as long as the vertices; uv2 is emptied. Refused with
    // a log line (the mesh unchanged) when a length or an index is wrong.
    bool Rewrite(std::span<const Vector3> vertices, std::span<const Vector3> normals,
                 std::span<const Vector4> tangents, std::span<const Color> colors,
                 std::span<const Vector2> uv, std::span<const int> triangles);

    // Overwrites vertex data in place from vertex `first` on, for a mesh that changes a few
    // vertices at a time: each array given (empty ones are left alone) must be in use and hold
    // the range. Overwrites triangle indices of one sub-mesh in place the same way. Nothing is
    // resized and the bounds are left to the caller (SetBounds). Refused with a log line (the
    // mesh unchanged) when a range or an index is out of the mesh.
    bool WriteVertices(int first, std::span<const Vector3> vertices, std::span<const Vector3> normals,
                       std::span<const Vector4> tangents, std::span<const Color> colors,
                       std::span<const Vector2> uv);
    bool WriteTriangles(int subMesh, int first, std::span<const int> triangles);

    // Replaces this mesh's content by the given parts. With mergeSubMeshes all parts land in one
    // sub-mesh, else each part is a sub-mesh of its own; with useMatrices every part is moved by
    // its matrix (normals and tangents turned accordingly). Parts without a mesh, or with a
    // sub-mesh they do not have, are skipped with a log line.
    void CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes = true,
                       bool useMatrices = true);

    // Moves on with every change of the vertex data or the triangles; a renderer re-uploads then.
    std::uint64_t version() const { return mVersion; }

private:
    bool CheckLength(std::size_t size, const char* what) const;
    bool CheckIndices(const std::vector<int>& triangles) const;

    std::vector<Vector3> mVertices;
    std::vector<Vector3> mNormals;
    std::vector<Vector4> mTangents;
    std::vector<Vector2> mUv;
    std::vector<Vector2> mUv2;
    std::vector<Color> mColors;
    std::vector<std::vector<int>> mSubMeshes;
    Bounds mBounds;
    std::uint64_t mVersion = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
