#include "engine/platform/window/GameWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/openal/OpenAlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInputBackend.h"
#include "engine/render/RenderServer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/scene/SceneManager.h"

namespace engine::platform {

std::string DefaultFontPath() {
    if (const char* font = std::getenv("VANTOR_DASH_FONT"); font && *font) return font;
    return VD_DEFAULT_FONT;
}

// The backends belong to the engine's servers while the window lives; the window keeps a view
// of them for what only it knows (its size, its events).
struct GameWindow::Parts {
    gl::GlRenderBackend* renderer = nullptr;
    sdl::SdlInputBackend* input = nullptr;
    int scene = -1;  // the active scene's handle at the last frame
    int width = 0, height = 0;  // the drawable size the screen and renderer were last given
    bool trimPending = false;
};

std::unique_ptr<GameWindow> GameWindow::Create(Engine& engine, std::unique_ptr<Window> window,
                                               const GameWindowSettings& settings, std::string& error) {
    if (!window) {
        error = "no window";
        return nullptr;
    }
    auto renderer = gl::GlRenderBackend::Create({settings.fontPath}, error);
    if (!renderer) return nullptr;
    auto input = std::make_unique<sdl::SdlInputBackend>();
    auto parts = std::make_unique<Parts>();
    parts->renderer = renderer.get();
    parts->input = input.get();
    engine.render().SetBackend(std::move(renderer));
    engine.SetInputBackend(std::move(input));
    if (settings.sound)
        if (auto sound = openal::OpenAlAudioBackend::Open()) engine.audio().SetBackend(std::move(sound));
    auto front = std::unique_ptr<GameWindow>(new GameWindow(engine, std::move(window), std::move(parts)));
    front->mPaced = settings.paced;
    return front;
}

GameWindow::GameWindow(Engine& engine, std::unique_ptr<Window> window, std::unique_ptr<Parts> parts)
    : mEngine(engine), mWindow(std::move(window)), mParts(std::move(parts)) {
    SyncScreen();
}

GameWindow::~GameWindow() {
    // The renderer needs the window's context: it goes first, and the headless backends return.
    mEngine.render().SetBackend(nullptr);
    mEngine.SetInputBackend(nullptr);
}

int GameWindow::framesDrawn() const { return mParts->renderer->framesDrawn(); }

void GameWindow::SyncScreen() {
    const int w = mWindow->drawableWidth(), h = mWindow->drawableHeight();
    mParts->width = w;
    mParts->height = h;
    Screen::SetResolution(w, h);
    mEngine.app().dpi = mWindow->dpi();
    mParts->renderer->SetViewport(w, h);
    mParts->input->SetScreen(h, mWindow->pixelScale());
}

void GameWindow::Pace() {
    // With vsync the swap waits for the display; without it (or while nothing is shown) the
    // loop keeps to the target frame rate instead of spinning.
    if (!mPaced || (mWindow->vsync() && !mWindow->hidden())) return;
    const int fps = std::max(Application::targetFrameRate(), 1);
    const double now = mPaceClock.Now();
    if (mNextFrame <= 0 || now > mNextFrame + 0.25) mNextFrame = now;
    mNextFrame += 1.0 / fps;
    if (mNextFrame > now) std::this_thread::sleep_for(std::chrono::duration<double>(mNextFrame - now));
}

bool GameWindow::RunFrame(Texture2D* capture) {
    if (Application::quitRequested()) return false;
    sdl::SdlInputBackend* input = mParts->input;
    const WindowEvents events = mWindow->PumpEvents([input](const SDL_Event& e) { input->Handle(e); });
    if (events.closeRequested) {
        Application::Quit();
        return false;
    }
    // A size set this frame (full screen placed by hand) is drawn at once, before its event.
    if (events.resized || mWindow->drawableWidth() != mParts->width || mWindow->drawableHeight() != mParts->height)
        SyncScreen();
    if (events.visibilityChanged) mEngine.NotifyPause(mWindow->hidden());
    if (events.focusChanged) mEngine.NotifyFocus(mWindow->focused());

    // The step polls the input backend, then draws through the renderer.
    mEngine.Step();
    // A scene change frees the last scene's objects; the allocator keeps their pages unless
    // asked, and over a session of races the resident set would creep up by them. Given back a
    // frame after the change, once the old scene is gone.
    if (mParts->trimPending) malloc_trim(0);
    const int scene = SceneManager::GetActiveScene().handle();
    mParts->trimPending = scene != mParts->scene;
    mParts->scene = scene;
    if (capture) {
        const int w = mWindow->drawableWidth(), h = mWindow->drawableHeight();
        std::vector<Color32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        for (auto& p : pixels) p.a = 255;
        // OpenGL hands the bottom row first, as the texture keeps it.
        capture->Resize(w, h);
        capture->SetPixels32(std::move(pixels));
    }
    mWindow->Present();
    Pace();
    return !Application::quitRequested();
}

}  // namespace engine::platform
