#pragma once

#include <string>
#include <utility>

#include "engine/time/Time.h"

namespace vd {

// Polled countdown in real time: the owner calls Tick once per frame.
class Timer {
public:
    explicit Timer(std::string name) : mName(std::move(name)) {}
    Timer(float interval, bool start, std::string name)
        : mValue(interval), mInterval(interval), mStart(start), mName(std::move(name)) {}

    const std::string& Name() const { return mName; }
    bool AutoStart() const { return mAutoStart; }
    void SetAutoStart(bool autoStart) { mAutoStart = autoStart; }
    float Interval() const { return mInterval; }
    void SetInterval(float interval) {
        mInterval = interval;
        mValue = interval;
    }
    float Value() const { return mValue; }
    bool IsRunning() const { return mStart; }
    bool IsPaused() const { return mPaused; }

    // Resumes from the current value after a Pause, else starts from the interval.
    void Start() {
        if (mStart) return;
        if (!mPaused) mValue = mInterval;
        mPaused = false;
        mStart = true;
    }
    void Pause() {
        mPaused = true;
        mStart = false;
    }
    void Stop() { mStart = false; }
    void Reset() { mValue = mInterval; }

    // True in the frame the countdown goes below 0. Counts the frame's real duration; a time
    // scale of 0 holds it.
    bool Tick() {
        if (!mStart || engine::Time::timeScale() <= 0.0f) return false;
        mValue -= engine::Time::unscaledDeltaTime();
        if (mValue >= 0.0f) return false;
        if (mAutoStart)
            mValue = mInterval;
        else
            mStart = false;
        return true;
    }

private:
    float mValue = 0.0f;
    float mInterval = 0.0f;
    bool mAutoStart = false;
    bool mPaused = false;
    bool mStart = false;
    std::string mName;
};

}  // namespace vd
