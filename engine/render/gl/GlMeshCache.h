#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class Mesh;
}

namespace engine::gl {

// A mesh as the GPU holds it: one interleaved vertex buffer, one index buffer, and where each
// sub-mesh's triangles sit in it.
struct GpuMesh {
    unsigned vao = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    struct Range {
        int first = 0;
        int count = 0;
    };
    std::vector<Range> subMeshes;
};

// GPU copies of the game's meshes, made on first use and again when the mesh changes.
class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Nothing for a mesh without triangles.
    const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh);
    void Collect();

private:
    struct Entry {
        std::weak_ptr<Mesh> asset;
        std::uint64_t version = 0;
        bool uploaded = false;
        GpuMesh gpu;
    };
    void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Release(GpuMesh& gpu);

    std::map<const Mesh*, Entry> mEntries;
    // Reused from upload to upload: a mesh rewritten often (the skid marks) allocates nothing.
    std::vector<float> mVertexData;
    std::vector<unsigned> mIndexData;
};

}  // namespace engine::gl
