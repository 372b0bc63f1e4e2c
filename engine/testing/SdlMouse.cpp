/*
 * Feeds made-up SDL mouse events to an SDL input backend that the constructor installs on the
 * fixture's engine. The public methods take points measured from the bottom-left, and each event
 * is built with window coordinates.
 */
#include "engine/testing/SdlMouse.h"

#include <SDL.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/input/InputBackend.h"
#include "engine/input/sdl/SdlInputBackend.h"

namespace engine::testkit {

namespace {

SDL_Event Button(bool down, Vector2 at) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    return e;
}

// Window coordinates: from the top-left corner.
Vector2 ToWindow(Vector2 screenPos) {
    // On a screen 720 pixels high, y = 100 from the bottom becomes 620 from the top.
    return {screenPos.x, static_cast<float>(Screen::height()) - screenPos.y};
}

}  // namespace

SdlMouse::SdlMouse(EngineFixture& fixture) : mFixture(fixture) {
    auto backend = std::make_unique<sdl::SdlInputBackend>();
    backend->SetScreen(Screen::height(), 1.0f);
    // Taken before the move below, which leaves the unique_ptr empty.
    mBackend = backend.get();
    mFixture.engine().SetInputBackend(std::move(backend));
}

SdlMouse::~SdlMouse() {
    mFixture.engine().SetInputBackend(nullptr);
}

void SdlMouse::Move(Vector2 screenPos) {
    const Vector2 at = ToWindow(screenPos);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int>(at.x);
    e.motion.y = static_cast<int>(at.y);
    mBackend->Handle(e);
}

void SdlMouse::Down(Vector2 screenPos) {
    // The motion goes in first, so the backend hears of the new position before the press.
    Move(screenPos);
    mBackend->Handle(Button(true, ToWindow(screenPos)));
}

void SdlMouse::Up(Vector2 screenPos) {
    mBackend->Handle(Button(false, ToWindow(screenPos)));
}

void SdlMouse::Click(Vector2 screenPos) {
    Down(screenPos);
    Up(screenPos);
}

}  // namespace engine::testkit
