#pragma once

#include <limits>

#include "engine/time/Time.h"

namespace vd {

// Polled pulse train in game time: a high phase, then a low phase, for a number of pulses (one
// when the count is 0 or below). The owner calls Output once per frame.
class Pulser {
public:
    Pulser() = default;
    Pulser(float lowInterval, float highInterval, int count)
        : mHighInterval(highInterval), mLowInterval(lowInterval), mTotalPulseCount(count) {}

    float HighInterval() const { return mHighInterval; }
    void SetHighInterval(float interval) { mHighInterval = interval; }
    float LowInterval() const { return mLowInterval; }
    void SetLowInterval(float interval) { mLowInterval = interval; }
    int TotalPulseCount() const { return mTotalPulseCount; }
    void SetTotalPulseCount(int count) { mTotalPulseCount = count; }
    float Value() const { return mValue; }
    int CurrentPulseCount() const { return mTotalPulseCount - mPulseCount; }
    bool IsRunning() const { return mStart; }

    void Start() {
        mStart = true;
        mPulseCount = mTotalPulseCount;
        mValue = mLowInterval + mHighInterval;
    }
    void Stop() {
        mStart = false;
        mPulseCount = mTotalPulseCount;
        mValue = mLowInterval + mHighInterval;
    }
    void Pause() { mStart = false; }
    void Reset() { mValue = mLowInterval + mHighInterval; }

    bool Output() {
        if (!mStart) return false;
        mValue -= engine::Time::deltaTime();
        if (mValue > mLowInterval) return true;
        if (mValue > 0.0f) return false;
        // The pulse is over.
        if (mPulseCount <= 1)
            mStart = false;
        else
            mValue = mLowInterval + mHighInterval;
        if (mPulseCount > std::numeric_limits<int>::min()) --mPulseCount;
        return false;
    }

private:
    float mValue = 0.0f;
    float mHighInterval = 0.0f;
    float mLowInterval = 0.0f;
    int mTotalPulseCount = -1;
    int mPulseCount = 0;
    bool mStart = false;
};

}  // namespace vd
