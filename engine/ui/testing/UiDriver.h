#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/FrameDriver.h"

namespace engine::ui {
class UICamera;
}

namespace engine::testkit {

// Drives the UI of a headless engine the way a player would: touches go through the scene's UI
// camera and the one hit test, so covering widgets and disabled buttons behave as on screen.
// Touches are delivered at once (no frame is stepped); keys go through the engine's input and
// need a frame.
class UiDriver {
public:
    explicit UiDriver(FrameDriver& frames) : mFrames(frames) {}

    // "Root/Panel/Button": the first segment names an active object (as GameObject::Find), the
    // rest a path below it (inactive objects included). None when missing.
    GameObject* Find(std::string_view path) const;
    // The centre of an object's touch area (its box, else its widget, else its position) in
    // screen pixels.
    Vector2 ScreenPointOf(const GameObject* go) const;
    // Why a player could not tap the object at its centre, or empty when a tap there reaches it:
    // missing, hidden (inactive or faded out), taking no touches, off screen, clipped away by a
    // panel, or covered (naming the object on top).
    std::string WhyNotTappable(const GameObject* go) const;

    // Press and release at the centre of the object when a player could tap it there (see
    // WhyNotTappable); true when the object took the touch.
    bool Click(std::string_view path);
    bool Click(const GameObject* go);
    // Press and release at a screen point; returns what took the press.
    GameObject* ClickAt(const Vector2& screenPos);

    GameObject* Press(const Vector2& screenPos, int touchId = 0);
    void Move(const Vector2& screenPos, int touchId = 0);
    void Release(const Vector2& screenPos, int touchId = 0);
    // Press at from, move in the given number of steps to to, release.
    void Drag(const Vector2& from, const Vector2& to, int steps = 4);
    // What a touch at the point would hit.
    GameObject* HitAt(const Vector2& screenPos) const;

    // Types into a text input at the path (selecting it first); false without one.
    bool Type(std::string_view path, std::string_view utf8);

    // Key down for one frame, then up (steps one frame).
    void TapKey(KeyCode key);
    void PressEscape() { TapKey(KeyCode::Escape); }

    // The scene's UI camera; the driver adds none.
    ui::UICamera* Camera() const;

private:
    FrameDriver& mFrames;
};

}  // namespace engine::testkit
