#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine::gl {

struct GlRenderSettings {
    // The font the widget kit's labels are drawn with.
    std::string fontPath;
};

// Draws each frame with OpenGL 3.3 core into the current context: the world through every
// camera, then the widgets. Needs the window's context current on this thread.
class GlRenderBackend final : public RenderBackend {
public:
    // Nothing, with the reason (a missing font names its file), when it cannot start.
    static std::unique_ptr<GlRenderBackend> Create(const GlRenderSettings& settings, std::string& error);
    ~GlRenderBackend() override;

    void Draw(const RenderFrame& frame) override;

    // The size drawn to, in pixels; the window sets it on every resize.
    void SetViewport(int width, int height);
    int drawCalls() const;
    // How many times a label's text was laid out, since the start.
    long labelLayouts() const;
    int framesDrawn() const { return mFrames; }

private:
    struct Parts;
    explicit GlRenderBackend(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> mParts;
    int mWidth = 1280;
    int mHeight = 720;
    int mFrames = 0;
    bool mReportedError = false;
};

}  // namespace engine::gl
