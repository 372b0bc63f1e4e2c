#pragma once

#include <chrono>

namespace engine {

// The source of real time. The windowed game uses the steady clock; tests and the headless
// run use a fake one that only moves when told to.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;  // seconds
};

class RealClock final : public Clock {
public:
    double Now() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

class FakeClock final : public Clock {
public:
    explicit FakeClock(double start = 0.0) : mNow(start) {}
    double Now() const override { return mNow; }
    void Advance(double seconds) { mNow += seconds; }
    void Set(double now) { mNow = now; }

private:
    double mNow;
};

}  // namespace engine
