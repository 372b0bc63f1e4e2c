#pragma once

#include <span>

#include "engine/render/RenderItems.h"

namespace engine {

class RenderItemCache;
struct RenderSettingsData;

// What one frame hands the backend: the render items of everything in the world, and the scene's
// ambient light, fog and skybox (its sun is among the lights). Each kind of item is brought up to
// date the first time the frame is asked for it, so a backend that draws nothing (the headless
// one) costs the frame nothing. The spans stay valid, and the scene unchanged, while the backend
// draws.
class RenderFrame {
public:
    RenderFrame(RenderItemCache& items, const RenderSettingsData& settings, int frameCount)
        : mItems(items), mSettings(settings), mFrameCount(frameCount) {}

    // Every active, enabled camera, in the order they entered.
    std::span<const CameraItem> cameras() const;
    // The scene's sun (when it is on), then the other lights in the order they entered.
    std::span<const LightItem> lights() const;
    // One a renderer in the world, in the order they entered; one that has nothing to draw holds
    // no mesh.
    std::span<const MeshItem> meshes() const;
    // Emitters with particles alive, and flares that shine.
    std::span<const BillboardItem> particles() const;
    std::span<const BillboardItem> flares() const;
    // The widgets that show, in drawing order (panel depth, then depth, then the order they entered).
    std::span<const ScreenItem> screen() const;
    const RenderSettingsData& settings() const { return mSettings; }
    int frameCount() const { return mFrameCount; }

private:
    RenderItemCache& mItems;
    const RenderSettingsData& mSettings;
    int mFrameCount;
};

}  // namespace engine
