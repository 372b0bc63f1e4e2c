/*
 * Forwards each request for a kind of item to the item cache, which does the updating and owns the
 * storage that the returned spans point into.
 */
#include "engine/render/RenderFrame.h"

#include "engine/render/RenderItemCache.h"

namespace engine {

std::span<const CameraItem> RenderFrame::cameras() const { return mItems.Cameras(); }
std::span<const LightItem> RenderFrame::lights() const { return mItems.Lights(); }
std::span<const MeshItem> RenderFrame::meshes() const { return mItems.Meshes(); }
std::span<const BillboardItem> RenderFrame::particles() const { return mItems.Particles(); }
std::span<const BillboardItem> RenderFrame::flares() const { return mItems.Flares(); }
std::span<const ScreenItem> RenderFrame::screen() const { return mItems.Screen(); }

}  // namespace engine
