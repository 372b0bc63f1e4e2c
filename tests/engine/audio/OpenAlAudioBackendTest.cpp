/*
 * Checks that the OpenAL backend times its voices by the clock given to Advance, and that it gives
 * a source back once its voice ends or is stopped.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/openal/OpenAlAudioBackend.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// OpenAL's own silent output stands in for a sound card, so this runs on any machine.
std::unique_ptr<openal::OpenAlAudioBackend> OpenSilent() {
    // Has to come before Open, since OpenAL Soft picks its driver from the environment when it
    // starts up. The 1 replaces a value that is already set.
    setenv("ALSOFT_DRIVERS", "null", 1);
    return openal::OpenAlAudioBackend::Open();
}

TEST(OpenAlAudioBackend, VoicesKeepTheHeadlessClockAndReleaseTheirSources) {
    auto backend = OpenSilent();
    ASSERT_TRUE(backend) << "OpenAL's null output is part of libopenal1";
    // Advance takes an absolute time, not a step, so both voices below count from 10.0.
    backend->Advance(10.0);
    auto clip = AudioClip::Create("Horn", 0.5f);
    VoiceParams params;
    params.spatialBlend = 1.0f;
    params.position = {3, 0, 4};
    const VoiceId once = backend->Start(clip, params, 0.0, 0.0);
    params.loop = true;
    const VoiceId looped = backend->Start(clip, params, 0.0, 0.25);
    EXPECT_EQ(backend->liveSources(), 2);

    backend->Advance(10.3);
    EXPECT_TRUE(backend->IsPlaying(once));
    EXPECT_NEAR(backend->Position(once), 0.3, 1e-9);
    EXPECT_NEAR(backend->Position(looped), 0.05, 1e-9);  // waited out its delay first

    // The 0.5 s clip ended at 10.5, and Advance released its source without a call to Stop.
    backend->Advance(10.9);
    EXPECT_FALSE(backend->IsPlaying(once));
    EXPECT_TRUE(backend->IsPlaying(looped));
    EXPECT_EQ(backend->liveSources(), 1);
    backend->Stop(looped);
    EXPECT_EQ(backend->liveSources(), 0);
}

}  // namespace
