#pragma once

#include "engine/core/Behaviour.h"

namespace vd {

// A trigger zone at a tunnel mouth. In a morning race it switches the lamps of the traffic cars,
// the player's car and the opponent that cross it; in morning and evening races the player's
// car starts the tunnel fades here. At midnight it does nothing.
class LightSwitcher : public engine::Behaviour {
public:
    LightSwitcher() = default;
    LightSwitcher(const LightSwitcher& other) = default;

    bool switchOn = false;        // lamps on, else off
    bool envLightReduce = false;  // entering the tunnel
    bool envLightResume = false;  // leaving the tunnel

    void OnTriggerEnter(engine::BoxCollider* other) override;
};

}  // namespace vd
