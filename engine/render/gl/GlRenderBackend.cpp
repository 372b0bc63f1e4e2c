#include "engine/render/gl/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

#include "engine/render/gl/GlFlatBatch.h"
#include "engine/render/gl/GlFontAtlas.h"
#include "engine/render/gl/GlSceneRenderer.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlUiRenderer.h"

namespace engine::gl {

struct GlRenderBackend::Parts {
    std::unique_ptr<GlFontAtlas> font;
    GlTextureCache textures;
    GlFlatBatch flat;
    GlSceneRenderer scene{textures, flat};
    std::unique_ptr<GlUiRenderer> ui;
};

std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(const GlRenderSettings& settings, std::string& error) {
    auto font = GlFontAtlas::Open(settings.fontPath, error);
    if (!font) return nullptr;
    auto parts = std::make_unique<Parts>();
    parts->font = std::move(font);
    if (!parts->flat.Build(error) || !parts->scene.Build(error)) return nullptr;
    parts->ui = std::make_unique<GlUiRenderer>(parts->textures, parts->flat, *parts->font);
    return std::unique_ptr<GlRenderBackend>(new GlRenderBackend(std::move(parts)));
}

GlRenderBackend::GlRenderBackend(std::unique_ptr<Parts> parts) : mParts(std::move(parts)) {}

GlRenderBackend::~GlRenderBackend() = default;

void GlRenderBackend::SetViewport(int width, int height) {
    mWidth = width > 0 ? width : 1;
    mHeight = height > 0 ? height : 1;
}

int GlRenderBackend::drawCalls() const { return mParts->scene.drawCalls() + mParts->flat.drawCalls(); }

long GlRenderBackend::labelLayouts() const { return mParts->ui->labelLayouts(); }

void GlRenderBackend::Draw(const RenderFrame& frame) {
    mParts->flat.ResetCounts();
    // Before the world: writing new glyphs into the atlas must not wait for the world's draws.
    mParts->ui->LayOut(frame.screen(), mWidth, mHeight);
    mParts->scene.Draw(frame, mWidth, mHeight);
    mParts->ui->Draw(frame.screen(), mWidth, mHeight);
    mParts->textures.Collect();
    // The frame goes to the driver now. A frame drawn and not shown (a test stepping the engine
    // without presenting) would otherwise stay queued in a software driver with those after it,
    // and the first write to a texture they read (a new glyph) would pay for all of them at once.
    glFlush();
    ++mFrames;
    // A driver error is a fault of ours; say so once rather than every frame.
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        if (mReportedError) continue;
        mReportedError = true;
        char code[16];
        std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(e));
        Log::Error(std::string("OpenGL error ") + code + " while drawing frame " + std::to_string(frame.frameCount()));
    }
}

}  // namespace engine::gl
