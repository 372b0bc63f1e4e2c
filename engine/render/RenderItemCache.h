#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RenderItems.h"
#include "engine/render/ScreenDrawable.h"

namespace engine {

class Camera;
class Renderer;
class Light;
class LensFlare;
class ParticleSystem;
class Transform;
struct RenderSettingsData;

// The render server's items, made from the components it knows and kept from frame to frame:
// a renderer's mesh item is made again only when its version, its transform's or its mesh's
// moves, and a widget's sprite or glyph run only when its draw version or its place moves. The
// server adds and removes a slot as each component enters and leaves; the frame asks for each
// kind at most once a frame (Begin starts a frame).
class RenderItemCache {
public:
    RenderItemCache(const std::vector<Camera*>& cameras, const std::vector<Renderer*>& renderers,
                    const std::vector<Light*>& lights, const std::vector<LensFlare*>& flares,
                    const std::vector<ParticleSystem*>& particles, const std::vector<ScreenDrawable*>& screen,
                    const RenderSettingsData& settings);

    // Slots follow the server's lists: added at the end, removed at the index the component had.
    // A removed slot keeps its memory for the next one (cars come and go all through a race).
    void AddRenderer();
    void RemoveRenderer(std::size_t index);
    void AddScreen();
    void RemoveScreen(std::size_t index);

    void Begin() { ++mFrame; }
    std::span<const CameraItem> Cameras();
    std::span<const LightItem> Lights();
    std::span<const MeshItem> Meshes();
    std::span<const BillboardItem> Particles();
    std::span<const BillboardItem> Flares();
    std::span<const ScreenItem> Screen();

private:
    struct MeshSeen {
        bool built = false;
        std::uint64_t renderer = 0, transform = 0, mesh = 0;
    };
    // A widget's shape as it was last given, and its items made from it.
    struct ScreenRecord {
        std::uint64_t id = 0;
        bool built = false;
        std::uint64_t version = 0;
        SpriteShape shape;
        std::vector<ScreenVertex> vertices;
        SpriteItem sprite;
        std::vector<Glyph> glyphs;
        GlyphRunItem run;
        // The place the items were made for.
        const Transform* own = nullptr;
        const Transform* root = nullptr;
        std::uint64_t ownVersion = 0, rootVersion = 0;
        float alpha = -1;
        bool placed = false;
    };
    struct Order {
        int order;
        std::size_t index;
        ScreenClip clip;
    };

    // Whether the kind is still to be brought up to date this frame.
    bool Due(std::uint64_t& synced) {
        if (synced == mFrame) return false;
        synced = mFrame;
        return true;
    }
    void SyncMesh(std::size_t index);
    void SyncScreen(std::size_t index, const ScreenPlacement& place);

    const std::vector<Camera*>& mCameraList;
    const std::vector<Renderer*>& mRendererList;
    const std::vector<Light*>& mLightList;
    const std::vector<LensFlare*>& mFlareList;
    const std::vector<ParticleSystem*>& mParticleList;
    const std::vector<ScreenDrawable*>& mScreenList;
    const RenderSettingsData& mSettings;

    std::uint64_t mFrame = 0;
    std::uint64_t mCamerasSynced = 0, mLightsSynced = 0, mMeshesSynced = 0, mParticlesSynced = 0,
                  mFlaresSynced = 0, mScreenSynced = 0;
    std::uint64_t mPlacements = 0;

    std::vector<CameraItem> mCameras;
    std::vector<LightItem> mLights;
    std::vector<MeshItem> mMeshes;  // the first mMeshCount are in use
    std::vector<MeshSeen> mMeshSeen;
    std::size_t mMeshCount = 0;
    std::vector<BillboardItem> mParticles;
    std::vector<BillboardItem> mFlares;
    std::vector<ScreenRecord> mRecords;  // the first mRecordCount are in use
    std::size_t mRecordCount = 0;
    std::vector<Order> mOrder;
    std::vector<ScreenItem> mScreen;
};

}  // namespace engine
