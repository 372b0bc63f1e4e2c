#pragma once

#include "engine/core/Behaviour.h"

namespace vd {

// A trigger zone at a tunnel mouth. In a morning race it switches the lamps of the traffic cars,
// the player's car and the opponent that cross it; in morning and evening races the player's
// car starts the tunnel fades here. At midnight it does nothing. The road tells it the race's
// time of day as it lays the piece.
class LightSwitcher : public engine::Behaviour {
public:
    LightSwitcher() = default;
    LightSwitcher(const LightSwitcher& other) = default;

    bool switchOn = false;        // lamps on, else off
    bool envLightReduce = false;  // entering the tunnel
    bool envLightResume = false;  // leaving the tunnel

    // 1 morning, 2 evening, 3 midnight.
    void SetTimeOfDay(int timeOfDay) { mTimeOfDay = timeOfDay; }
    int TimeOfDay() const { return mTimeOfDay; }

    void OnTriggerEnter(engine::BoxCollider* other) override;

private:
    int mTimeOfDay = 1;
};

}  // namespace vd
