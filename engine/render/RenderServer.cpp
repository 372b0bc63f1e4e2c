#include "engine/render/RenderServer.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"

namespace engine {
namespace {

template <typename T>
void Add(std::vector<T*>& list, T* item) {
    if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <typename T>
void Remove(std::vector<T*>& list, T* item) {
    // Erasing keeps the order of the others; the lists are short next to a scene.
    if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
}

}  // namespace

RenderServer::RenderServer(const RenderSettingsData& settings, const TimeState& time)
    : mSettings(settings), mTime(time), mBackend(std::make_unique<NullRenderBackend>()) {}

RenderServer::~RenderServer() = default;

void RenderServer::SetBackend(std::unique_ptr<RenderBackend> backend) {
    mBackend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

NullRenderBackend* RenderServer::nullBackend() {
    return dynamic_cast<NullRenderBackend*>(mBackend.get());
}

void RenderServer::Register(Camera* camera) { Add(mCameras, camera); }
void RenderServer::Unregister(Camera* camera) { Remove(mCameras, camera); }
void RenderServer::Register(Renderer* renderer) { Add(mRenderers, renderer); }
void RenderServer::Unregister(Renderer* renderer) { Remove(mRenderers, renderer); }
void RenderServer::Register(Light* light) { Add(mLights, light); }
void RenderServer::Unregister(Light* light) { Remove(mLights, light); }
void RenderServer::Register(LensFlare* flare) { Add(mFlares, flare); }
void RenderServer::Unregister(LensFlare* flare) { Remove(mFlares, flare); }
void RenderServer::Register(ParticleSystem* particles) { Add(mParticles, particles); }
void RenderServer::Unregister(ParticleSystem* particles) { Remove(mParticles, particles); }
void RenderServer::Register(ui::UIWidget* widget) { Add(mWidgets, widget); }
void RenderServer::Unregister(ui::UIWidget* widget) { Remove(mWidgets, widget); }

Camera* RenderServer::mainCamera() const {
    for (Camera* camera : mCameras)
        if (camera->enabled() && camera->gameObject() &&
            camera->gameObject()->CompareTag(Camera::kMainCameraTag))
            return camera;
    return nullptr;
}

void RenderServer::Frame() {
    const RenderFrame frame{mCameras, mRenderers, mLights,   mFlares,
                            mParticles, mWidgets, mSettings, mTime.frameCount};
    mBackend->Draw(frame);
}

}  // namespace engine
