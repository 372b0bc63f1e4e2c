#include "core/sound/SoundController.h"

#include "core/sound/SoundLevelStore.h"

namespace vd {
namespace {

// Music needs a level strictly above this; effects are on from it.
constexpr float kLevelThreshold = 0.05f;

}  // namespace

void SoundController::Start() {
    const SoundLevelStore* store = SoundLevelStore::Current();
    SetMusicLevel(store ? store->MusicLevel() : 1.0f);
    SetSoundEffectLevel(store ? store->SoundLevel() : 1.0f);
}

void SoundController::SetMusicLevel(float val) {
    if (SoundLevelStore* store = SoundLevelStore::Current()) store->SetMusicLevel(val);
    mMusicLevel = val;
    engine::AudioSource* music = MenuBackGroundMusic.get();
    if (!music) return;
    music->SetVolume(val * MenuBackGroundMusicLevel);
    SetMusicEnabledState(val > kLevelThreshold);
}

void SoundController::SetMusicEnabledState(bool enabled) {
    if (engine::AudioSource* music = MenuBackGroundMusic.get()) {
        if (enabled && !music->isPlaying())
            music->Play();
        else if (!enabled && music->isPlaying())
            music->Stop();
    }
    if (SoundLevelStore* store = SoundLevelStore::Current()) store->SetMusicEnabled(enabled);
    mMenuMusicEnabled = enabled;
}

void SoundController::SetSoundEffectLevel(float val) {
    mSoundEffectLevel = val;
    mSoundEffectEnabled = val >= kLevelThreshold;
    if (SoundLevelStore* store = SoundLevelStore::Current()) {
        store->SetSoundLevel(val);
        store->SetSoundEnabled(mSoundEffectEnabled);
    }
    if (!mSoundEffectEnabled) mSoundEffectLevel = 0.0f;

    const std::pair<const Source*, float> effects[] = {
        {&ButtonSoundEffect, ButtonSoundLevel},
        {&CashRegisterSound, CashRegisterSoundLevel},
        {&VehicleSetupSound, VehicleSetupSoundLevel},
        {&CashSound, CashSoundLevel},
        {&CoinSound, CoinSoundLevel},
        {&TypingSound, TypingSoundLevel},
        {&AchievementSound, AchievementSoundLevel},
        {&GameOverTranstitionSound, GameOverTranstitionSoundLevel},
        {&CoinCountSound, CoinCountSoundLevel},
        {&CheckPointSound, CheckPointSoundLevel},
        {&TikTakSound, TikTakSoundLevel},
        {&EngineSound, EngineSoundLevel},
        {&CarPassSound, CarPassSoundLevel},
        {&CarPassSound2, CarPassSound2Level},
        {&CountDownSound, CountDownSoundLevel},
        {&CountDownLastSound, CountDownLastSoundLevel},
        {&ImpactSound, ImpactSoundLevel},
    };
    for (const auto& [source, level] : effects)
        if (engine::AudioSource* s = source->get()) s->SetVolume(mSoundEffectLevel * level);
}

// A source missing from the scene is a set-up fault; it stays silent rather than failing.
void SoundController::PlayEffect(const Source& source) {
    if (!mSoundEffectEnabled) return;
    if (engine::AudioSource* s = source.get()) s->Play();
}

bool SoundController::PlayIfIdle(const Source& source) {
    engine::AudioSource* s = source.get();
    if (!mSoundEffectEnabled || !s || s->isPlaying()) return false;
    s->Play();
    return true;
}

void SoundController::PlayTimed(TimedSound which, const Source& source, float time) {
    if (!mSoundEffectEnabled) return;
    engine::AudioSource* s = source.get();
    if (!s) return;
    s->Play();
    DelayedInvoke& stop = mTimedStops[which];
    stop.Cancel();
    stop.InvokeLater(this, time, [source] {
        if (engine::AudioSource* playing = source.get()) playing->Stop();
    });
}

void SoundController::PlayButtonSound() {
    PlayEffect(ButtonSoundEffect);
}
void SoundController::PlayCashRegisterSound() {
    PlayEffect(CashRegisterSound);
}
void SoundController::PlaySetupSound() {
    PlayEffect(VehicleSetupSound);
}
void SoundController::PlayAchievementSound() {
    PlayEffect(AchievementSound);
}
void SoundController::PlayGameOverTranstitionSound() {
    PlayEffect(GameOverTranstitionSound);
}
void SoundController::PlayEngineSound() {
    PlayEffect(EngineSound);
}
void SoundController::PlayCheckPointSound() {
    PlayEffect(CheckPointSound);
}
void SoundController::PlayCountDownSound() {
    PlayEffect(CountDownSound);
}
void SoundController::PlayCountDownLastSound() {
    PlayEffect(CountDownLastSound);
}
void SoundController::PlayImpactSound() {
    PlayEffect(ImpactSound);
}

void SoundController::PlayCashSound(float time) {
    PlayTimed(eCash, CashSound, time);
}
void SoundController::PlayGoldSound(float time) {
    PlayTimed(eGold, CoinSound, time);
}
void SoundController::PlayTypingSound(float time) {
    PlayTimed(eTyping, TypingSound, time);
}

void SoundController::PlayLoopedTikTakSound(bool play, float aVolume) {
    engine::AudioSource* tikTak = TikTakSound.get();
    if (!tikTak) return;
    if (play) {
        if (!mSoundEffectEnabled) return;
        if (!tikTak->isPlaying()) {
            tikTak->loop = true;
            tikTak->Play();
        }
    } else if (tikTak->isPlaying()) {
        tikTak->Stop();
    }
    if (aVolume >= 0.0f && tikTak->isPlaying()) {
        if (aVolume != 0.0f)
            tikTak->SetVolume(mSoundEffectLevel * TikTakSoundLevel * aVolume);
        else
            tikTak->Stop();
    }
}

bool SoundController::PlayCarPassSound() {
    return PlayIfIdle(CarPassSound);
}
bool SoundController::PlayCarPassSound2() {
    return PlayIfIdle(CarPassSound2);
}

void SoundController::PlayCoinCountSound(bool play) {
    engine::AudioSource* coins = CoinCountSound.get();
    if (!coins) return;
    if (!play) {
        coins->Stop();
    } else if (mSoundEffectEnabled) {
        coins->loop = true;
        coins->Play();
    }
}

}  // namespace vd
