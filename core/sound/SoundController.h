#pragma once

#include <array>

#include "core/timers/DelayedInvoke.h"
#include "core/sound/IMenuSoundInterface.h"
#include "core/singletons/ZorvSingleManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace vd {

// The menu music and the interface's short sounds, with one music level and one effect level
// kept in the player profile. Each source carries its own share of the full volume beside it.
class SoundController : public ZorvSingleManager<SoundController>, public IMenuSoundInterface {
public:
    using Source = engine::Ref<engine::AudioSource>;

    Source MenuBackGroundMusic;
    float MenuBackGroundMusicLevel = 1.0f;
    Source ButtonSoundEffect;
    float ButtonSoundLevel = 1.0f;
    Source CashRegisterSound;
    float CashRegisterSoundLevel = 1.0f;
    Source VehicleSetupSound;
    float VehicleSetupSoundLevel = 1.0f;
    Source CashSound;
    float CashSoundLevel = 1.0f;
    Source CoinSound;
    float CoinSoundLevel = 1.0f;
    Source TypingSound;
    float TypingSoundLevel = 1.0f;
    Source AchievementSound;
    float AchievementSoundLevel = 1.0f;
    Source GameOverTranstitionSound;
    float GameOverTranstitionSoundLevel = 1.0f;
    Source CoinCountSound;
    float CoinCountSoundLevel = 1.0f;
    Source CheckPointSound;
    float CheckPointSoundLevel = 1.0f;
    Source TikTakSound;
    float TikTakSoundLevel = 1.0f;
    Source EngineSound;
    float EngineSoundLevel = 1.0f;
    Source CarPassSound;
    float CarPassSoundLevel = 1.0f;
    Source CarPassSound2;
    float CarPassSound2Level = 1.0f;
    Source CountDownSound;
    float CountDownSoundLevel = 1.0f;
    Source CountDownLastSound;
    float CountDownLastSoundLevel = 1.0f;
    Source ImpactSound;
    float ImpactSoundLevel = 1.0f;

    void Start() override;

    // The settings panel's handlers; both store the level in the profile.
    void SetMusicLevel(float val);
    void SetSoundEffectLevel(float val);
    void SetMusicEnabledState(bool enabled);

    void PlayButtonSound() override;
    void PlayCashRegisterSound() override;
    void PlaySetupSound() override;
    void PlayCashSound(float time) override;
    void PlayGoldSound(float time) override;
    void PlayTypingSound(float time) override;
    void PlayAchievementSound() override;
    void PlayLoopedTikTakSound(bool play, float aVolume) override;

    void PlayGameOverTranstitionSound();
    void PlayEngineSound();
    void PlayCheckPointSound();
    void PlayCountDownSound();
    void PlayCountDownLastSound();
    void PlayImpactSound();
    // False when effects are off or the sound still plays (it is not restarted).
    bool PlayCarPassSound();
    bool PlayCarPassSound2();
    // Off stops it whatever the effect level; on loops it while effects are on.
    void PlayCoinCountSound(bool play);

    float MusicLevel() const { return mMusicLevel; }
    float SoundEffectLevel() const { return mSoundEffectLevel; }
    bool MenuMusicEnabled() const { return mMenuMusicEnabled; }
    bool SoundEffectEnabled() const { return mSoundEffectEnabled; }

private:
    enum TimedSound { eCash, eGold, eTyping, eTimedCount };

    void PlayEffect(const Source& source);
    bool PlayIfIdle(const Source& source);
    void PlayTimed(TimedSound which, const Source& source, float time);

    float mMusicLevel = 0.0f;
    float mSoundEffectLevel = 0.0f;
    bool mMenuMusicEnabled = false;
    bool mSoundEffectEnabled = false;
    // One pending stop per timed sound: a restart replaces the stop of the earlier play.
    std::array<DelayedInvoke, eTimedCount> mTimedStops;
};

}  // namespace vd
