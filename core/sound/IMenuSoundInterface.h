#pragma once

#include "engine/core/Object.h"

namespace vd {

// The menu sounds a screen may ask for. Screens hold this (as a Ref, empty once the sound player
// is gone), never the sound player's class.
class IMenuSoundInterface {
public:
    virtual ~IMenuSoundInterface() = default;
    virtual void PlayButtonSound() = 0;
    virtual void PlayCashRegisterSound() = 0;
    virtual void PlaySetupSound() = 0;
    // The timed sounds play for the given real seconds, pauses included.
    virtual void PlayCashSound(float time) = 0;
    virtual void PlayGoldSound(float time) = 0;
    virtual void PlayTypingSound(float time) = 0;
    virtual void PlayAchievementSound() = 0;
    // A volume of 0 stops it; a negative volume leaves the volume alone.
    virtual void PlayLoopedTikTakSound(bool play, float aVolume) = 0;
};

}  // namespace vd
