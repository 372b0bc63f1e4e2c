#pragma once

#include "engine/core/Behaviour.h"

namespace vd {

// The break between races: each time a race scene is left (for the menu or the next race) it
// offers the break panel, which shows only once the interstitial cooldown has passed and an
// interstitial that reaches the screen is loaded.
class RaceBreak : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace vd
