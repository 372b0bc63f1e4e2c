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

// What one frame hands the backend: the components in the world, each kind in the order it
// entered, and the scene's render settings. The lists are the server's own (no copy per frame)
// and hold only live components; a backend reads them and must not change the scene while it
// draws.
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

// The drawing side of the render server: null headless, OpenGL in the window.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Draw(const RenderFrame&) = 0;
};

}  // namespace engine
