#pragma once

#include <string>
#include <utility>

#include "engine/time/Time.h"

namespace vd {

// Polled count-up on the real time since start-up: the owner calls Tick once per frame.
class RealTimer {
public:
    explicit RealTimer(std::string name) : mName(std::move(name)) {}
    // Created running, it counts from its creation (not from start-up).
    RealTimer(float interval, bool start, std::string name)
        : mHiddenValue(start ? Now() : 0.0f),
          mInterval(interval),
          mStart(start),
          mName(std::move(name)) {}

    const std::string& Name() const { return mName; }
    bool AutoStart() const { return mAutoStart; }
    void SetAutoStart(bool autoStart) { mAutoStart = autoStart; }
    float Interval() const { return mInterval; }
    void SetInterval(float interval) { mInterval = interval; }
    float Value() const { return mValue; }
    bool IsRunning() const { return mStart; }

    void Start() {
        if (mStart) return;
        mValue = 0.0f;
        mHiddenValue = Now();
        mStart = true;
    }
    void Pause() { mStart = false; }
    void Stop() { mStart = false; }
    // The next Tick recomputes the value from the start time.
    void Reset() { mValue = mInterval; }

    // True once the interval has passed since the start.
    bool Tick() {
        if (!mStart) return false;
        const float now = Now();
        mValue = now - mHiddenValue;
        if (mValue < mInterval) return false;
        if (mAutoStart) {
            mValue = 0.0f;
            mHiddenValue = now;
        } else {
            mStart = false;
        }
        return true;
    }

private:
    static float Now() { return engine::Time::realtimeSinceStartupAsFloat(); }

    float mValue = 0.0f;
    float mHiddenValue = 0.0f;  // the real time since start-up when counting began
    float mInterval = 0.0f;
    bool mAutoStart = false;
    bool mStart = false;
    std::string mName;
};

}  // namespace vd
