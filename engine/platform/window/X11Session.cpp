#include "engine/platform/window/X11Session.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <string>

#include "engine/core/Log.h"

namespace engine::platform {
namespace {

// The handler is called by Xlib with no context of ours: the session it serves is global.
std::atomic<unsigned long> gWindow{0};
std::atomic<bool> gLost{false};
std::atomic<bool> gServerGone{false};
std::atomic<int> gReported{0};
XErrorHandler gPrevious = nullptr;
XIOErrorHandler gPreviousIo = nullptr;

// Never exits: an error on our window marks it lost; any other is logged (a few) and ignored,
// as one failed request is no reason to end the game without saving.
int OnXError(Display* display, XErrorEvent* error) {
    const bool ours = error->resourceid == gWindow.load();
    // Once the window is gone, every request still naming it fails: nothing new to say.
    if (ours && gLost.exchange(true)) return 0;
    if (gReported.fetch_add(1) < 3) {
        char text[160] = {};
        XGetErrorText(display, error->error_code, text, sizeof text);
        Log::Warning(std::string("X server error: ") + text + " (request " + std::to_string(error->request_code) +
                     "." + std::to_string(error->minor_code) + (ours ? ", on the game's window)" : ")"));
    }
    return 0;
}

// Xlib calls this once the connection is gone (the server ended) instead of exiting: the window
// is lost with it, and the game ends through its usual way out. Requests from here on fail.
void OnConnectionLost(Display*, void*) {
    gServerGone = true;
    if (!gLost.exchange(true)) Log::Warning("The connection to the X server was lost; quitting");
}

// Xlib's own handler prints and exits; the exit handler above decides instead.
int OnConnectionError(Display*) { return 0; }

}  // namespace

struct X11Session::Link {
    Display* display = nullptr;
    ::Window window = 0;
    int screen = 0;
};

std::unique_ptr<X11Session> X11Session::Attach(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    auto link = std::make_unique<Link>();
    link->display = info.info.x11.display;
    link->window = info.info.x11.window;
    XWindowAttributes attributes;
    link->screen = XGetWindowAttributes(link->display, link->window, &attributes)
                       ? XScreenNumberOfScreen(attributes.screen)
                       : DefaultScreen(link->display);
    gWindow = link->window;
    gLost = false;
    gServerGone = false;
    gReported = 0;
    gPrevious = XSetErrorHandler(OnXError);
    gPreviousIo = XSetIOErrorHandler(OnConnectionError);
    XSetIOErrorExitHandler(link->display, OnConnectionLost, nullptr);
    // The window's destruction comes to SDL as an X event it does not handle itself.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return std::unique_ptr<X11Session>(new X11Session(std::move(link)));
}

X11Session::X11Session(std::unique_ptr<Link> link) : mLink(std::move(link)) {}

X11Session::~X11Session() {
    SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
    XSetErrorHandler(gPrevious);
    XSetIOErrorHandler(gPreviousIo);
    gPrevious = nullptr;
    gPreviousIo = nullptr;
    gWindow = 0;
}

void X11Session::Notice(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message.msg.x11.event;
    if (event.type == DestroyNotify && event.xdestroywindow.window == mLink->window) gLost = true;
}

bool X11Session::lost() const { return gLost; }

bool X11Session::serverGone() const { return gServerGone; }

void X11Session::Sync() { XSync(mLink->display, False); }

bool X11Session::HasWindowManager() const {
    // A window manager owns the screen's WM_Sn selection (or at least names itself on the root).
    const std::string selection = "WM_S" + std::to_string(mLink->screen);
    const Atom owned = XInternAtom(mLink->display, selection.c_str(), False);
    if (owned != None && XGetSelectionOwner(mLink->display, owned) != None) return true;
    const Atom check = XInternAtom(mLink->display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool named = XGetWindowProperty(mLink->display, RootWindow(mLink->display, mLink->screen), check, 0, 1,
                                          False, AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
                       count > 0;
    if (data) XFree(data);
    return named;
}

}  // namespace engine::platform
