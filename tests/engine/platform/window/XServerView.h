#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine::testkit {

// The test's own connection to the display, to see and handle a window as another client of
// the X server would (xdotool, a window manager).
class XServerView {
public:
    using WindowId = unsigned long;
    struct Geometry {
        int x = 0, y = 0, width = 0, height = 0;
    };

    // The display named, or $DISPLAY's.
    explicit XServerView(const std::string& display = {});
    ~XServerView();
    XServerView(const XServerView&) = delete;
    XServerView& operator=(const XServerView&) = delete;

    bool ok() const { return mDisplay != nullptr; }
    // The mapped top-level window with this title.
    std::optional<WindowId> Find(const std::string& title);
    Geometry Of(WindowId window);
    void Destroy(WindowId window);
    // Before the server ends: the connection goes first.
    void Close();

private:
    void* mDisplay = nullptr;
};

}  // namespace engine::testkit
