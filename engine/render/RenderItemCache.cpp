/*
 * Turns the world's cameras, lights, renderers, emitters, flares and screen drawables into the
 * plain items a backend draws. Each getter updates its kind when Due says so and otherwise returns
 * what it made before. Cameras, lights, particles and flares are listed from scratch, while meshes
 * and screen drawables have lasting slots, recomputed mainly where a version number moved. Those
 * slots run parallel to the renderer and screen lists, so the Add and Remove calls have to follow
 * every change of these lists, index for index.
 */
#include "engine/render/RenderItemCache.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

LightItem ItemOf(const Light& light) {
    const Transform* t = light.transform();
    LightItem item;
    item.type = light.type;
    item.position = t->position();
    item.forward = t->forward();
    item.color = light.color;
    item.intensity = light.intensity;
    item.range = light.range;
    item.spotAngle = light.spotAngle;
    return item;
}

BillboardItem Billboard(const Behaviour& at, float size, const Color& color) {
    return BillboardItem{at.transform()->position(), size, color, at.gameObject()->layer()};
}

}  // namespace

RenderItemCache::RenderItemCache(const std::vector<Camera*>& cameras, const std::vector<Renderer*>& renderers,
                                 const std::vector<Light*>& lights, const std::vector<LensFlare*>& flares,
                                 const std::vector<ParticleSystem*>& particles,
                                 const std::vector<ScreenDrawable*>& screen, const RenderSettingsData& settings)
    : mCameraList(cameras),
      mRendererList(renderers),
      mLightList(lights),
      mFlareList(flares),
      mParticleList(particles),
      mScreenList(screen),
      mSettings(settings) {}

