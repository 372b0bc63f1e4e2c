#pragma once

#include <cstdint>
#include <memory>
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
// one ribbon mesh brought up to date after every frame in which marks changed. Each section owns
// a fixed slot of the mesh (four vertices, two triangles) holding the segment from its
// predecessor, so a new mark rewrites only its own slot and the slots it ends; a slot with
// nothing to draw has collapsed triangles. The mesh carries black vertex colours whose alpha is
// the mark's intensity. Sections change through AddSkidMark, ShiftSkidMarks and SetMaxMarks.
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
    // Brings the mesh up to date now when marks changed (the engine does it after every frame).
    void RebuildIfUpdated();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    // What a section's slot in the mesh holds now.
    struct Slot {
        bool drawn = false;
        engine::Vector3 lo{0.0f, 0.0f, 0.0f}, hi{0.0f, 0.0f, 0.0f};  // its four vertices' box
    };

    // The bounds of a run of kBlock slots.
    static constexpr std::size_t kBlock = 32;
    struct Block {
        bool dirty = true;
        bool any = false;
        engine::Vector3 lo{0.0f, 0.0f, 0.0f}, hi{0.0f, 0.0f, 0.0f};
    };

    bool Drawn(const markSection& section) const;
    void Rebuild();
    // Sizes the mesh for the ring with every slot empty.
    void Layout();
    // Follows a ring of a new size.
    void Track();
    void Dirty(int slot);
    // Writes a slot's segment, or empties it, as its section stands now.
    void Refresh(std::size_t index, std::size_t drawable);
    void WriteSlot(std::size_t index, const markSection& curr, const markSection& last);
    void EmptySlot(std::size_t index);

    engine::Ref<engine::Transform> mReference;  // kept, not read
    std::vector<int> mNext;         // per slot: the slot of the section chained from it, or -1
    std::vector<int> mDirty;        // slots to bring up to date, each once
    std::vector<char> mDirtyMark;
    bool mAllChanged = true;        // every slot to bring up to date
    std::vector<Slot> mSlots;
    std::vector<Block> mBlocks;
    std::weak_ptr<engine::Mesh> mLaidOut;  // the mesh the slots were laid out in
    std::uint64_t mMeshVersion = 0;        // its version after the last update
};

}  // namespace vd
