/*
 * Edits a mesh's vertex arrays and sub-mesh index lists while keeping them consistent: an optional
 * array is either empty or as long as the vertices, and indices must point at existing vertices.
 * The setters and writers that return bool check their input first; on failure they log, return
 * false and leave the mesh as it was. Successful edits raise mVersion. Bounds are separate state:
 * the triangle setters, Rewrite and CombineMeshes recompute them, while SetVertices and
 * WriteVertices leave that to the caller.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// An empty array means the mesh does not use that attribute, so it stays empty. One in use is cut,
// or padded with fill, to match the new vertex count.
template <typename T>
void ResizeInUse(std::vector<T>& values, std::size_t count, const T& fill) {
    if (!values.empty()) values.resize(count, fill);
}

// Appends one part's per-vertex array, or fills its share when the part has none.
template <typename T, typename Map>
void AppendAttribute(std::vector<T>& out, const std::vector<T>& in, std::size_t count,
                     const T& fill, Map map) {
    // count is the part's number of vertices. Either branch adds exactly that many values, so the
    // output stays in step with the combined vertices.
    if (in.size() == count) {
        for (const T& value : in) out.push_back(map(value));
    } else {
        out.insert(out.end(), count, fill);
    }
}

}  // namespace

bool Mesh::CheckLength(std::size_t size, const char* what) const {
    // Length 0 passes because it means the attribute is not used: setting an empty array removes
    // it.
    if (size == 0 || size == mVertices.size()) return true;
    Log::Error(std::string("Mesh.") + what + " must be as long as the vertex array (mesh " +
               name() + ")");
    return false;
}

bool Mesh::CheckIndices(const std::vector<int>& triangles) const {
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh triangle list length is not a multiple of 3 (mesh " + name() + ")");
        return false;
    }
    // Valid indices run from 0 to count - 1, so vertices have to be set before the triangles that
    // use them.
    const int count = vertexCount();
    for (int index : triangles) {
        if (index < 0 || index >= count) {
            Log::Error("Mesh triangles point at vertices that do not exist (mesh " + name() + ")");
            return false;
        }
    }
    return true;
}

bool Mesh::SetVertices(std::vector<Vector3> vertices) {
    const int count = static_cast<int>(vertices.size());
    // The triangles already held must fit the new array: going down to 3 vertices is refused while
    // some triangle uses index 3. To shrink further, clear or replace the triangles first, or use
    // Rewrite, which swaps both together.
    for (const auto& sub : mSubMeshes)
        for (int index : sub)
            if (index >= count) {
                Log::Error("Mesh.vertices is too small for the triangles (mesh " + name() + ")");
                return false;
            }
    // mBounds still describes the old vertices after this; call RecalculateBounds, or set
    // triangles next, which does it.
    mVertices = std::move(vertices);
    ++mVersion;
    const std::size_t n = mVertices.size();
    ResizeInUse(mNormals, n, Vector3{});
    ResizeInUse(mTangents, n, Vector4{});
    ResizeInUse(mUv, n, Vector2{});
    ResizeInUse(mUv2, n, Vector2{});
    ResizeInUse(mColors, n, Color::white());
    return true;
}

bool Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!CheckLength(normals.size(), "normals")) return false;
    mNormals = std::move(normals);
    ++mVersion;
    return true;
}

bool Mesh::SetTangents(std::vector<Vector4> tangents) {
    if (!CheckLength(tangents.size(), "tangents")) return false;
    mTangents = std::move(tangents);
    ++mVersion;
    return true;
}

bool Mesh::SetUV(std::vector<Vector2> uv) {
    if (!CheckLength(uv.size(), "uv")) return false;
    mUv = std::move(uv);
    ++mVersion;
    return true;
}

bool Mesh::SetUV2(std::vector<Vector2> uv) {
    if (!CheckLength(uv.size(), "uv2")) return false;
    mUv2 = std::move(uv);
    ++mVersion;
    return true;
}

bool Mesh::SetColors(std::vector<Color> colors) {
    if (!CheckLength(colors.size(), "colors")) return false;
    mColors = std::move(colors);
    ++mVersion;
    return true;
}

void Mesh::SetSubMeshCount(int count) {
    // A negative count is treated as 0. Lowering the count drops the last lists, and raising it
    // adds empty ones.
    mSubMeshes.resize(static_cast<std::size_t>(std::max(count, 0)));
    ++mVersion;
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& sub : mSubMeshes) all.insert(all.end(), sub.begin(), sub.end());
    return all;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    if (!CheckIndices(triangles)) return false;
    // Replaces every sub-mesh with this one, even when the list is empty.
    mSubMeshes.clear();
    mSubMeshes.push_back(std::move(triangles));
    ++mVersion;
    RecalculateBounds();
    return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0) {
        Log::Error("Mesh sub-mesh index is negative (mesh " + name() + ")");
        return false;
    }
    if (!CheckIndices(triangles)) return false;
    // Gaps are filled with empty lists: setting sub-mesh 3 of a mesh that has one also creates 1
    // and 2.
    if (static_cast<std::size_t>(subMesh) >= mSubMeshes.size()) mSubMeshes.resize(subMesh + 1);
    mSubMeshes[subMesh] = std::move(triangles);
    ++mVersion;
    RecalculateBounds();
    return true;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // Static, so that the reference returned for an index out of range stays valid after the call.
    static const std::vector<int> kNone;
    if (subMesh < 0 || static_cast<std::size_t>(subMesh) >= mSubMeshes.size()) return kNone;
    return mSubMeshes[subMesh];
}

// Covers every vertex, including those no triangle uses. A mesh without vertices gets default
// bounds.
void Mesh::RecalculateBounds() {
    if (mVertices.empty()) {
        mBounds = Bounds{};
        return;
    }
    Vector3 lo = mVertices.front(), hi = mVertices.front();
    for (const Vector3& v : mVertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    mBounds.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(mVertices.size(), Vector3{});
    for (const auto& sub : mSubMeshes) {
        // Writing the test as i + 2 < size avoids subtracting from an unsigned size, which would
        // wrap round for an empty list.
        for (std::size_t i = 0; i + 2 < sub.size(); i += 3) {
            const int a = sub[i], b = sub[i + 1], c = sub[i + 2];
            // The cross product is left at its full length, twice the triangle's area, so larger
            // faces pull the shared normal harder: a right triangle with legs of 2 adds a vector
            // of length 4, one with legs of 1 adds length 1. Vertices at the same position but
            // with different indices are not merged, so edges split that way stay hard.
            const Vector3 face =
                Vector3::Cross(mVertices[b] - mVertices[a], mVertices[c] - mVertices[a]);
            sums[a] = sums[a] + face;
            sums[b] = sums[b] + face;
            sums[c] = sums[c] + face;
        }
    }
    for (Vector3& n : sums) n = n.normalized();
    mNormals = std::move(sums);
    ++mVersion;
}

void Mesh::Clear() {
    mVertices.clear();
    mNormals.clear();
    mTangents.clear();
    mUv.clear();
    mUv2.clear();
    mColors.clear();
    mSubMeshes.clear();
    mBounds = Bounds{};
    // The version goes up rather than back to 0, so a reader comparing it with a remembered value
    // sees the change.
    ++mVersion;
}

bool Mesh::Rewrite(std::span<const Vector3> vertices, std::span<const Vector3> normals,
                   std::span<const Vector4> tangents, std::span<const Color> colors,
                   std::span<const Vector2> uv, std::span<const int> triangles) {
    // Everything is checked against the incoming vertices, not the current ones, before the first
    // assignment. The spans must not view this mesh's own arrays, because assign does not allow a
    // source range inside the vector being assigned.
    const std::size_t n = vertices.size();
    for (std::size_t size : {normals.size(), tangents.size(), colors.size(), uv.size()})
        if (size != 0 && size != n) {
            Log::Error("Mesh arrays must be as long as the vertex array (mesh " + name() + ")");
            return false;
        }
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh triangle list length is not a multiple of 3 (mesh " + name() + ")");
        return false;
    }
    for (int index : triangles)
        if (index < 0 || static_cast<std::size_t>(index) >= n) {
            Log::Error("Mesh triangles point at vertices that do not exist (mesh " + name() + ")");
            return false;
        }
    // assign writes into the existing vectors, so repeated rewrites of a similar size can reuse
    // their memory. An empty span switches its attribute off.
    mVertices.assign(vertices.begin(), vertices.end());
    mNormals.assign(normals.begin(), normals.end());
    mTangents.assign(tangents.begin(), tangents.end());
    mColors.assign(colors.begin(), colors.end());
    mUv.assign(uv.begin(), uv.end());
    // No second uv set is passed in, and the old one might not match the new vertex count.
    mUv2.clear();
    mSubMeshes.resize(1);
    mSubMeshes.front().assign(triangles.begin(), triangles.end());
    ++mVersion;
    RecalculateBounds();
    return true;
}

namespace {
template <typename T>
bool Fits(const std::vector<T>& in, int first, std::size_t count) {
    // The sign is tested before the cast, which would turn -1 into a huge number. A range may end
    // exactly at the end of the array: 3 values from first 2 fit in 5.
    return count == 0 || (first >= 0 && static_cast<std::size_t>(first) + count <= in.size());
}
template <typename T>
void Overwrite(std::vector<T>& in, int first, std::span<const T> values) {
    std::copy(values.begin(), values.end(), in.begin() + first);
}
}  // namespace

bool Mesh::WriteVertices(int first, std::span<const Vector3> vertices, std::span<const Vector3> normals,
                         std::span<const Vector4> tangents, std::span<const Color> colors,
                         std::span<const Vector2> uv) {
    // All five ranges are checked before the first copy, so a refused write changes nothing.
    // Arrays are not grown here: writing normals to a mesh that has none is refused.
    if (!Fits(mVertices, first, vertices.size()) || !Fits(mNormals, first, normals.size()) ||
        !Fits(mTangents, first, tangents.size()) || !Fits(mColors, first, colors.size()) ||
        !Fits(mUv, first, uv.size())) {
        Log::Error("Mesh write goes past the vertex arrays in use (mesh " + name() + ")");
        return false;
    }
    Overwrite(mVertices, first, vertices);
    Overwrite(mNormals, first, normals);
    Overwrite(mTangents, first, tangents);
    Overwrite(mColors, first, colors);
    Overwrite(mUv, first, uv);
    ++mVersion;
    return true;
}

bool Mesh::WriteTriangles(int subMesh, int first, std::span<const int> triangles) {
    // The sub-mesh index is tested first, since the Fits call uses it to pick the list. first
    // counts indices, not triangles: the second triangle starts at 3. The range need not cover
    // whole triangles.
    if (subMesh < 0 || static_cast<std::size_t>(subMesh) >= mSubMeshes.size() ||
        !Fits(mSubMeshes[static_cast<std::size_t>(subMesh)], first, triangles.size())) {
        Log::Error("Mesh write goes past the triangle list (mesh " + name() + ")");
        return false;
    }
    const int count = vertexCount();
    for (int index : triangles)
        if (index < 0 || index >= count) {
            Log::Error("Mesh triangles point at vertices that do not exist (mesh " + name() + ")");
            return false;
        }
    Overwrite(mSubMeshes[static_cast<std::size_t>(subMesh)], first, triangles);
    ++mVersion;
    return true;
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes,
                         bool useMatrices) {
    // Unusable parts are logged and left out, and the rest are still combined.
    std::vector<const CombineInstance*> used;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const CombineInstance& part = parts[i];
        if (!part.mesh) {
            Log::Error("Combine mesh instance " + std::to_string(i) + " has no mesh");
            continue;
        }
        if (part.subMeshIndex < 0 || part.subMeshIndex >= part.mesh->subMeshCount()) {
            Log::Error("Combine mesh instance " + std::to_string(i) + " has no sub-mesh " +
                       std::to_string(part.subMeshIndex));
            continue;
        }
        used.push_back(&part);
    }

    // Takes a pointer to one of the vertex arrays and tells whether at least one used part fills
    // it. If so, the output gets that array and parts without it are padded.
    const auto any = [&](auto member) {
        return std::any_of(used.begin(), used.end(),
                           [&](const CombineInstance* p) { return !((*p->mesh).*member).empty(); });
    };
    const bool hasNormals = any(&Mesh::mNormals);
    const bool hasTangents = any(&Mesh::mTangents);
    const bool hasUv = any(&Mesh::mUv);
    const bool hasUv2 = any(&Mesh::mUv2);
    const bool hasColors = any(&Mesh::mColors);

    // The result is built apart and moved in at the end, so a part may refer to this very mesh and
    // still be read unchanged.
    Mesh out(name());
    for (const CombineInstance* part : used) {
        const Mesh& src = *part->mesh;
        const std::size_t count = src.mVertices.size();
        // The part's indices are shifted by the vertices already added: after a part with 4
        // vertices, the next part's index 0 becomes 4. The whole vertex array is copied whichever
        // sub-mesh is chosen, so a mesh listed twice contributes its vertices twice.
        const int base = static_cast<int>(out.mVertices.size());
        const Matrix4x4 m = useMatrices ? part->transform : Matrix4x4::identity();
        // Normals go through the inverse transpose so that non-uniform scale keeps them upright.
        const Matrix4x4 normalMatrix = m.inverse().transpose();
        const auto identity = [](const auto& v) { return v; };

        for (const Vector3& v : src.mVertices) out.mVertices.push_back(m.MultiplyPoint3x4(v));
        if (hasNormals)
            AppendAttribute(out.mNormals, src.mNormals, count, Vector3{}, [&](const Vector3& n) {
                return normalMatrix.MultiplyVector(n).normalized();
            });
        if (hasTangents)
            AppendAttribute(out.mTangents, src.mTangents, count, Vector4{}, [&](const Vector4& t) {
                // Tangents lie along the surface, so they take the plain matrix, unlike normals.
                // Scale is normalised away and w is carried over unchanged.
                const Vector3 d = m.MultiplyVector(Vector3{t.x, t.y, t.z}).normalized();
                return Vector4{d.x, d.y, d.z, t.w};
            });
        if (hasUv) AppendAttribute(out.mUv, src.mUv, count, Vector2{}, identity);
        if (hasUv2) AppendAttribute(out.mUv2, src.mUv2, count, Vector2{}, identity);
        if (hasColors) AppendAttribute(out.mColors, src.mColors, count, Color::white(), identity);

        // A copy, because the indices are shifted and perhaps reordered while the source mesh
        // stays const.
        std::vector<int> tris = src.mSubMeshes[part->subMeshIndex];
        for (int& index : tris) index += base;
        // A mirroring matrix would turn the faces inside out: keep them facing outwards.
        if (m.determinant() < 0.0f)
            for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
                std::swap(tris[i + 1], tris[i + 2]);

        if (mergeSubMeshes) {
            if (out.mSubMeshes.empty()) out.mSubMeshes.emplace_back();
            out.mSubMeshes.front().insert(out.mSubMeshes.front().end(), tris.begin(), tris.end());
        } else {
            // One sub-mesh per used part, in order. A part that was left out shifts the numbers of
            // those after it.
            out.mSubMeshes.push_back(std::move(tris));
        }
    }
    // A merge with no usable part still yields one sub-mesh, an empty one.
    if (mergeSubMeshes && out.mSubMeshes.empty()) out.mSubMeshes.emplace_back();

    mVertices = std::move(out.mVertices);
    mNormals = std::move(out.mNormals);
    mTangents = std::move(out.mTangents);
    mUv = std::move(out.mUv);
    mUv2 = std::move(out.mUv2);
    mColors = std::move(out.mColors);
    mSubMeshes = std::move(out.mSubMeshes);
    ++mVersion;
    RecalculateBounds();
}

}  // namespace engine
