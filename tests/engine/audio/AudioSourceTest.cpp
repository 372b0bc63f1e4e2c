/*
 * Plays clips through the whole engine and checks what sounds, when it ends and where its playback
 * position stands. Each test sets up an EngineFixture before anything else, makes its sources
 * through MakeSource, starts them and then steps the engine by hand, so the timing can be worked
 * out exactly. Several tests run at a near-zero time scale to show that playback follows real
 * seconds and not scaled ones. Where the source's own state is not enough, the voice list of the
 * null backend shows what is sounding.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;
using engine::testkit::EngineFixture;

namespace {

// The pause time scale the game uses: scaled time barely moves, real time runs on.
constexpr float kPausedScale = 0.00001f;

// Needs a live EngineFixture. AddComponent brings the source on before it has a clip, so nothing
// starts here and each test starts playback itself.
AudioSource* MakeSource(float length, bool loop = false) {
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Create("beep", length));
    source->loop = loop;
    return source;
}

struct EndCase {
    float pitch;
    double endsAfter;  // real seconds; < 0: never
};

class AudioEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(AudioEndTest, NonLoopingSourceStopsOnRealTimeWhilePaused) {
    const EndCase c = GetParam();
    EngineFixture fx(0.02, kPausedScale);
    AudioSource* source = MakeSource(1.0f);
    source->SetPitch(c.pitch);
    source->Play();
    ASSERT_TRUE(source->isPlaying());

    // Pitch 0 has no end to aim for, so that case is simply watched for about 5 s.
    const double end = c.endsAfter < 0 ? 5.0 : c.endsAfter;
    fx.StepSeconds(end - 0.04);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(Time::time(), 0.001f);  // scaled time has hardly moved
    fx.StepSeconds(0.06);
    EXPECT_EQ(source->isPlaying(), c.endsAfter < 0);
    // Pitch 0 never moves; an ended clip reads back at its start.
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Pitches, AudioEndTest,
                         ::testing::Values(EndCase{1.0f, 1.0}, EndCase{2.0f, 0.5},
                                           EndCase{-2.0f, 0.5}, EndCase{0.5f, 2.0},
                                           EndCase{0.0f, -1.0}));

TEST(AudioSource, OneShotEndsOnItsOwnAndLeavesTheMainClipAlone) {
    EngineFixture fx(0.02, kPausedScale);
    // Ten looping seconds keep the main voice alive throughout, so a drop in the voice count can
    // only come from the one-shot.
    AudioSource* source = MakeSource(10.0f, true);
    source->Play();
    source->PlayOneShot(AudioClip::Create("click", 0.3f), 0.5f);
    auto* backend = fx.engine().audio().nullBackend();
    ASSERT_NE(backend, nullptr);
    ASSERT_EQ(backend->Voices().size(), 2u);
    // The main clip started first and is voice 0; voice 1 is the one-shot, and its gain carries
    // the 0.5 given to PlayOneShot.
    EXPECT_FLOAT_EQ(backend->Voices()[1].params.gain, 0.5f);

    // Past the 0.3 s click but well inside the main clip, which time() goes on following.
    fx.StepSeconds(0.4);
    ASSERT_EQ(backend->Voices().size(), 1u);
    EXPECT_EQ(backend->Voices()[0].clipName, "beep");
    EXPECT_NEAR(source->time(), 0.4f, 1e-4f);

    // A one-shot alone keeps the source playing until it ends; Stop ends everything.
    source->Stop();
    source->PlayOneShot(AudioClip::Create("click", 0.3f));
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(backend->Voices().empty());
}

TEST(AudioSource, LoopingSourceWrapsAndKeepsPlaying) {
    EngineFixture fx(0.02, kPausedScale);
    AudioSource* source = MakeSource(1.0f, true);
    source->Play();
    // On a 1 s clip, 2.5 s is two wraps plus 0.5.
    fx.StepSeconds(2.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);

    // Turning the loop off mid-play lets it end at the end of the clip.
    source->loop = false;
    // From 0.5 this reaches 0.94; the next step reaches 1.04, just past the end.
    fx.StepSeconds(0.44);
    EXPECT_TRUE(source->isPlaying());
    fx.StepSeconds(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, PlayDelayedWaitsRealSecondsThenPlaysTheWholeClip) {
    EngineFixture fx(0.02, kPausedScale);
    AudioSource* source = MakeSource(1.0f);
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->isPlaying());
    // The wait already counts as playing, but the position stays at 0. The checks fall 0.48, 0.80,
    // 1.46 and 1.52 s after the call, which puts the clip at 0, 0.3, 0.96 and past its end.
    fx.StepSeconds(0.48);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    fx.StepSeconds(0.32);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
    fx.StepSeconds(0.66);
    EXPECT_TRUE(source->isPlaying());
    fx.StepSeconds(0.06);
    EXPECT_FALSE(source->isPlaying());

    // A negative delay starts at once; Play restarts a running clip from the top.
    source->PlayDelayed(-3.0f);
    fx.StepSeconds(0.2);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST(AudioSource, PauseHoldsThePositionAndUnPauseGoesOn) {
    EngineFixture fx;
    AudioSource* source = MakeSource(1.0f);
    source->Play();
    fx.StepSeconds(0.3);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Twice the clip's length, so a position that kept running could not still read 0.3.
    fx.StepSeconds(2.0);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // Going on from 0.3, another 0.8 s gives 1.1 and passes the end.
    fx.StepSeconds(0.8);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, ListenerPauseHoldsSourcesExceptThoseThatIgnoreIt) {
    EngineFixture fx;
    AudioSource* held = MakeSource(1.0f);
    AudioSource* menu = MakeSource(1.0f);
    menu->ignoreListenerPause = true;
    held->Play();
    menu->Play();
    AudioListener::SetPause(true);
    fx.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(held->time(), 0.0f);
    EXPECT_NEAR(menu->time(), 0.5f, 1e-4f);
    AudioListener::SetPause(false);
    // One second has passed in all, but held has played only the half after the pause was lifted.
    fx.StepSeconds(0.5);
    EXPECT_NEAR(held->time(), 0.5f, 1e-4f);

    // The listener's volume is limited to 1, like that of a source.
    AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

TEST(AudioSource, DisabledOrDestroyedSourcesAreSilent) {
    EngineFixture fx;
    LogCapture log;
    AudioSource* source = MakeSource(5.0f);
    auto* backend = fx.engine().audio().nullBackend();
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Starts nothing on a disabled source and leaves a log line instead; the LogCapture has to
    // exist before this call to see it.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains("disabled audio source"));

    // playOnAwake starts the clip whenever the source comes on.
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    // The voices are checked before the next step, because destroying the object must silence it
    // at once and not at the end of the frame.
    Destroy(source->gameObject());
    EXPECT_TRUE(backend->Voices().empty());
    fx.Step();
}

TEST(AudioSource, SettingsAreClampedAndReachTheBackend) {
    EngineFixture fx;
    AudioSource* source = MakeSource(5.0f);
    source->SetVolume(1.5f);
    source->SetPitch(7.0f);
    // NaN is ignored rather than clamped, so the pitch keeps the 3 that 7 was limited to.
    source->SetPitch(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FLOAT_EQ(source->pitch(), 3.0f);
    source->Play();
    source->SetVolume(0.25f);
    // A plain field with no setter to pass it on, so frames have to run before the voice shows the
    // new value.
    source->spatialBlend = 1.0f;
    fx.Step(2);
    const auto voices = fx.engine().audio().nullBackend()->Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_FLOAT_EQ(voices[0].params.gain, 0.25f);
    EXPECT_FLOAT_EQ(voices[0].params.spatialBlend, 1.0f);

    // A seek before Play sets where it starts.
    source->Stop();
    source->SetTime(4.0f);
    source->Play();
    // The pitch is still 3, so the last second of the clip takes about 0.33 real seconds. Had Play
    // started from 0, the 5 s clip would need about 1.67 s and would still be playing here.
    fx.StepSeconds(1.04);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
