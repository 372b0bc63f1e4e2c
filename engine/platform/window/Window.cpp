/*
 * Opens an SDL window with an OpenGL 3.3 core context, condenses SDL's event stream into one
 * summary per pump and switches full screen. Open logs the reason and returns null on failure, so
 * the caller can go on headless. Hidden and focus states are remembered between pumps, which lets
 * the summary report changes instead of raw events. When an X11 session is attached, it also
 * decides how full screen is done and how the window is torn down.
 */
#include "engine/platform/window/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/window/X11Session.h"

namespace engine::platform {

// Made only after the video subsystem has started, so the destructor's quit balances that start.
// Null members are skipped, which lets an early return from Open clean up a half-built window.
struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Handles() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

// A variable that is set but empty counts as unset.
bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

}  // namespace

bool Window::DisplayPresent() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY"); }

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
    if (!DisplayPresent()) {
        Log::Warning("No display ($DISPLAY and $WAYLAND_DISPLAY are unset); running headless");
        return nullptr;
    }
    // The game pauses itself when minimised; the screen saver is the desktop's business.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Only the desktop's own display servers: SDL's other drivers (off-screen, the console)
    // would "succeed" without a desktop. $SDL_VIDEODRIVER still chooses when it is set.
    std::vector<const char*> drivers;
    // The null entry means that no driver hint is set, leaving SDL to follow the variable itself.
    if (Set("SDL_VIDEODRIVER")) drivers.push_back(nullptr);
    if (Set("WAYLAND_DISPLAY")) drivers.push_back("wayland");
    if (Set("DISPLAY")) drivers.push_back("x11");
    // Gathers the error of each driver tried, joined by semicolons, and is logged only if none
    // starts.
    std::string failure;
    bool started = false;
    for (const char* driver : drivers) {
        if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            started = true;
            break;
        }
        failure += (failure.empty() ? "" : "; ") + std::string(SDL_GetError());
    }
    if (!started) {
        Log::Warning("No usable display (" + failure + "); running headless");
        return nullptr;
    }
    auto handles = std::make_unique<Handles>();
    // These must precede the window's creation, because SDL picks the framebuffer format for the
    // window from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // With high DPI allowed, the drawable can have more pixels than the window has units, hence
    // the separate drawable size and pixelScale.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= SDL_WINDOW_SHOWN;
    handles->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.width, settings.height, flags);
    if (!handles->window) {
        Log::Warning(std::string("Cannot open a window (") + SDL_GetError() + "); running headless");
        return nullptr;
    }
    handles->context = SDL_GL_CreateContext(handles->window);
    if (!handles->context) {
        Log::Warning(std::string("No OpenGL 3.3 core context (") + SDL_GetError() + "); running headless");
        return nullptr;
    }
    // epoxy encodes the version as ten times the major plus the minor, so 3.3 is 33. It needs a
    // current context, which creating one has just provided.
    if (epoxy_gl_version() < 33) {
        Log::Warning("The OpenGL driver is older than 3.3; running headless");
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window(std::move(handles)));
    window->mX11 = X11Session::Attach(window->mHandles->window);
    // An interval of -1 asks for adaptive vsync, where a late frame is swapped at once; if that is
    // refused, 1 asks for the plain kind.
    if (settings.vsync) window->mVsync = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    if (!window->mVsync) SDL_GL_SetSwapInterval(0);
    Log::Info(std::string("Window open: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + (window->mVsync ? ", vsync" : ", no vsync"));
    return window;
}

Window::Window(std::unique_ptr<Handles> handles) : mHandles(std::move(handles)) {}

Window::~Window() {
    // With the server gone every request would end in Xlib's exit: the window, its context and
    // the display connections are left to the end of the process.
    if (mX11 && mX11->serverGone()) {
        (void)mHandles.release();
        (void)mX11.release();
        return;
    }
    // A window destroyed from outside answers its own teardown with errors: they are drawn out
    // while the session still catches them, before SDL gives Xlib's handler back and closes.
    if (mHandles->context) SDL_GL_DeleteContext(mHandles->context);
    if (mHandles->window) SDL_DestroyWindow(mHandles->window);
    // Cleared so that the Handles destructor, run by the last reset, does not delete them twice
    // and only quits the video subsystem.
    mHandles->context = nullptr;
    mHandles->window = nullptr;
    if (mX11) mX11->Sync();
    mX11.reset();
    mHandles.reset();
}

// Drains the whole queue, so several resizes become one flag. The flags say that something
// changed, not the final state: focus lost and regained in one pump sets focusChanged while
// mFocused ends true. Window events are not passed to deviceEvent, which may be empty.
WindowEvents Window::PumpEvents(const std::function<void(const SDL_Event&)>& deviceEvent) {
    WindowEvents out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                out.closeRequested = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        out.closeRequested = true;
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        // Minimising may bring both events; only the first counts as a change.
                        if (!mHidden) out.visibilityChanged = true;
                        mHidden = true;
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        // An expose or similar event does not prove that the window can be seen,
                        // so SDL's current flags must agree before the hidden state ends.
                        if (mHidden && !(SDL_GetWindowFlags(mHandles->window) &
                                         (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))) {
                            out.visibilityChanged = true;
                            mHidden = false;
                        }
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        out.resized = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_FOCUS_LOST: {
                        const bool focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                        if (focused != mFocused) out.focusChanged = true;
                        mFocused = focused;
                        break;
                    }
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN: {
                const auto key = e.key.keysym.sym;
                const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
                // F11 and Alt with either Enter key are consumed here, so deviceEvent never gets
                // that press, though the release still reaches it. Repeats are excluded, or
                // holding the key would flip the mode over and over; they are forwarded as
                // ordinary key events.
                if (!e.key.repeat && (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)))) {
                    SetFullscreen(!fullscreen());
                    break;
                }
                if (deviceEvent) deviceEvent(e);
                break;
            }
            case SDL_SYSWMEVENT:
                if (mX11 && e.syswm.msg) mX11->Notice(*e.syswm.msg);
                break;
            default:
                if (deviceEvent) deviceEvent(e);
                break;
        }
    }
    if (mX11 && mX11->lost()) {
        // A lost window also counts as a close request, so a caller that checks only
        // closeRequested still quits. mLostReported keeps the warning to one however often this
        // runs.
        out.lost = out.closeRequested = true;
        // The server's end says so itself.
        if (!mLostReported && !mX11->serverGone()) Log::Warning("The window was destroyed from outside; quitting");
        mLostReported = true;
    }
    return out;
}

