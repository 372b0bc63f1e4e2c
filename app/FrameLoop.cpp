#include "app/FrameLoop.h"

#include <algorithm>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/platform/window/GameWindow.h"

namespace vd::app {

FrameLoop::FrameLoop(engine::Engine& engine, engine::platform::GameWindow* window, engine::FakeClock* fakeClock,
                     bool realtime)
    : mEngine(engine), mWindow(window), mFakeClock(fakeClock), mRealtime(realtime),
      mNext(std::chrono::steady_clock::now()) {}

void FrameLoop::StepFrame() {
    if (mWindow) {
        // A window on a fixed frame time (the gallery) moves its clock a frame each frame.
        if (mFakeClock) mFakeClock->Advance(1.0 / engine::Application::targetFrameRate());
        mGoing = mWindow->RunFrame(mCapture) && mGoing;
        mCapture = nullptr;
        return;
    }
    const double frameTime = 1.0 / engine::Application::targetFrameRate();
    if (mFakeClock) mFakeClock->Advance(frameTime);
    mEngine.Step();
    if (!mRealtime) return;
    // A frame that ran late is not made up for: the next one waits its whole sixtieth.
    const auto tick = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(frameTime));
    mNext = std::max(mNext + tick, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(mNext);
}

}  // namespace vd::app
