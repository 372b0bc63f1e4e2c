#pragma once

#include <vector>

namespace engine {

class Camera;
class Renderer;
class Light;
class LensFlare;
class ParticleSystem;
struct RenderSettingsData;
namespace ui {
class UIWidget;
}

// What one frame hands the drawing backend: everything in the world that draws.
struct RenderFrame {
    const std::vector<Camera*>& cameras;
    const std::vector<Renderer*>& renderers;
    const std::vector<Light*>& lights;
    const std::vector<LensFlare*>& flares;
    const std::vector<ParticleSystem*>& particles;
    const std::vector<ui::UIWidget*>& widgets;
    const RenderSettingsData& settings;
    int frameCount;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Draw(const RenderFrame& frame) = 0;
};

}  // namespace engine
