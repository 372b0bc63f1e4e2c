/*
 * Looks at and acts on windows through a plain Xlib connection, held as an untyped pointer that
 * Dpy() casts back at each use. Find() yields the id that Of() and Destroy() take, and all three
 * need an open connection.
 */
#include "XServerView.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace engine::testkit {
namespace {
Display* Dpy(void* display) { return static_cast<Display*>(display); }
}  // namespace

XServerView::XServerView(const std::string& display)
    : mDisplay(XOpenDisplay(display.empty() ? nullptr : display.c_str())) {}

XServerView::~XServerView() { Close(); }

// Clearing the pointer makes a second call harmless, so the destructor can follow an explicit
// Close().
void XServerView::Close() {
    if (mDisplay) XCloseDisplay(Dpy(mDisplay));
    mDisplay = nullptr;
}

std::optional<XServerView::WindowId> XServerView::Find(const std::string& title) {
    Display* display = Dpy(mDisplay);
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    std::optional<WindowId> found;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return found;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[i], &name) && name && title == name &&
            XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
            found = children[i];
        if (name) XFree(name);
    }
    if (children) XFree(children);
    return found;
}

XServerView::Geometry XServerView::Of(WindowId window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(Dpy(mDisplay), window, &attributes);
    return {attributes.x, attributes.y, attributes.width, attributes.height};
}

void XServerView::Destroy(WindowId window) {
    XDestroyWindow(Dpy(mDisplay), window);
    // Xlib buffers requests; XSync sends this one and waits until the server has handled it.
    XSync(Dpy(mDisplay), False);
}

}  // namespace engine::testkit
