#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "race/hud/HudServices.h"
#include "services/analytics/FirebaseManager.h"
#include "services/ServicesFixture.h"

namespace {

using namespace vd;

TEST(HudServicesTest, GameOverEventsReachTheAnalyticsManager) {
    engine::testkit::EngineFixture fx(1.0 / 60.0, 1.2f);
    vd::testing::ServicesFixture services;
    auto* hud = engine::GameObject::Create("Services")->AddComponent<HudServices>();
    fx.Step();
    const std::size_t before = FirebaseManager::Instance()->QueuedCount();
    hud->LogEvent("level_lose", {{"mode", "eINFINITE"}});
    // Sent at once, or kept in the offline queue while the service is not reachable.
    const auto sent = services.analytics->SentNamed("level_lose");
    EXPECT_EQ(sent.size() + FirebaseManager::Instance()->QueuedCount(), before + 1);
    if (!sent.empty()) {
        EXPECT_EQ(sent[0].parameters.front().second, "eINFINITE");
    }
    hud->ShowMREC();  // nothing loaded: no crash, nothing shown
    hud->HideMREC();
    EXPECT_TRUE(services.ads->Shown().empty());
}

}  // namespace
