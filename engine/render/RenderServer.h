#pragma once

#include <memory>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderItemCache.h"

namespace engine {

class NullRenderBackend;
struct TimeState;

// The components that draw, as they enter and leave the world, and the backend that draws them
// once per frame. Each kind is kept in the order it entered. The backend gets render items made
// from them (RenderItems.h), never the components themselves.
class RenderServer {
public:
    // Reads the settings and the frame count as they are at each Frame.
    RenderServer(const RenderSettingsData& settings, const TimeState& time);
    ~RenderServer();
    RenderServer(const RenderServer&) = delete;
    RenderServer& operator=(const RenderServer&) = delete;

    // Nothing installs the null backend again.
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *mBackend; }
    // The headless backend when it is the one installed, else nothing.
    NullRenderBackend* nullBackend();

    // Registering twice, or unregistering what is not registered, changes nothing.
    void Register(Camera* camera);
    void Unregister(Camera* camera);
    void Register(Renderer* renderer);
    void Unregister(Renderer* renderer);
    void Register(Light* light);
    void Unregister(Light* light);
    void Register(LensFlare* flare);
    void Unregister(LensFlare* flare);
    void Register(ParticleSystem* particles);
    void Unregister(ParticleSystem* particles);
    void Register(ScreenDrawable* drawable);
    void Unregister(ScreenDrawable* drawable);

    const std::vector<Camera*>& cameras() const { return mCameras; }
    const std::vector<Renderer*>& renderers() const { return mRenderers; }
    const std::vector<Light*>& lights() const { return mLights; }
    const std::vector<LensFlare*>& flares() const { return mFlares; }
    const std::vector<ParticleSystem*>& particles() const { return mParticles; }
    const std::vector<ScreenDrawable*>& widgets() const { return mWidgets; }

    // The first enabled registered camera whose object is tagged "MainCamera", or nothing.
    Camera* mainCamera() const;

    // Hands the backend this frame.
    void Frame();

private:
    const RenderSettingsData& mSettings;
    const TimeState& mTime;
    std::unique_ptr<RenderBackend> mBackend;
    std::vector<Camera*> mCameras;
    std::vector<Renderer*> mRenderers;
    std::vector<Light*> mLights;
    std::vector<LensFlare*> mFlares;
    std::vector<ParticleSystem*> mParticles;
    std::vector<ScreenDrawable*> mWidgets;
    RenderItemCache mItems;
};

}  // namespace engine
