/*
 * Keeps tyre marks in a ring of sections and mirrors them into one mesh, a fixed slot per section.
 * AddSkidMark fills the next ring slot, works out its edges from the section it continues, and
 * queues the slots whose segments change. LateUpdate then runs a single Rebuild for all the
 * changes of the frame, which rewrites the queued slots, or every slot when mAllChanged is set,
 * and refreshes the bounds. Indices handed to callers keep growing, so they are reduced modulo the
 * ring size wherever a slot is needed.
 */
#include "vehicle/wheels/SkidmarkManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace vd {

namespace {
// One NaN or infinite coordinate would spread from a section into the edges computed from it and
// into the mesh bounds.
bool Finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void SkidmarkManager::Awake() {
    if (maxMarks < 1) maxMarks = 1;
    skidmarks.assign(static_cast<std::size_t>(maxMarks), markSection{});
    mNext.clear();
    engine::GameObject* go = gameObject();
    auto* filter = go->GetComponent<engine::MeshFilter>();
    if (!filter) filter = go->AddComponent<engine::MeshFilter>();
    if (!filter->sharedMesh()) filter->SetSharedMesh(engine::Mesh::Create("Skidmarks"));
    // A manager made on demand has no renderer: give it the plain mark material.
    if (!go->GetComponent<engine::MeshRenderer>()) {
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(engine::Material::Create("SkidmarksVertexAlpha"));
    }
    mMesh = filter->sharedMesh();
}

void SkidmarkManager::Start() {
    engine::Transform* t = transform();
    // Vertices are written from the positions passed to AddSkidMark without conversion, so an
    // offset of this object would displace every mark.
    if (t->position() != engine::Vector3(0.0f, 0.0f, 0.0f)) t->SetPosition({0.0f, 0.0f, 0.0f});
    if (auto* filter = gameObject()->GetComponent<engine::MeshFilter>()) mMesh = filter->sharedMesh();
}

int SkidmarkManager::AddSkidMark(const engine::Vector3& pos, const engine::Vector3& normal,
                                 float intensity, int lastIndex) {
    if (skidmarks.empty()) return -1;
    if (intensity > 1.0f) intensity = 1.0f;
    // Written as a negated comparison so that a NaN intensity, for which every comparison is
    // false, is refused along with negative ones.
    if (!(intensity >= 0.0f) || !Finite(pos) || !Finite(normal)) return -1;

    const auto count = static_cast<int>(skidmarks.size());
    Track();
    // With a ring of 1024, section 1023 goes to slot 1023 and section 1024 overwrites slot 0.
    const int slot = numMarks % count;
    // The section given up here takes the segment of the one chained from it along.
    if (mNext[static_cast<std::size_t>(slot)] >= 0) Dirty(mNext[static_cast<std::size_t>(slot)]);
    mNext[static_cast<std::size_t>(slot)] = -1;
    markSection& curr = skidmarks[static_cast<std::size_t>(slot)];
    curr.pos = pos + normal * groundOffset;
    curr.normal = normal;
    curr.intensity = intensity;
    curr.lastIndex = lastIndex;
    Dirty(slot);

    if (lastIndex != -1 && lastIndex >= 0) {
        const int lastSlot = lastIndex % count;
        markSection& last = skidmarks[static_cast<std::size_t>(lastSlot)];
        // The cross product of travel direction and surface normal points sideways: moving along
        // +z with normal +y it gives -x, so posl lies on the -x side. Each edge is half of
        // markWidth from the centre, 0.1375 at the default width.
        engine::Vector3 across = engine::Vector3::Cross(curr.pos - last.pos, normal);
        const float length = across.magnitude();
        // Two points at practically the same place have no direction; a zero vector avoids the
        // division and lets both edges meet at the centre.
        across = length > 1e-5f ? across / length : engine::Vector3(0.0f, 0.0f, 0.0f);
        const engine::Vector3 half = across * (markWidth * 0.5f);
        curr.posl = curr.pos + half;
        curr.posr = curr.pos - half;
        curr.tangent = engine::Vector4(across.x, across.y, across.z, 1.0f);
        if (last.lastIndex == -1) {
            // A chain's first segment has no length: its start takes the new point's edges.
            last.tangent = curr.tangent;
            last.posl = curr.posl;
            last.posr = curr.posr;
        }
        // One section continued twice is not followed slot by slot: look at every slot.
        const int before = mNext[static_cast<std::size_t>(lastSlot)];
        if (before >= 0 && before != slot &&
            skidmarks[static_cast<std::size_t>(before)].lastIndex == lastIndex)
            mAllChanged = true;
        mNext[static_cast<std::size_t>(lastSlot)] = slot;
    }
    const int index = numMarks;
    ++numMarks;
    // The section numMarks - maxMarks leaves the drawn window: the segment chained from it goes.
    if (const int gone = numMarks - maxMarks; gone >= 0) {
        const int next = mNext[static_cast<std::size_t>(gone % count)];
        if (next >= 0) Dirty(next);
    }
    updated = true;
    return index;
}

// Chains and indices stay as they are, because only positions move. Since mesh vertices hold these
// positions directly, each slot has to be written again.
void SkidmarkManager::ShiftSkidMarks(float distance) {
    for (markSection& s : skidmarks) {
        s.pos.z += distance;
        s.posl.z += distance;
        s.posr.z += distance;
    }
    mAllChanged = true;
    updated = true;
}

void SkidmarkManager::SetMaxMarks(int val) {
    if (val == maxMarks || val < 1) return;
    maxMarks = val;
    skidmarks.assign(static_cast<std::size_t>(maxMarks), markSection{});
    // An empty mNext no longer matches the ring size, which is how Track notices that its
    // bookkeeping must be rebuilt.
    mNext.clear();  // a fresh ring has no chains
    mAllChanged = true;
    updated = true;
}

void SkidmarkManager::SetReferenceTransform(engine::Transform* aReference) {
    mReference = engine::Ref<engine::Transform>(aReference);
}

// The explicit -1 test is needed because the window's lower end starts far below zero: with 10
// marks of 1024 it is -1014, which -1 would pass. Once 1025 marks have been added, the
// predecessor's index must be at least 2.
bool SkidmarkManager::Drawn(const markSection& section) const {
    return section.lastIndex != -1 && section.lastIndex > numMarks - maxMarks;
}

int SkidmarkManager::SegmentCount() const {
    int segments = 0;
    // Until the ring has filled once, slots from numMarks on have never held a mark.
    const int n = std::min(numMarks, static_cast<int>(skidmarks.size()));
    for (int i = 0; i < n; ++i)
        if (Drawn(skidmarks[static_cast<std::size_t>(i)])) ++segments;
    return segments;
}

void SkidmarkManager::LateUpdate() { RebuildIfUpdated(); }

void SkidmarkManager::RebuildIfUpdated() {
    if (!updated) return;
    updated = false;
    Rebuild();
}

// Reserves room for the whole ring at once, so later updates can write in place: 1024 sections
// take 4096 vertices and 6144 triangle indices. Resetting mSlots marks each slot as undrawn, which
// makes WriteSlot put its triangles back.
void SkidmarkManager::Layout() {
    const std::size_t count = skidmarks.size();
    const std::size_t vertices = count * 4;
    // Every slot's uv stays as laid out; the triangles start collapsed onto the slot's first
    // vertex.
    std::vector<engine::Vector2> uvs(vertices);
    std::vector<int> triangles(count * 6);
    for (std::size_t i = 0; i < count; ++i) {
        uvs[4 * i] = {0.0f, 0.0f};
        uvs[4 * i + 1] = {1.0f, 0.0f};
        uvs[4 * i + 2] = {0.0f, 1.0f};
        uvs[4 * i + 3] = {1.0f, 1.0f};
        std::fill_n(triangles.begin() + static_cast<std::ptrdiff_t>(6 * i), 6, static_cast<int>(4 * i));
    }
    const std::vector<engine::Vector3> zeros(vertices, engine::Vector3(0.0f, 0.0f, 0.0f));
    const std::vector<engine::Vector4> tangents(vertices, engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    const std::vector<engine::Color> colors(vertices, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    mMesh->Rewrite(zeros, zeros, tangents, colors, uvs, triangles);
    mSlots.assign(count, Slot{});
    mBlocks.assign((count + kBlock - 1) / kBlock, Block{});
    mLaidOut = mMesh;
}

// Six equal indices form two triangles without area, which draw nothing. The old vertices stay in
// the mesh, but clearing drawn keeps their box out of the bounds.
void SkidmarkManager::EmptySlot(std::size_t index) {
    const int first = static_cast<int>(index * 4);
    const int collapsed[6] = {first, first, first, first, first, first};
    mMesh->WriteTriangles(0, static_cast<int>(index * 6), collapsed);
    mSlots[index].drawn = false;
    mBlocks[index / kBlock].dirty = true;
}

// Builds the quad from the predecessor's edges to this section's own, with alpha running from one
// intensity to the other. Both sections are read in full, so a change to either calls for a new
// write of this slot.
void SkidmarkManager::WriteSlot(std::size_t index, const markSection& curr, const markSection& last) {
    const engine::Vector3 vertices[4] = {last.posl, last.posr, curr.posl, curr.posr};
    const engine::Vector3 normals[4] = {last.normal, last.normal, curr.normal, curr.normal};
    const engine::Vector4 tangents[4] = {last.tangent, last.tangent, curr.tangent, curr.tangent};
    const engine::Color from(0.0f, 0.0f, 0.0f, last.intensity), to(0.0f, 0.0f, 0.0f, curr.intensity);
    const engine::Color colors[4] = {from, from, to, to};
    const int first = static_cast<int>(index * 4);
    mMesh->WriteVertices(first, vertices, normals, tangents, colors, {});
    Slot& slot = mSlots[index];
    // A slot's indices never vary while it is drawn, so they are written only when it goes from
    // empty to drawn. Slot 2 starts at vertex 8 and gets 8, 10, 9 and 10, 11, 9.
    if (!slot.drawn) {
        const int triangles[6] = {first, first + 2, first + 1, first + 2, first + 3, first + 1};
        mMesh->WriteTriangles(0, static_cast<int>(index * 6), triangles);
        slot.drawn = true;
    }
    slot.lo = engine::Vector3::Min(engine::Vector3::Min(vertices[0], vertices[1]),
                                   engine::Vector3::Min(vertices[2], vertices[3]));
    slot.hi = engine::Vector3::Max(engine::Vector3::Max(vertices[0], vertices[1]),
                                   engine::Vector3::Max(vertices[2], vertices[3]));
    mBlocks[index / kBlock].dirty = true;
}

// Must run before mNext or mDirtyMark is indexed. It does nothing while the sizes agree; otherwise
// it drops all links and queued slots and asks for a full pass instead.
void SkidmarkManager::Track() {
    const std::size_t count = skidmarks.size();
    if (mNext.size() == count) return;
    mNext.assign(count, -1);
    mDirtyMark.assign(count, 0);
    mDirty.clear();
    mDirty.reserve(count);
    mAllChanged = true;
}

// The mark keeps a slot from being queued twice, so mDirty never outgrows the capacity reserved in
// Track.
void SkidmarkManager::Dirty(int slot) {
    auto& mark = mDirtyMark[static_cast<std::size_t>(slot)];
    if (mark) return;
    mark = 1;
    mDirty.push_back(slot);
}

// Decides from the section's present state, so the order in which slots were queued does not
// matter. A slot that is already empty and stays so causes no mesh write.
void SkidmarkManager::Refresh(std::size_t index, std::size_t drawable) {
    const markSection& curr = skidmarks[index];
    if (index < drawable && Drawn(curr))
        WriteSlot(index, curr, skidmarks[static_cast<std::size_t>(curr.lastIndex) % skidmarks.size()]);
    else if (mSlots[index].drawn)
        EmptySlot(index);
}

void SkidmarkManager::Rebuild() {
    if (!mMesh) return;
    const std::size_t count = skidmarks.size();
    Track();
    // Anyone else's change of the mesh (or another mesh) lays the slots out afresh.
    if (mLaidOut.lock() != mMesh || mMesh->version() != mMeshVersion ||
        mMesh->vertexCount() != static_cast<int>(count * 4) || mSlots.size() != count) {
        Layout();
        mAllChanged = true;
    }
    const auto drawable = static_cast<std::size_t>(std::min(numMarks, static_cast<int>(count)));
    // A window of another size than the ring is not followed slot by slot either.
    if (mAllChanged || maxMarks != static_cast<int>(count)) {
        for (std::size_t i = 0; i < count; ++i) Refresh(i, drawable);
    } else {
        for (int slot : mDirty) Refresh(static_cast<std::size_t>(slot), drawable);
    }
    // Marks are cleared after a full pass too; a mark left set would make Dirty ignore that slot
    // from then on.
    for (int slot : mDirty) mDirtyMark[static_cast<std::size_t>(slot)] = 0;
    mDirty.clear();
    mAllChanged = false;

    // The bounds of the slots drawn, by blocks of slots: only the blocks written are gone over.
    const std::size_t blocks = (count + kBlock - 1) / kBlock;
    if (mBlocks.size() != blocks) mBlocks.assign(blocks, Block{});
    engine::Vector3 lo(0.0f, 0.0f, 0.0f), hi(0.0f, 0.0f, 0.0f);
    bool any = false;
    // Boxes are joined per block of 32 slots, so a new mark in slot 40 rescans only slots 32 to
    // 63. Blocks that were not written contribute the box they already hold. A block is recomputed
    // from nothing, because a box that only grew could not shrink when marks disappear.
    for (std::size_t b = 0; b < blocks; ++b) {
        Block& block = mBlocks[b];
        if (block.dirty) {
            block.dirty = false;
            block.any = false;
            for (std::size_t i = b * kBlock; i < std::min(count, (b + 1) * kBlock); ++i) {
                const Slot& slot = mSlots[i];
                if (!slot.drawn) continue;
                block.lo = block.any ? engine::Vector3::Min(block.lo, slot.lo) : slot.lo;
                block.hi = block.any ? engine::Vector3::Max(block.hi, slot.hi) : slot.hi;
                block.any = true;
            }
        }
        if (!block.any) continue;
        lo = any ? engine::Vector3::Min(lo, block.lo) : block.lo;
        hi = any ? engine::Vector3::Max(hi, block.hi) : block.hi;
        any = true;
    }
    engine::Bounds bounds;
    if (any) bounds.SetMinMax(lo, hi);
    mMesh->SetBounds(bounds);
    // Read after the last write of this pass, so that the pass's own writes are not taken for
    // someone else's change and answered with a new Layout.
    mMeshVersion = mMesh->version();
}

}  // namespace vd
