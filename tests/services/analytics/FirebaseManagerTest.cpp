#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "services/analytics/FirebaseManager.h"
#include "tests/services/ServicesFixture.h"

namespace vd {
namespace {

class FirebaseManagerTest : public ::testing::Test {
protected:
    FirebaseManager& Start() {
        engine.LoadScene(1, [](engine::Scene) { engine::GameObject::Create("Scene"); });
        return *FirebaseManager::Instance();
    }
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const auto& e : services.analytics->Sent()) names.push_back(e.name);
        return names;
    }

    testing::ServicesFixture services;
    engine::testkit::EngineFixture engine{0.02};
};

TEST_F(FirebaseManagerTest, EventsBeforeReadinessGoOutAtReadinessInOrder) {
    services.analytics->SetHoldAnswer(true);
    auto& analytics = Start();
    analytics.LogEvent("a");
    analytics.LogEvent("b", FirebaseManager::Parameters{{"k", "v"}});
    analytics.LogEvent("c");
    EXPECT_TRUE(services.analytics->Sent().empty());
    EXPECT_EQ(analytics.QueuedCount(), 3u);
    services.analytics->Answer();
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(services.analytics->Sent()[0].hasParameters);
    EXPECT_TRUE(services.analytics->Sent()[1].hasParameters);
}

TEST_F(FirebaseManagerTest, OfflineEventWaitsForTheNextCheckThatFindsTheDeviceOnline) {
    auto& analytics = Start();
    engine.Step();
    services.analytics->SetOnline(false);
    analytics.LogEvent("later");
    engine.StepSeconds(5.1);
    EXPECT_TRUE(services.analytics->Sent().empty());
    services.analytics->SetOnline(true);
    engine.StepSeconds(4.8);
    EXPECT_TRUE(services.analytics->Sent().empty());
    engine.StepSeconds(0.3);
    EXPECT_EQ(SentNames(), std::vector<std::string>{"later"});
}

TEST_F(FirebaseManagerTest, ServiceThatNeverBecomesReadyKeepsEverything) {
    services.analytics->SetAvailable(false);
    auto& analytics = Start();
    analytics.LogEvent("kept");
    engine.StepSeconds(11.0);
    EXPECT_TRUE(services.analytics->Sent().empty());
    EXPECT_EQ(analytics.QueuedCount(), 1u);
}

TEST_F(FirebaseManagerTest, LevelEventsCarryTheirParametersInOrder) {
    auto& analytics = Start();
    analytics.LevelStart("eINFINITE", "MiniCooper", FirebaseManager::BoolText(true), FirebaseManager::BoolText(false),
                         "eMORNING", "eONE_WAY");
    analytics.LevelCarrierStart(12, "Desert", "eTWO_WAY", "eMIDNIGHT");
    analytics.ShowAd(AdUnitConfig::AdType::RewardedInter, "unit");  // has no event
    analytics.ShowAd(AdUnitConfig::AdType::InterstitialOpen, "unit");
    const auto& sent = services.analytics->Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].name, "level_start");
    EXPECT_EQ(sent[0].parameters, (FirebaseManager::Parameters{{"mode", "eINFINITE"},
                                                               {"vehicle", "MiniCooper"},
                                                               {"automaticTransmission", "True"},
                                                               {"useNitro", "False"},
                                                               {"timeOfDayType", "eMORNING"},
                                                               {"wayType", "eONE_WAY"}}));
    EXPECT_EQ(sent[1].name, "level_carrier_start");
    EXPECT_EQ(sent[1].parameters, (FirebaseManager::Parameters{
                                      {"levelIndex", "12"}, {"levelType", "Desert"}, {"wayType", "eTWO_WAY"}, {"timeOffDay", "eMIDNIGHT"}}));
    EXPECT_EQ(sent[2].name, "ad_inter_open_show");
}

}  // namespace
}  // namespace vd
