/*
 * Checks that scores reported through NetworkUtils::Rtm reach the engine's game service, using a
 * fresh DesktopGameService per test that records what was posted. Initialize creates the instance
 * once, and a second call keeps it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/GameService.h"
#include "multiplayer/gameservice/NetworkUtils.h"

namespace vd {
namespace {

class RtmInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameService::SetService(service);
        // Reset here and in TearDown while the service is still installed, so that no Rtm instance
        // is left over for the next test.
        NetworkUtils::ResetForTesting();
    }
    void TearDown() override {
        NetworkUtils::ResetForTesting();
        engine::GameService::SetService(nullptr);
    }
    std::shared_ptr<engine::DesktopGameService> service = std::make_shared<engine::DesktopGameService>();
};

TEST_F(RtmInterfaceTest, ScoresGoOutUnderTheLeaderboardIdsOfTheAccount) {
    EXPECT_EQ(NetworkUtils::Rtm(), nullptr);
    NetworkUtils::Initialize();
    auto* rtm = NetworkUtils::Rtm();
    ASSERT_NE(rtm, nullptr);
    NetworkUtils::Initialize();
    EXPECT_EQ(NetworkUtils::Rtm(), rtm);
    rtm->ReportScore("DRIVER", 1234);
    // Too large for 32 bits, so a narrowing on the way would change the posted score.
    rtm->ReportScore("INFINITE_TWO", 5'000'000'000LL);
    rtm->ReportScore("NOT_A_BOARD", 1);
    ASSERT_EQ(service->Posted().size(), 2u);
    EXPECT_EQ(service->Posted()[0].leaderboardId, "DRIVER");
    EXPECT_EQ(service->Posted()[0].score, 1234);
    EXPECT_EQ(service->Posted()[1].score, 5'000'000'000LL);
}

TEST_F(RtmInterfaceTest, AnAccountWithoutLeaderboardsPostsNothing) {
    service->SetHasLeaderboards(false);
    NetworkUtils::Initialize();
    NetworkUtils::Rtm()->ReportScore("DRIVER", 10);
    EXPECT_TRUE(service->Posted().empty());
}

}  // namespace
}  // namespace vd
