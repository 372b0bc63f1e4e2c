#pragma once

#include "engine/core/Event.h"

namespace vd {

// The race controller's face to the input mapping, the career goals and the achievement tick.
class IGameManagerInterface {
public:
    virtual ~IGameManagerInterface() = default;

    virtual float RemainingRaceTime() const = 0;  // seconds left on the race clock
    virtual float RaceTime() const = 0;           // seconds raced (scaled time)
    virtual int RaceMode() const = 0;
    virtual int Score() const = 0;                // truncated toward zero
    virtual int OvertakeCombo() const = 0;
    // The score multiplier changed: 1, 2 or 4.
    virtual engine::Event<int>& OnScoreMultiplied() = 0;
    // Steps the camera mode 1, 2, 3, 4, 1 and keeps it in the profile.
    virtual void ChangeCamera() = 0;
};

}  // namespace vd
