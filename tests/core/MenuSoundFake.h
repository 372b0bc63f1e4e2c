#pragma once

#include <string>
#include <vector>

#include "core/sound/IMenuSoundInterface.h"
#include "engine/core/Behaviour.h"

namespace vd::testing {

// The menu sound player as a log: each call is counted, and the count-ups keep their time.
class FakeMenuSound : public engine::Behaviour, public IMenuSoundInterface {
public:
    int buttons = 0, cashRegisters = 0, setups = 0, achievements = 0;
    std::vector<float> cash, gold, typing;  // the time each count-up sound was played for
    bool tikTak = false;
    float tikTakVolume = 0;

    void PlayButtonSound() override { ++buttons; }
    void PlayCashRegisterSound() override { ++cashRegisters; }
    void PlaySetupSound() override { ++setups; }
    void PlayCashSound(float time) override { cash.push_back(time); }
    void PlayGoldSound(float time) override { gold.push_back(time); }
    void PlayTypingSound(float time) override { typing.push_back(time); }
    void PlayAchievementSound() override { ++achievements; }
    void PlayLoopedTikTakSound(bool play, float volume) override {
        tikTak = play;
        tikTakVolume = volume;
    }
};

}  // namespace vd::testing
