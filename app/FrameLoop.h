#pragma once

#include <chrono>

#include "engine/testing/FrameDriver.h"
#include "engine/time/Clock.h"

namespace engine {
class Engine;
class Texture2D;
namespace platform {
class GameWindow;
}
}  // namespace engine

namespace vd::app {

// How the executable steps its frames: in the window on the real clock, or headless on a fixed
// frame time, either as fast as it goes or paced to the wall clock (a headless duel runs in real
// time, since the network's delays and the server's limits are real). Scripts play against it.
class FrameLoop : public engine::testkit::FrameDriver {
public:
    // `window` when the game has one; headless otherwise, on `fakeClock` unless `realtime` (then
    // the engine runs on the real clock and each frame waits for its sixtieth of a second).
    FrameLoop(engine::Engine& engine, engine::platform::GameWindow* window, engine::FakeClock* fakeClock, bool realtime);

    engine::Engine& engine() override { return mEngine; }
    void StepFrame() override;

    // The next window frame is also written here.
    void CaptureNextFrame(engine::Texture2D* into) { mCapture = into; }
    // False once the window was closed.
    bool Going() const { return mGoing; }

private:
    engine::Engine& mEngine;
    engine::platform::GameWindow* mWindow;
    engine::FakeClock* mFakeClock;
    bool mRealtime;
    bool mGoing = true;
    engine::Texture2D* mCapture = nullptr;
    std::chrono::steady_clock::time_point mNext;
};

}  // namespace vd::app
