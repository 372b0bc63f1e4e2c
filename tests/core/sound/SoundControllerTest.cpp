/*
 * Drives a SoundController frame by frame and reads the results back from its audio sources and
 * from the player's profile. The fixture starts each test on an empty store with both profile
 * levels at 1 and gives the controller a source with a clip of known length for each sound used
 * here. The tests step one frame before they call the controller, because that frame applies the
 * profile's levels. Expected volumes are products of the profile level, the source's own level
 * and, for the looped sound, the volume passed in the call. Stops are checked against the
 * fixture's clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/sound/SoundController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lifetime.h"
#include "engine/testing/EngineFixture.h"
#include "profile/PlayerData.h"
#include "tests/profile/ProfileFixture.h"

namespace vd {
namespace {

using engine::AudioSource;
using engine::GameObject;
using engine::testkit::EngineFixture;

class SoundControllerTest : public ::testing::Test {
protected:
    // Both profile levels are set to 1 before the controller exists, so a volume left alone by a
    // test equals the source's own level. The engine is ready by then, because fx is a member and
    // is constructed before SetUp runs.
    void SetUp() override {
        testing::StartOnEmptyStore();
        profile().SetMusicLevel(1.0f);
        profile().SetSoundLevel(1.0f);

        GameObject* go = GameObject::Create("SoundController");
        sounds = go->AddComponent<SoundController>();
        sounds->MenuBackGroundMusic = Source("Music", 120.0f);
        // The levels 0.5, 0.6 and 0.8 differ per source, so a volume scaled by the wrong one shows
        // up as a wrong number.
        sounds->MenuBackGroundMusicLevel = 0.5f;
        sounds->ButtonSoundEffect = Source("Button", 0.3f);
        sounds->ButtonSoundLevel = 0.6f;
        sounds->CashSound = Source("Cash", 10.0f);
        sounds->CoinSound = Source("Coin", 10.0f);
        sounds->TikTakSound = Source("TikTak", 1.0f);
        sounds->TikTakSoundLevel = 0.8f;
        sounds->CarPassSound = Source("CarPass", 2.0f);
        sounds->CoinCountSound = Source("CoinCount", 0.5f);
    }

    static PlayerData& profile() { return PlayerData::Instance(); }

    // Puts each source on an object of its own, which leaves the controller's object without an
    // AudioSource. The length decides when a sound that does not loop ends by itself, so tests of
    // a timed stop use a clip much longer than the time they ask for.
    AudioSource* Source(const std::string& name, float length) {
        GameObject* go = GameObject::Create(name);
        auto* source = go->AddComponent<AudioSource>();
        // With playOnAwake on, a source could be playing without any call of the controller, and
        // the isPlaying checks would prove nothing.
        source->playOnAwake = false;
        source->SetClip(engine::AudioClip::Create(name, length));
        return source;
    }

    // Frames last 0.02 s. The cash sound test relies on this length in its upper bound.
    EngineFixture fx{0.02};
    SoundController* sounds = nullptr;
};

TEST_F(SoundControllerTest, TheFirstFrameAppliesTheProfilesLevels) {
    // The levels change after the controller was added but before its first frame, so the test
    // fails if they are read at creation alone. Music comes to 0.8 * 0.5 = 0.4 and the button to
    // 0.5 * 0.6 = 0.3.
    profile().SetMusicLevel(0.8f);
    profile().SetSoundLevel(0.5f);
    fx.Step();
    EXPECT_FLOAT_EQ(sounds->MenuBackGroundMusic->volume(), 0.8f * 0.5f);
    EXPECT_TRUE(sounds->MenuBackGroundMusic->isPlaying());
    EXPECT_FLOAT_EQ(sounds->ButtonSoundEffect->volume(), 0.5f * 0.6f);
    EXPECT_TRUE(sounds->SoundEffectEnabled());
}

TEST_F(SoundControllerTest, ThresholdsOfMusicAndEffects) {
    fx.Step();
    // Music needs strictly more than 0.05; effects are on from 0.05.
    struct Case {
        float level;
        bool musicPlays;
        bool effectsOn;
    };
    // The order takes music from playing to off, on, off and on again, so both the stop and the
    // restart are exercised. At 0.05 the two switches disagree: music is off while effects are on.
    for (const Case& c : {Case{0.05f, false, true}, Case{0.051f, true, true},
                          Case{0.04f, false, false}, Case{1.0f, true, true}}) {
        SCOPED_TRACE(c.level);
        sounds->SetMusicLevel(c.level);
        sounds->SetSoundEffectLevel(c.level);
        EXPECT_EQ(sounds->MenuBackGroundMusic->isPlaying(), c.musicPlays);
        EXPECT_EQ(profile().MusicEnabled(), c.musicPlays);
        EXPECT_EQ(sounds->SoundEffectEnabled(), c.effectsOn);
        EXPECT_EQ(profile().SoundEnabled(), c.effectsOn);
        // The profile keeps the level as given even when it switches the sound off: 0.04 is stored
        // as 0.04, not as 0.
        EXPECT_FLOAT_EQ(profile().SoundLevel(), c.level);
        EXPECT_FLOAT_EQ(profile().MusicLevel(), c.level);
        // Below the threshold the volume drops to 0 and is not scaled: 0.04 gives 0, not 0.024,
        // while 0.05 gives 0.03.
        EXPECT_FLOAT_EQ(sounds->ButtonSoundEffect->volume(), c.effectsOn ? c.level * 0.6f : 0.0f);
    }
}

TEST_F(SoundControllerTest, EffectsOffPlayNothing) {
    fx.Step();
    // 0.04 is under the threshold but not zero, so what is tested is that no source starts, not
    // that one plays silently.
    sounds->SetSoundEffectLevel(0.04f);
    sounds->PlayButtonSound();
    sounds->PlayCashSound(1.0f);
    sounds->PlayLoopedTikTakSound(true, 0.5f);
    sounds->PlayCoinCountSound(true);
    // The result tells whether the call started the sound.
    EXPECT_FALSE(sounds->PlayCarPassSound());
    for (auto* source : {sounds->ButtonSoundEffect.get(), sounds->CashSound.get(),
                         sounds->TikTakSound.get(), sounds->CoinCountSound.get(),
                         sounds->CarPassSound.get()})
        EXPECT_FALSE(source->isPlaying()) << source->gameObject()->name();
    // Switching the coin count off works whatever the effect level.
    sounds->SetSoundEffectLevel(1.0f);
    sounds->PlayCoinCountSound(true);
    EXPECT_TRUE(sounds->CoinCountSound->loop);
    // Lowering the level does not stop a coin count that already loops. Whoever started it has to
    // switch it off with PlayCoinCountSound(false).
    sounds->SetSoundEffectLevel(0.0f);
    EXPECT_TRUE(sounds->CoinCountSound->isPlaying());
    sounds->PlayCoinCountSound(false);
    EXPECT_FALSE(sounds->CoinCountSound->isPlaying());
}

TEST_F(SoundControllerTest, AOneShotSoundStopsByItself) {
    fx.Step();
    sounds->PlayButtonSound();
    EXPECT_TRUE(sounds->ButtonSoundEffect->isPlaying());
    // The button clip lasts 0.3 s: at 0.2 s it still plays, at 0.35 s it has run out without a
    // stop call.
    fx.StepSeconds(0.2);
    EXPECT_TRUE(sounds->ButtonSoundEffect->isPlaying());
    fx.StepSeconds(0.15);
    EXPECT_FALSE(sounds->ButtonSoundEffect->isPlaying());
}

TEST_F(SoundControllerTest, CashSoundStopsAfterItsRealTimeAlsoWhilePaused) {
    fx.Step();
    // At this scale 5 s of real time are 0.00005 s of game time, so a stop timed by game time
    // would not come within the loop below. The clip lasts 10 s, so its end cannot be the cause of
    // the stop either.
    engine::Time::SetTimeScale(0.00001f);
    const double start = fx.clock().Now();
    sounds->PlayCashSound(1.5f);
    ASSERT_TRUE(sounds->CashSound->isPlaying());
    while (sounds->CashSound->isPlaying() && fx.clock().Now() - start < 5.0) fx.Step();
    // The stop may not come early and may come at most one 0.02 s frame late. The 1e-9 absorbs
    // rounding in the summed clock. If the sound never stops, the 5 s limit ends the loop and the
    // second check fails.
    EXPECT_GE(fx.clock().Now() - start, 1.5 - 1e-9);
    EXPECT_LT(fx.clock().Now() - start, 1.5 + 0.02 + 1e-9);
}

TEST_F(SoundControllerTest, TimedSoundOfZeroStopsAtOnceAndARestartKeepsItsOwnTime) {
    fx.Step();
    // PlayGoldSound drives the CoinSound source. No frame is stepped before the check, so the stop
    // has to happen inside the call.
    sounds->PlayGoldSound(0.0f);
    EXPECT_FALSE(sounds->CoinSound->isPlaying());

    // A second count started before the first ends plays for its own time.
    sounds->PlayCashSound(0.5f);
    // The first count would end at 0.5 s and the second, started at 0.2 s, ends at 1.2 s. At 0.7 s
    // the sound must still play, which fails if the first count's stop is left pending. At 1.22 s
    // it must be over.
    fx.StepSeconds(0.2);
    sounds->PlayCashSound(1.0f);
    fx.StepSeconds(0.5);
    EXPECT_TRUE(sounds->CashSound->isPlaying());
    fx.StepSeconds(0.52);
    EXPECT_FALSE(sounds->CashSound->isPlaying());
}

TEST_F(SoundControllerTest, LoopedTikTak) {
    fx.Step();
    AudioSource* tikTak = sounds->TikTakSound.get();
    sounds->PlayLoopedTikTakSound(true, 0.5f);
    EXPECT_TRUE(tikTak->isPlaying());
    EXPECT_TRUE(tikTak->loop);
    EXPECT_FLOAT_EQ(tikTak->volume(), 1.0f * 0.8f * 0.5f);
    fx.StepSeconds(2.5);  // loops past the clip's end
    EXPECT_TRUE(tikTak->isPlaying());

    // A volume of 0 stops the loop even though the flag asks for play. It does not overwrite the
    // source's volume either, as the restart below still finds the 0.4 of the first call.
    sounds->PlayLoopedTikTakSound(true, 0.0f);
    EXPECT_FALSE(tikTak->isPlaying());

    sounds->PlayLoopedTikTakSound(true, -1.0f);
    EXPECT_TRUE(tikTak->isPlaying());
    EXPECT_FLOAT_EQ(tikTak->volume(), 0.4f) << "a negative volume leaves it alone";
    sounds->PlayLoopedTikTakSound(false, -1.0f);
    EXPECT_FALSE(tikTak->isPlaying());
}

TEST_F(SoundControllerTest, CarPassDoesNotRestartWhilePlaying) {
    fx.Step();
    EXPECT_TRUE(sounds->PlayCarPassSound());
    fx.StepSeconds(0.5);
    const float position = sounds->CarPassSound->time();
    EXPECT_FALSE(sounds->PlayCarPassSound());
    // A restart would put the position back to the clip's start. The last check, that it is past
    // 0.4, makes sure the clip had really advanced, so the comparison is not one of zero with
    // zero.
    EXPECT_FLOAT_EQ(sounds->CarPassSound->time(), position);
    EXPECT_GT(position, 0.4f);
}

TEST_F(SoundControllerTest, ScreensReachItThroughItsInterface) {
    fx.Step();
    engine::Ref<IMenuSoundInterface> sound = sounds->transform()->GetComponent<IMenuSoundInterface>();
    ASSERT_TRUE(sound);
    // The cast is needed for a fair comparison, since the interface part of an object may lie at
    // another address than the object itself.
    EXPECT_EQ(sound.get(), static_cast<IMenuSoundInterface*>(sounds));
    sound->PlayButtonSound();
    EXPECT_TRUE(sounds->ButtonSoundEffect->isPlaying());
    EXPECT_FALSE(engine::Ref<IMenuSoundInterface>(
        sounds->ButtonSoundEffect->GetComponent<IMenuSoundInterface>()));
    // The reference has to turn empty right after Destroy, with no frame stepped in between, so a
    // screen that holds one must test it before each use.
    engine::Destroy(sounds->gameObject());
    EXPECT_FALSE(sound) << "held weakly";
    EXPECT_EQ(sound.get(), nullptr);
}

TEST_F(SoundControllerTest, MissingSourcesStaySilent) {
    // This controller gets no sources at all, so each call has to cope with an unset one. The
    // effects switch still follows the level, but the music switch stays off because it changes
    // only together with a music source.
    auto* bare = GameObject::Create("Bare")->AddComponent<SoundController>();
    fx.Step();
    bare->SetMusicLevel(1.0f);
    bare->SetSoundEffectLevel(1.0f);
    bare->PlayButtonSound();
    bare->PlayCashSound(1.0f);
    bare->PlayLoopedTikTakSound(true, 1.0f);
    bare->PlayCoinCountSound(true);
    EXPECT_FALSE(bare->PlayCarPassSound2());
    EXPECT_TRUE(bare->SoundEffectEnabled());
    EXPECT_FALSE(bare->MenuMusicEnabled()) << "without music nothing changes the music state";
}

}  // namespace
}  // namespace vd