void Window::Present() { SDL_GL_SwapWindow(mHandles->window); }

int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(mHandles->window, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(mHandles->window, &w, &h);
    return h;
}

// Pixels per window unit: a window 1280 units wide with a 2560-pixel drawable gives 2. A zero
// width gives 1 instead of dividing by zero.
float Window::pixelScale() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(mHandles->window, &w, &h);
    return w > 0 ? static_cast<float>(drawableWidth()) / static_cast<float>(w) : 1.0f;
}

float Window::dpi() const {
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(mHandles->window);
    // The display index is negative on error, and a display may report no density; either way the
    // result is 96.
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) return ddpi;
    return 96.0f;
}

void Window::SetShown(bool shown) {
    if (shown) SDL_ShowWindow(mHandles->window);
    else SDL_HideWindow(mHandles->window);
}

bool Window::fullscreen() const {
    // A saved placement means that full screen was done by hand, which SDL's own flag does not
    // show.
    return mWindowed || (SDL_GetWindowFlags(mHandles->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullscreen(bool on) {
    // Asking for the current mode must do nothing: a second manual entry would overwrite the saved
    // placement with the full-screen bounds.
    if (on == fullscreen()) return;
    // Nobody answers SDL's request without a window manager, yet SDL takes the display's size as
    // the window's: the picture would be drawn at a size the window does not have.
    if (mWindowed || (mX11 && !mX11->HasWindowManager())) {
        SDL_Window* window = mHandles->window;
        if (on) {
            SDL_Rect bounds;
            const int display = SDL_GetWindowDisplayIndex(window);
            if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) {
                Log::Warning(std::string("Cannot change full screen: ") + SDL_GetError());
                return;
            }
            // Recorded only once the display bounds are known, so a failure above leaves the
            // window and its mode unchanged.
            Placement windowed;
            SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
            SDL_GetWindowSize(window, &windowed.width, &windowed.height);
            mWindowed = windowed;
            SDL_SetWindowPosition(window, bounds.x, bounds.y);
            SDL_SetWindowSize(window, bounds.w, bounds.h);
            SDL_RaiseWindow(window);
        } else {
            SDL_SetWindowSize(window, mWindowed->width, mWindowed->height);
            SDL_SetWindowPosition(window, mWindowed->x, mWindowed->y);
            mWindowed.reset();
        }
        return;
    }
    // The desktop variant covers the screen at its current resolution instead of switching the
    // display mode; 0 returns to a window.
    if (SDL_SetWindowFullscreen(mHandles->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("Cannot change full screen: ") + SDL_GetError());
}

}  // namespace engine::platform
