#pragma once

namespace vd {

// The race clock that counts down (scaled time), as the career goals set and extend it.
class IRaceClock {
public:
    virtual ~IRaceClock() = default;
    virtual float RaceClockValue() const = 0;
    virtual void SetRaceClockValue(float seconds) = 0;
    // Sets interval and value alike.
    virtual void SetRaceClockInterval(float seconds) = 0;
};

}  // namespace vd
