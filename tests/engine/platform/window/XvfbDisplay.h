#pragma once

#include <string>

namespace engine::testkit {

// A private virtual X display for tests that open the real window. Xvfb picks a free display
// number itself, so parallel test processes never share one; OpenGL comes from Mesa's software
// rasteriser.
class XvfbDisplay {
public:
    // Starts Xvfb and (unless told not to) points $DISPLAY at it; error() says why when it could not.
    explicit XvfbDisplay(bool makeDefault = true);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool ok() const { return mPid > 0 && !mName.empty(); }
    const std::string& error() const { return mError; }
    const std::string& name() const { return mName; }
    // Ends the server (as a session's end would) and waits until it has gone.
    void Stop();

private:
    int mPid = -1;
    std::string mName;
    std::string mError;
};

}  // namespace engine::testkit
