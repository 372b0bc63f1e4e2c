#pragma once

#include "engine/math/Vector2.h"
#include "engine/testing/EngineFixture.h"

namespace engine::sdl {
class SdlInputBackend;
}

namespace engine::testkit {

// The window's own input backend on a headless engine, fed the SDL mouse events a player's
// clicks make, so a test presses through the same device code as the window does. Points are
// screen pixels from the bottom-left corner, as the UI reads them. The events wait in the
// backend until the next frames poll them (a press and its release take two frames).
class SdlMouse {
public:
    explicit SdlMouse(EngineFixture& fixture);
    ~SdlMouse();
    SdlMouse(const SdlMouse&) = delete;
    SdlMouse& operator=(const SdlMouse&) = delete;

    void Move(Vector2 screenPos);
    void Down(Vector2 screenPos);
    void Up(Vector2 screenPos);
    // Down and up at one point.
    void Click(Vector2 screenPos);

private:
    EngineFixture& mFixture;
    sdl::SdlInputBackend* mBackend;  // owned by the engine while this lives
};

}  // namespace engine::testkit
