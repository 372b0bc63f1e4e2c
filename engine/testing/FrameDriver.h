#pragma once

namespace engine {
class Engine;
}

namespace engine::testkit {

// What steps the frames a script plays against: a test's fixture on its fake clock, or the
// executable's own loop (headless or in the window) when it plays a script file.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    virtual Engine& engine() = 0;
    // One frame, on this driver's clock.
    virtual void StepFrame() = 0;
};

}  // namespace engine::testkit
