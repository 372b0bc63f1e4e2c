#pragma once

#include <memory>
#include <string>

#include "engine/platform/window/Window.h"
#include "engine/time/Clock.h"

namespace engine {
class Engine;
class Texture2D;
}

namespace engine::platform {

// $VANTOR_DASH_FONT, else the build's default font (DejaVu Sans).
std::string DefaultFontPath();

struct GameWindowSettings {
    std::string fontPath = DefaultFontPath();
    // Sound through the default output device (the silent backend stays when there is none).
    bool sound = true;
    // Without vsync, wait out the rest of each frame at the target frame rate (benchmarks turn
    // it off to see how fast frames can be drawn).
    bool paced = true;
};

// The windowed front-end: the window's loop around the engine. Each displayed frame polls the
// window's events into the input backend, steps the engine once on the real clock (which draws
// through the OpenGL backend) and presents. Minimised or hidden raises the application pause;
// a focus change is passed on as focus only. Closing the window asks the engine to quit.
class GameWindow {
public:
    // Installs the OpenGL renderer, SDL input and (when asked and there is a device) OpenAL sound
    // into the engine. Nothing, with the reason, when the renderer cannot start (a missing font).
    static std::unique_ptr<GameWindow> Create(Engine& engine, std::unique_ptr<Window> window,
                                              const GameWindowSettings& settings, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // One displayed frame. When a capture is given, it receives the frame as drawn (before it is
    // shown). False once the window was closed or the game asked to quit (nothing was stepped).
    bool RunFrame(Texture2D* capture = nullptr);

    Window& window() { return *mWindow; }
    int framesDrawn() const;

private:
    struct Parts;
    GameWindow(Engine& engine, std::unique_ptr<Window> window, std::unique_ptr<Parts> parts);
    void SyncScreen();
    void Pace();

    Engine& mEngine;
    std::unique_ptr<Window> mWindow;
    std::unique_ptr<Parts> mParts;
    bool mPaced = true;
    RealClock mPaceClock;
    double mNextFrame = 0;
};

}  // namespace engine::platform
