#pragma once

#include <vector>

#include "core/singletons/ZorvSingleManager.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Mesh.h"

namespace engine {
class Transform;
}

namespace vd {

// The tyre marks of the scene: a fixed ring of sections, each one point of a mark chain, and
// one ribbon mesh rebuilt from them after every frame in which marks changed. The mesh carries
// black vertex colours whose alpha is the mark's intensity.
class SkidmarkManager : public ZorvSingleManager<SkidmarkManager> {
public:
    struct markSection {
        engine::Vector3 pos{0.0f, 0.0f, 0.0f};
        engine::Vector3 normal{0.0f, 0.0f, 0.0f};
        engine::Vector4 tangent{0.0f, 0.0f, 0.0f, 0.0f};
        engine::Vector3 posl{0.0f, 0.0f, 0.0f};
        engine::Vector3 posr{0.0f, 0.0f, 0.0f};
        float intensity = 0.0f;
        int lastIndex = -1;
    };

    SkidmarkManager() = default;
    SkidmarkManager(const SkidmarkManager& other) = default;

    int maxMarks = 1024;
    float markWidth = 0.275f;
    float groundOffset = 0.02f;
    int numMarks = 0;  // sections added since creation; never wraps back
    engine::MeshPtr mMesh;
    std::vector<markSection> skidmarks;
    bool updated = false;

    // Appends a section and returns its index (pass it as lastIndex of the next call to continue
    // the chain, -1 to start one); -1 when nothing was added (a negative or non-finite
    // intensity, a non-finite point).
    int AddSkidMark(const engine::Vector3& pos, const engine::Vector3& normal, float intensity,
                    int lastIndex);
    // Moves every section along z (the floating-origin shift).
    void ShiftSkidMarks(float distance);
    // A different count replaces the ring with fresh sections; numMarks stays.
    void SetMaxMarks(int val);
    void SetReferenceTransform(engine::Transform* aReference);

    // The segments the mesh would draw now (sections whose predecessor is still in the ring).
    int SegmentCount() const;
    // Rebuilds the mesh now when marks changed (the engine does it after every frame).
    void RebuildIfUpdated();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    bool Drawn(const markSection& section) const;
    void Rebuild();

    engine::Ref<engine::Transform> mReference;  // kept, not read
    // The arrays of the last rebuild, kept so a rebuild allocates nothing.
    struct Scratch {
        std::vector<engine::Vector3> vertices, normals;
        std::vector<engine::Vector4> tangents;
        std::vector<engine::Color> colors;
        std::vector<engine::Vector2> uvs;
        std::vector<int> triangles;
    } mScratch;
};

}  // namespace vd
