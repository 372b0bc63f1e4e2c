#include <gtest/gtest.h>

#include <string>

#include "content/race/HeadlessRaceContent.h"
#include "engine/testing/CountingNew.h"
#include "engine/testing/EngineFixture.h"
#include "profile/Config.h"
#include "race/controller/GameScenario.h"
#include "race/scenes/HeadlessRaceScene.h"
#include "tests/profile/ProfileFixture.h"

namespace vd {
namespace {

// A full road at density 15 with the race's presentation, driven for a minute so every list the
// race keeps has grown: the next minute, with its spawns, parked cars, recycled pieces, lamps and
// indicators, asks the heap for nothing (a list reaching a new high-water mark now and then is
// all that may remain).
TEST(HeadlessRaceFrame, AllocatesNothingOnceTheRoadIsFull) {
    if (!engine::testkit::CountingNews()) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    engine::testkit::EngineFixture fx{1.0 / Config::Game::TargetFrameRate, Config::Game::TimeScale};
    testing::StartOnEmptyStore();
    GameScenario::ResetForTesting();
    HeadlessRaceScene race;
    HeadlessRaceScene::Options options;
    options.density = 15.0f;
    options.playerSpeedKmh = 110.0f;
    options.seed = 5;
    std::string error;
    ASSERT_TRUE(race.Start(fx, HeadlessRaceContent::Game(), options, error)) << error;
    constexpr int kMinute = 3600;
    auto drive = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            race.BeforeStep();
            fx.Step();
        }
    };
    drive(kMinute);
    const long news = engine::testkit::CountNews([&] { drive(kMinute); });
    EXPECT_LE(news, 6) << "the race frame allocates: " << news << " times in " << kMinute << " frames";
}

}  // namespace
}  // namespace vd
