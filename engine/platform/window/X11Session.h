#pragma once

#include <memory>

struct SDL_Window;
struct SDL_SysWMmsg;

namespace engine::platform {

// What the window needs of its X server beyond SDL. Xlib's own answer to an error (a window
// destroyed by another client, then drawn to) is to print it and exit the process: here the
// error only marks the window lost, so the game ends through its usual way out. And without a
// window manager nobody answers a full-screen request, so the window is placed by hand.
class X11Session {
public:
    // Nothing when the window is not on SDL's X11 driver. One session at a time: the error
    // handler is the process's.
    static std::unique_ptr<X11Session> Attach(SDL_Window* window);
    // Gives the previous error handler back.
    ~X11Session();
    X11Session(const X11Session&) = delete;
    X11Session& operator=(const X11Session&) = delete;

    // An X event SDL passed on: the window's destruction marks it lost.
    void Notice(const SDL_SysWMmsg& message);
    // Destroyed from outside, or refused by the server as a window it no longer knows.
    bool lost() const;
    // The connection itself is gone (the server ended): no request may be made any more.
    bool serverGone() const;
    // Waits until the server has answered every request so far (its errors reach the session).
    void Sync();
    // A window manager has taken the screen (and will answer full-screen requests).
    bool HasWindowManager() const;

private:
    struct Link;
    explicit X11Session(std::unique_ptr<Link> link);
    std::unique_ptr<Link> mLink;
};

}  // namespace engine::platform
