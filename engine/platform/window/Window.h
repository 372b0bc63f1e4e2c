#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

union SDL_Event;

namespace engine::platform {

class X11Session;

struct WindowSettings {
    std::string title = "Vantor Dash";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool vsync = true;
};

// What the window's own events did since the last pump.
struct WindowEvents {
    bool closeRequested = false;
    bool resized = false;
    // Set when the window was minimised or hidden (true) or shown again (false).
    bool visibilityChanged = false;
    bool focusChanged = false;
    // The window is gone (destroyed by another client): closeRequested is set too.
    bool lost = false;
};

// An SDL window with an OpenGL 3.3 core context made current on this thread.
class Window {
public:
    // A display is there: $DISPLAY or $WAYLAND_DISPLAY is set.
    static bool DisplayPresent();
    // Nothing, with one log line saying why, when there is no display, SDL cannot start its
    // video or the driver gives no OpenGL 3.3 core context.
    static std::unique_ptr<Window> Open(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Takes every pending event: window events are handled here (F11 and Alt+Enter toggle
    // full screen), everything else goes to the device handler. A window destroyed from outside
    // reads as a close.
    WindowEvents PumpEvents(const std::function<void(const SDL_Event&)>& deviceEvent);
    void Present();

    // The size of what is drawn, in pixels.
    int drawableWidth() const;
    int drawableHeight() const;
    // Drawable pixels per window unit (above 1 on high-density screens).
    float pixelScale() const;
    float dpi() const;
    bool hidden() const { return mHidden; }
    bool focused() const { return mFocused; }
    bool vsync() const { return mVsync; }
    // Hides or shows the window as minimising and restoring it would.
    void SetShown(bool shown);
    bool fullscreen() const;
    // Without a window manager the window itself is moved over its whole display (and back).
    void SetFullscreen(bool on);

private:
    struct Handles;
    struct Placement {
        int x = 0, y = 0, width = 0, height = 0;
    };
    explicit Window(std::unique_ptr<Handles> handles);

    // Declared first so it goes last: the window's own teardown may still draw X errors.
    std::unique_ptr<X11Session> mX11;
    std::unique_ptr<Handles> mHandles;
    // Full screen placed by hand, with the windowed placement to go back to.
    std::optional<Placement> mWindowed;
    bool mLostReported = false;
    bool mHidden = false;
    bool mFocused = true;
    bool mVsync = false;
};

}  // namespace engine::platform