namespace {

// Moves the slot at `index` to the end of the `count` in use, keeping the others in order.
template <typename T>
void Retire(std::vector<T>& slots, std::size_t index, std::size_t count) {
    // With index 1 and count 4, slots a b c d become a c d b. The retired slot stays allocated,
    // ready for the next one added.
    std::rotate(slots.begin() + static_cast<std::ptrdiff_t>(index), slots.begin() + static_cast<std::ptrdiff_t>(index) + 1,
                slots.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace

// Slot i belongs to renderer i, so this has to run once for each renderer appended to the list. A
// retired slot is reused before the arrays grow, and its blank MeshSeen forgets what the previous
// renderer left there.
void RenderItemCache::AddRenderer() {
    if (mMeshCount == mMeshes.size()) {
        mMeshes.emplace_back();
        mMeshSeen.emplace_back();
    }
    mMeshSeen[mMeshCount] = MeshSeen{};
    ++mMeshCount;
}

// Both arrays are rotated alike to keep each item beside its bookkeeping; later slots move down by
// one, as the list's entries do when one is erased.
void RenderItemCache::RemoveRenderer(std::size_t index) {
    Retire(mMeshes, index, mMeshCount);
    Retire(mMeshSeen, index, mMeshCount);
    --mMeshCount;
    MeshItem& retired = mMeshes[mMeshCount];
    // An idle slot would otherwise keep the mesh alive until its reuse.
    retired.mesh.reset();
    retired.materials.clear();
}

// The new drawable has to be at the back of mScreenList before this call, since its address is
// read from there.
void RenderItemCache::AddScreen() {
    if (mRecordCount == mRecords.size()) mRecords.emplace_back();
    ScreenRecord& record = mRecords[mRecordCount++];
    // The drawable itself names its run, so one that leaves and comes back (a pooled popup) finds
    // its layout still kept; a new one in the same place has a new version and is laid out anew.
    record.id = reinterpret_cast<std::uintptr_t>(mScreenList.back());
    // With both flags down, the next sync fills and places the record even if the version numbers
    // left in a reused slot happen to match.
    record.built = record.placed = false;
    record.alpha = -1;
}

void RenderItemCache::RemoveScreen(std::size_t index) {
    Retire(mRecords, index, mRecordCount);
    ScreenRecord& retired = mRecords[--mRecordCount];
    retired.shape.texture.reset();
    retired.sprite.texture.reset();
}

std::span<const CameraItem> RenderItemCache::Cameras() {
    if (!Due(mCamerasSynced)) return mCameras;
    mCameras.clear();
    for (const Camera* c : mCameraList) {
        if (!c->isActiveAndEnabled()) continue;
        CameraItem item;
        item.view = c->worldToCameraMatrix();
        item.projection = c->projectionMatrix();
        item.eye = c->transform()->position();
        item.clearFlags = c->clearFlags;
        item.background = c->backgroundColor;
        item.cullingMask = c->cullingMask;
        item.depth = c->depth;
        mCameras.push_back(item);
    }
    return mCameras;
}

std::span<const LightItem> RenderItemCache::Lights() {
    if (!Due(mLightsSynced)) return mLights;
    mLights.clear();
    const Light* sun = mSettings.sun.get();
    if (sun && sun->isActiveAndEnabled()) mLights.push_back(ItemOf(*sun));
    else sun = nullptr;
    // A sun that is on was added above and is passed over here, so it is not listed twice. When
    // sun was reset to null, the comparison excludes no light.
    for (const Light* l : mLightList)
        if (l != sun && l->isActiveAndEnabled()) mLights.push_back(ItemOf(*l));
    return mLights;
}

std::span<const MeshItem> RenderItemCache::Meshes() {
    if (Due(mMeshesSynced))
        for (std::size_t i = 0; i < mRendererList.size(); ++i) SyncMesh(i);
    // Only the slots in use are handed out; the retired ones behind them stay hidden.
    return {mMeshes.data(), mMeshCount};
}

void RenderItemCache::SyncMesh(std::size_t index) {
    const Renderer& r = *mRendererList[index];
    MeshItem& item = mMeshes[index];
    MeshSeen& seen = mMeshSeen[index];
    // A renderer of another kind keeps a slot without a mesh, so that slot and list indices still
    // agree.
    if (r.drawKind() != DrawKind::Mesh) return;
    // The renderer's version also covers its filter: MeshFilter marks the renderer changed when it
    // swaps meshes, so the component lookup is needed only then.
    if (!seen.built || seen.renderer != r.version()) {
        const auto* filter = r.GetComponent<MeshFilter>();
        item.mesh = filter ? filter->sharedMesh() : nullptr;
        item.materials = r.sharedMaterials();
        // The zeros make the check below recompute the matrix and centre, since another mesh may
        // have other bounds.
        seen = MeshSeen{true, r.version(), 0, 0};
    }
    // Read on each sync, so a layer change shows without any version moving.
    item.layer = r.gameObject()->layer();
    const Transform* t = r.transform();
    const std::uint64_t meshVersion = item.mesh ? item.mesh->version() : 0;
    // The mesh's own version is compared too, because an edit inside the same mesh does not go
    // through the filter, yet may move the centre.
    if (seen.transform == 0 || seen.transform != t->version() || seen.mesh != meshVersion) {
        item.model = t->localToWorldMatrix();
        item.center = r.bounds().center;
        seen.transform = t->version();
        seen.mesh = meshVersion;
    }
}

std::span<const BillboardItem> RenderItemCache::Particles() {
    if (!Due(mParticlesSynced)) return mParticles;
    mParticles.clear();
    // One billboard stands for the whole emitter, however many particles are alive.
    for (const ParticleSystem* p : mParticleList)
        if (p->isActiveAndEnabled() && p->particleCount() > 0)
            mParticles.push_back(Billboard(*p, p->startSize, p->startColor));
    return mParticles;
}

std::span<const BillboardItem> RenderItemCache::Flares() {
    if (!Due(mFlaresSynced)) return mFlares;
    mFlares.clear();
    for (const LensFlare* f : mFlareList)
        if (f->isActiveAndEnabled() && f->flare && f->brightness > 0.0f)
            mFlares.push_back(Billboard(*f, f->brightness, f->color));
    return mFlares;
}

std::span<const ScreenItem> RenderItemCache::Screen() {
    if (!Due(mScreenSynced)) return mScreen;
    mOrder.clear();
    ScreenPlacement place;
    for (std::size_t i = 0; i < mScreenList.size(); ++i) {
        const ScreenDrawable& d = *mScreenList[i];
        if (d.drawKind() != DrawKind::Sprite && d.drawKind() != DrawKind::Label) continue;
        // A drawable that does not show costs no sync. Its record may fall behind, and the version
        // checks catch it up when it shows again.
        if (!d.PlaceOnScreen(place)) continue;
        SyncScreen(i, place);
        mOrder.push_back({place.order, i, place.clip});
    }
    // std::sort with the order they entered as the last key: stable without std::stable_sort's buffer.
    std::sort(mOrder.begin(), mOrder.end(), [](const Order& a, const Order& b) {
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });
    mScreen.clear();
    for (const Order& o : mOrder) {
        // The items point into mRecords, which does not grow during this call. Adding or removing
        // a drawable can move the records, so the items have to be made again after that.
        const ScreenRecord& record = mRecords[o.index];
        const DrawKind kind = mScreenList[o.index]->drawKind();
        mScreen.push_back(ScreenItem{kind, kind == DrawKind::Sprite ? &record.sprite : nullptr,
                                     kind == DrawKind::Label ? &record.run : nullptr, o.clip});
    }
    return mScreen;
}

// Works in three stages, each skipped when its inputs stand still: the content follows the draw
// version, the mapping follows the transforms and the virtual size, and the sprite's corners
// follow either of these or the alpha.
void RenderItemCache::SyncScreen(std::size_t index, const ScreenPlacement& place) {
    const ScreenDrawable& d = *mScreenList[index];
    ScreenRecord& record = mRecords[index];
    const bool sprite = d.drawKind() == DrawKind::Sprite;
    bool remap = false;
    const std::uint64_t version = d.drawVersion();
    if (!record.built || record.version != version) {
        record.built = true;
        record.version = version;
        if (sprite) {
            // The shape is reused, so it is emptied before the drawable fills it; clear keeps the
            // capacity for the new corners.
            record.shape.texture.reset();
            record.shape.triangles.clear();
            d.FillSprite(record.shape);
            record.sprite.texture = record.shape.texture;
        } else {
            record.glyphs.clear();
            d.FillGlyphRun(record.run, record.glyphs);
            record.run.id = record.id;
            record.run.version = version;
            record.run.glyphs = record.glyphs;
        }
        remap = true;
    }
    ScreenMapping& mapping = record.run.mapping;
    const std::uint64_t ownVersion = place.own->version();
    const std::uint64_t rootVersion = place.root ? place.root->version() : 0;
    // The transforms are compared by pointer as well as by version, because a different transform
    // may carry the same number.
    if (!record.placed || record.own != place.own || record.root != place.root || record.ownVersion != ownVersion ||
        record.rootVersion != rootVersion || mapping.virtualSize.x != place.virtualSize.x ||
        mapping.virtualSize.y != place.virtualSize.y) {
        record.placed = true;
        record.own = place.own, record.root = place.root;
        record.ownVersion = ownVersion, record.rootVersion = rootVersion;
        mapping.toWorld = place.own->localToWorldMatrix();
        mapping.rooted = place.root != nullptr;
        // Without a root the old matrix is left in place, and rooted tells that it does not apply.
        if (place.root) mapping.worldToRoot = place.root->worldToLocalMatrix();
        mapping.virtualSize = place.virtualSize;
        // Placement moves when the run is moved or its screen resized, version when its content
        // changes, so a reader can tell the two apart.
        record.run.placement = ++mPlacements;
        remap = true;
    }
    // Updated on each sync outside the checks, so a fading parent changes neither the run's
    // version nor its placement.
    record.run.parentAlpha = place.parentAlpha;
    // Glyph runs are finished here. A sprite's alpha is written into its vertices, so a fade from
    // 1 to 0.5 rebuilds them even though remap is false.
    if (!sprite || (!remap && record.alpha == place.alpha)) return;
    record.alpha = place.alpha;
    const Color c{record.shape.color.r, record.shape.color.g, record.shape.color.b, place.alpha};
    record.vertices.clear();
    // Reserves the shape's capacity, not its size: a shape that once held 54 corners and now holds
    // 6 still reserves 54, so growing back allocates nothing.
    record.vertices.reserve(record.shape.triangles.capacity());
    for (const SpriteShape::Corner& corner : record.shape.triangles)
        record.vertices.push_back(ScreenVertex{mapping.ToClip(corner.local), corner.uv, c});
    record.sprite.triangles = record.vertices;
}

}  // namespace engine
