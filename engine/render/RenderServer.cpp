/*
 * Keeps the lists of drawing components and hands the backend one frame at a time made from them.
 * Components come and go through Register and Unregister; renderers and widgets also hold a slot
 * in the item cache, which has to stay in step with their list. Frame passes the cache, the
 * settings and the frame count on together.
 */
#include "engine/render/RenderServer.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"

namespace engine {
namespace {

template <typename T>
bool Add(std::vector<T*>& list, T* item) {
    // A null or already listed item is refused; the false result keeps the caller from adding a
    // second cache slot.
    if (!item || std::find(list.begin(), list.end(), item) != list.end()) return false;
    list.push_back(item);
    return true;
}

// The index the item had, or -1.
template <typename T>
std::ptrdiff_t Remove(std::vector<T*>& list, T* item) {
    // Erasing keeps the order of the others; the lists are short next to a scene.
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return -1;
    const std::ptrdiff_t index = it - list.begin();
    list.erase(it);
    return index;
}

}  // namespace

// The cache refers to these lists rather than copying them, so it sees later changes; mItems is
// declared after them and is destroyed first.
RenderServer::RenderServer(const RenderSettingsData& settings, const TimeState& time)
    : mSettings(settings),
      mTime(time),
      mBackend(std::make_unique<NullRenderBackend>()),
      mItems(mCameras, mRenderers, mLights, mFlares, mParticles, mWidgets, settings) {}

RenderServer::~RenderServer() = default;

void RenderServer::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // Null falls back to the headless backend, so Frame and backend() can dereference mBackend
    // unchecked.
    mBackend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

NullRenderBackend* RenderServer::nullBackend() {
    return dynamic_cast<NullRenderBackend*>(mBackend.get());
}

void RenderServer::Register(Camera* camera) { Add(mCameras, camera); }
void RenderServer::Unregister(Camera* camera) { Remove(mCameras, camera); }
void RenderServer::Register(Renderer* renderer) {
    if (Add(mRenderers, renderer)) mItems.AddRenderer();
}
void RenderServer::Unregister(Renderer* renderer) {
    // With renderers A, B, C, removing B gives index 1; cache slot 1 goes too, so C stands at 1 in
    // both.
    if (const auto index = Remove(mRenderers, renderer); index >= 0) mItems.RemoveRenderer(static_cast<std::size_t>(index));
}
void RenderServer::Register(Light* light) { Add(mLights, light); }
void RenderServer::Unregister(Light* light) { Remove(mLights, light); }
void RenderServer::Register(LensFlare* flare) { Add(mFlares, flare); }
void RenderServer::Unregister(LensFlare* flare) { Remove(mFlares, flare); }
void RenderServer::Register(ParticleSystem* particles) { Add(mParticles, particles); }
void RenderServer::Unregister(ParticleSystem* particles) { Remove(mParticles, particles); }
void RenderServer::Register(ScreenDrawable* drawable) {
    if (Add(mWidgets, drawable)) mItems.AddScreen();
}
void RenderServer::Unregister(ScreenDrawable* drawable) {
    if (const auto index = Remove(mWidgets, drawable); index >= 0) mItems.RemoveScreen(static_cast<std::size_t>(index));
}

Camera* RenderServer::mainCamera() const {
    for (Camera* camera : mCameras)
        if (camera->enabled() && camera->gameObject() &&
            camera->gameObject()->CompareTag(Camera::kMainCameraTag))
            return camera;
    return nullptr;
}

void RenderServer::Frame() {
    // Has to come before Draw: the cache brings a kind up to date once per frame number, so an
    // unmoved number would leave the old items standing.
    mItems.Begin();
    mBackend->Draw(RenderFrame(mItems, mSettings, mTime.frameCount));
}

}  // namespace engine
