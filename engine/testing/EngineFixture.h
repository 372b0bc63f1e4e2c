#pragma once

#include <functional>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/input/Input.h"
#include "engine/platform/network/FixedReachability.h"
#include "engine/platform/network/Network.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/FrameDriver.h"
#include "engine/time/Time.h"

namespace engine::testkit {

// A fresh engine on a fake clock. Step() advances the clock by the fixed frame time and runs one
// frame; scenes are built in code by the test.
class EngineFixture : public FrameDriver {
public:
    explicit EngineFixture(double frameTime = 0.02, float timeScale = 1.0f)
        : mClock(new FakeClock()), mEngine(std::unique_ptr<Clock>(mClock)), mFrameTime(frameTime) {
        Time::SetTimeScale(timeScale);
        // Online, whatever the machine's network, unless the test installed its own.
        if (!Network::IsInstalled()) {
            Network::SetReachability(std::make_shared<FixedReachability>());
            mOwnsNetwork = true;
        }
    }
    ~EngineFixture() override {
        if (mOwnsNetwork) Network::SetReachability(nullptr);
        BuildList::ResetBuilders();
        SceneManager::SetLayer(nullptr);
        SceneManager::ClearStartupHooks();
    }

    Engine& engine() override { return mEngine; }
    void StepFrame() override { Step(); }
    FakeClock& clock() { return *mClock; }
    double frameTime() const { return mFrameTime; }
    void SetFrameTime(double dt) { mFrameTime = dt; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            mClock->Advance(mFrameTime);
            mEngine.Step();
        }
    }
    // Steps until the predicate holds (checked after each frame) or the frame budget runs out.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 10000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // Steps whole frames until at least the given real time has passed.
    void StepSeconds(double seconds) {
        const double end = mClock->Now() + seconds - 1e-9;
        while (mClock->Now() < end) Step();
    }

    // Loads a scene built by the given function now, as the engine would load a build-list scene.
    void LoadScene(int buildIndex, BuildList::Builder builder) {
        BuildList::SetBuilder(buildIndex, std::move(builder));
        SceneManager::LoadScene(buildIndex);
    }

    void PressKey(KeyCode key) { mEngine.input().SetKey(key, true); }
    void ReleaseKey(KeyCode key) { mEngine.input().SetKey(key, false); }
    // Press in one frame, release in the next.
    void TapKey(KeyCode key) {
        PressKey(key);
        Step();
        ReleaseKey(key);
    }

private:
    FakeClock* mClock;
    bool mOwnsNetwork = false;
    Engine mEngine;
    double mFrameTime;
};

}  // namespace engine::testkit
