/*
 * Copies meshes into GPU buffers on first use and again when their version changes. Get finds or
 * makes the entry, checks that it still belongs to the same mesh and calls Upload if needed. The
 * cache does not keep meshes alive: Collect frees the buffers of those that are gone, and until it
 * runs their GPU memory stays in use. Everything except an early return from Get on an empty mesh
 * may touch GL, so the context must be current, for the destructor too.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <epoxy/gl.h>

#include "engine/render/Mesh.h"

namespace engine::gl {

namespace {
constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4
}

GlMeshCache::~GlMeshCache() {
    for (auto& [key, entry] : mEntries) Release(entry.gpu);
}

void GlMeshCache::Release(GpuMesh& gpu) {
    if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
    if (gpu.vertexBuffer) glDeleteBuffers(1, &gpu.vertexBuffer);
    if (gpu.indexBuffer) glDeleteBuffers(1, &gpu.indexBuffer);
    // Zeroing the names lets Upload generate new ones and makes a second Release harmless.
    gpu = GpuMesh{};
}

// Interleaves the mesh's arrays into one vertex buffer and joins its submeshes into one index
// buffer. The scratch vectors are members, so their capacity is reused from mesh to mesh.
void GlMeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& colors = mesh.colors();
    std::vector<float>& data = mVertexData;
    data.assign(positions.size() * kFloatsPerVertex, 0.0f);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        float* v = &data[i * kFloatsPerVertex];
        v[0] = positions[i].x, v[1] = positions[i].y, v[2] = positions[i].z;
        // Optional arrays may be shorter than the positions: missing normals and uvs stay zero
        // from the fill above, and missing colours become white.
        if (i < normals.size()) v[3] = normals[i].x, v[4] = normals[i].y, v[5] = normals[i].z;
        if (i < uv.size()) v[6] = uv[i].x, v[7] = uv[i].y;
        const Color c = i < colors.size() ? colors[i] : Color::white();
        v[8] = c.r, v[9] = c.g, v[10] = c.b, v[11] = c.a;
    }
    std::vector<unsigned>& indices = mIndexData;
    indices.clear();
    gpu.subMeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& tris = mesh.GetTriangles(s);
        // Each submesh records its first index and count. Rounding down matches the loop below,
        // which skips an incomplete last triangle: 8 indices count as 6.
        gpu.subMeshes.push_back({static_cast<int>(indices.size()), static_cast<int>(tris.size() / 3 * 3)});
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
            for (std::size_t k = 0; k < 3; ++k) indices.push_back(static_cast<unsigned>(tris[i + k]));
    }
    if (!gpu.vao) glGenVertexArrays(1, &gpu.vao);
    if (!gpu.vertexBuffer) glGenBuffers(1, &gpu.vertexBuffer);
    if (!gpu.indexBuffer) glGenBuffers(1, &gpu.indexBuffer);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the bound vertex array, so that must be bound first,
    // and unbound before other code binds an index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)), indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    // These must add up to kFloatsPerVertex: 3 + 3 + 2 + 4 = 12 floats, at byte offsets 0, 12, 24
    // and 32 in a stride of 48.
    const int sizes[4] = {3, 3, 2, 4};
    std::size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        offset += static_cast<std::size_t>(sizes[a]) * sizeof(float);
    }
    glBindVertexArray(0);
}

const GpuMesh* GlMeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->vertexCount() == 0 || mesh->subMeshCount() == 0) return nullptr;
    Entry& entry = mEntries[mesh.get()];
    // A new mesh can land at the address of a destroyed one, so the key alone proves nothing. A
    // mismatch, which includes a brand new entry, frees the old buffers before the entry is
    // overwritten and their names are lost.
    if (entry.asset.lock() != mesh) {
        Release(entry.gpu);
        entry = Entry{};
        entry.asset = mesh;
    }
    if (!entry.uploaded || entry.version != mesh->version()) {
        Upload(*mesh, entry.gpu);
        entry.uploaded = true;
        entry.version = mesh->version();
    }
    return &entry.gpu;
}

void GlMeshCache::Collect() {
    for (auto it = mEntries.begin(); it != mEntries.end();) {
        if (it->second.asset.expired()) {
            Release(it->second.gpu);
            // Erasing invalidates the iterator, so the loop goes on from the one returned;
            // pointers Get gave out for this mesh end here.
            it = mEntries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
