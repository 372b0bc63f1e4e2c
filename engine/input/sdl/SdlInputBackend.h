#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputBackend.h"

union SDL_Event;

namespace engine::sdl {

// Keyboard, mouse and game controller from SDL events. Keys map onto the engine's keys; the
// left mouse button is finger 0 (the widget kit and the game read touches); a game controller
// drives the keys the race reads: stick or pad left/right steer (arrows), the right trigger or A
// is the throttle (Up), the left trigger or X the brake (Down), the right shoulder or Y nitro
// (F), and B, Back or Start the back key (Escape).
class SdlInputBackend final : public InputBackend {
public:
    SdlInputBackend();
    ~SdlInputBackend() override;
    SdlInputBackend(const SdlInputBackend&) = delete;
    SdlInputBackend& operator=(const SdlInputBackend&) = delete;

    // Window events are the window's; everything else comes here, in order.
    void Handle(const SDL_Event& event);
    // Drawable height and drawable pixels per window unit, to turn the mouse into screen pixels.
    void SetScreen(int drawableHeight, float pixelScale);
    void Poll(InputState& state) override;

private:
    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
    enum class Source { Keyboard, Pad };
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    struct MouseEvent {
        TouchPhase phase;
        Vector2 position;
    };

    void SetSourceKey(Source source, KeyCode key, bool down);
    void UpdatePadAxes();
    Vector2 ToScreen(int x, int y) const;
    void OpenController(int index);

    bool mKeyboard[kKeys] = {};
    bool mPad[kKeys] = {};
    bool mPadButtons[kKeys] = {};
    std::vector<KeyEvent> mKeyEvents;
    std::vector<MouseEvent> mMouseEvents;
    Vector2 mMouse;
    Vector2 mLastTouch;
    bool mPressed = false;
    float mStickX = 0, mLeftTrigger = 0, mRightTrigger = 0;
    void* mController = nullptr;
    std::int32_t mControllerId = -1;
    bool mControllersReady = false;
    int mHeight = 720;
    float mPixelScale = 1.0f;
};

}  // namespace engine::sdl
