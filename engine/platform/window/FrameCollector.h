#pragma once

#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine::platform {

// Gathers what draws this frame from the loaded scenes and hands it to a backend.
class FrameCollector {
public:
    void DrawWith(RenderBackend& backend);

private:
    std::vector<Camera*> mCameras;
    std::vector<Renderer*> mRenderers;
    std::vector<Light*> mLights;
    std::vector<LensFlare*> mFlares;
    std::vector<ParticleSystem*> mParticles;
    std::vector<ui::UIWidget*> mWidgets;
};

}  // namespace engine::platform
