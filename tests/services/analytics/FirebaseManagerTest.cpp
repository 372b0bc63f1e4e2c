/*
 * Follows an analytics event from LogEvent to the service, and checks what readiness, the network
 * and remote configuration change on the way. Events are queued until the service is ready and the
 * device online. The service's answer may come on another thread, is taken up on the main thread
 * at the next frame, and then releases the queue in order. Readiness also leads to the remote
 * fetch and the push topic. Fetched values are written to the static GameConfig fields, and a
 * successful fetch starts the ads a second time.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/ads/AdManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/startup/GameConfig.h"
#include "tests/services/ServicesFixture.h"

namespace vd {
namespace {

class FirebaseManagerTest : public ::testing::Test {
protected:
    // Brings up the analytics manager alone, without the SDK manager. Whatever should hold from
    // the beginning, such as a held answer, has to be set on the services before this call.
    FirebaseManager& Start() {
        engine.LoadScene(1, [](engine::Scene) { engine::GameObject::Create("Scene"); });
        return *FirebaseManager::Instance();
    }
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const auto& e : services.analytics->Sent()) names.push_back(e.name);
        return names;
    }

    // Members are built in this order and destroyed in reverse, so the services exist before the
    // engine starts and outlive it.
    testing::ServicesFixture services;
    engine::testkit::EngineFixture engine{0.02};
    engine::LogCapture log;
};

TEST_F(FirebaseManagerTest, EventsBeforeReadinessGoOutAtReadinessInOrderAsTheyWereLogged) {
    // Holding the answer keeps the service in the state between request and readiness until the
    // test calls Answer.
    services.analytics->SetHoldAnswer(true);
    auto& analytics = Start();
    FirebaseManager::Parameters reused{{"k", "v"}};
    analytics.LogEvent("a");
    analytics.LogEvent("b", reused);
    reused[0].second = "changed";  // the caller reuses its map: the queued event keeps its value
    analytics.LogEvent("c", reused);
    engine.Step(2);
    EXPECT_TRUE(services.analytics->Sent().empty());
    EXPECT_EQ(analytics.QueuedCount(), 3u);
    services.analytics->Answer();
    EXPECT_TRUE(services.analytics->Sent().empty());  // handed to the main thread first
    engine.Step();
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"a", "b", "c"}));
    // An event logged without a map is marked as having none, which is not the same as sending an
    // empty one.
    EXPECT_FALSE(services.analytics->Sent()[0].hasParameters);
    EXPECT_EQ(services.analytics->Sent()[1].parameters, (FirebaseManager::Parameters{{"k", "v"}}));
    EXPECT_EQ(services.analytics->Sent()[2].parameters, (FirebaseManager::Parameters{{"k", "changed"}}));
    EXPECT_TRUE(services.analytics->CollectionEnabled());
}

TEST_F(FirebaseManagerTest, ReadinessFromTheServicesWorkerThreadIsHandledOnTheMainThread) {
    services.analytics->SetHoldAnswer(true);
    auto& analytics = Start();
    analytics.LogEvent("queued");
    std::thread worker([&] { services.analytics->Answer(); });
    // After the join the answer has certainly been given, so the false below shows that it waits
    // for a frame and was not merely late.
    worker.join();
    EXPECT_FALSE(analytics.IsReady());
    engine.Step();
    EXPECT_TRUE(analytics.IsReady());
    EXPECT_EQ(SentNames(), std::vector<std::string>{"queued"});
}

TEST_F(FirebaseManagerTest, OfflineEventWaitsForTheNextCheckThatFindsTheDeviceOnline) {
    auto& analytics = Start();
    // This frame takes up the readiness, so from here on only the network can hold an event back.
    engine.Step();
    services.network->SetOnline(false);
    analytics.LogEvent("later");
    // The check at about 5 s finds the device offline and leaves the event in the queue.
    engine.StepSeconds(5.1);
    EXPECT_TRUE(services.analytics->Sent().empty());
    services.network->SetOnline(true);
    // Ends at about 9.9 s. Coming back online sends nothing by itself; the event goes out with the
    // check at 10 s, which the last step covers.
    engine.StepSeconds(4.8);
    EXPECT_TRUE(services.analytics->Sent().empty());
    engine.StepSeconds(0.3);
    EXPECT_EQ(SentNames(), std::vector<std::string>{"later"});
}

TEST_F(FirebaseManagerTest, ServiceThatNeverBecomesReadyKeepsEverythingAndFetchesNothing) {
    services.analytics->SetAvailable(false);
    auto& analytics = Start();
    analytics.LogEvent("kept");
    // Long enough for two of the five-second network checks. The device is online throughout, so
    // they must not send events while the service is not ready.
    engine.StepSeconds(11.0);
    EXPECT_TRUE(services.analytics->Sent().empty());
    EXPECT_EQ(analytics.QueuedCount(), 1u);
    // The fetch and the topic subscription wait for readiness as well, so neither may have been
    // started.
    EXPECT_EQ(services.remoteConfig->FetchRequests(), 0);
    EXPECT_TRUE(services.messaging->Topics().empty());
    EXPECT_TRUE(log.Contains("failed to initialise"));
}

TEST_F(FirebaseManagerTest, EventsCarryTheirParametersInOrderAndAsText) {
    auto& analytics = Start();
    engine.Step();
    // Flags travel as the text that BoolText gives, "True" with a capital letter.
    analytics.LevelStart("eINFINITE", "MiniCooper", FirebaseManager::BoolText(true), FirebaseManager::BoolText(true),
                         "eMORNING", "eONE_WAY");
    // The level number goes in as an integer and is sent as the text "12".
    analytics.LevelCarrierStart(12, "Desert", "eTWO_WAY", "eMIDNIGHT");
    analytics.ShowAd(AdUnitConfig::AdType::RewardedInter, "unit");  // has no event
    analytics.ShowAd(AdUnitConfig::AdType::InterstitialOpen, "unit");
    analytics.LogEvent("ad_native_auto_hide");
    analytics.BuyCar("Audi");
    analytics.UpgradeCar("Audi", "engine");
    analytics.ShowAdFail(AdUnitConfig::AdType::Rewarded);
    analytics.RateGame(5);
    const auto& sent = services.analytics->Sent();
    // Nine calls give eight events, because the rewarded interstitial is dropped. The indexes
    // below count events sent, so sent[2] is the opening interstitial.
    ASSERT_EQ(SentNames(), (std::vector<std::string>{"level_start", "level_carrier_start", "ad_inter_open_show",
                                                     "ad_native_auto_hide", "car_buy", "car_upgrade",
                                                     "ad_reward_show_fail", "rate_game"}));
    EXPECT_EQ(sent[0].parameters, (FirebaseManager::Parameters{{"mode", "eINFINITE"},
                                                               {"vehicle", "MiniCooper"},
                                                               {"automaticTransmission", "True"},
                                                               {"useNitro", "True"},
                                                               {"timeOfDayType", "eMORNING"},
                                                               {"wayType", "eONE_WAY"}}));
    // The two level events name the time of day by different keys, timeOfDayType above and
    // timeOffDay here. Both are compared as exact text, so renaming either one breaks this test.
    EXPECT_EQ(sent[1].parameters, (FirebaseManager::Parameters{
                                      {"levelIndex", "12"}, {"levelType", "Desert"}, {"wayType", "eTWO_WAY"}, {"timeOffDay", "eMIDNIGHT"}}));
    EXPECT_EQ(sent[2].parameters, (FirebaseManager::Parameters{{"name", "unit"}}));
    EXPECT_FALSE(sent[3].hasParameters);
    EXPECT_EQ(sent[5].parameters, (FirebaseManager::Parameters{{"carname", "Audi"}, {"upgradeType", "engine"}}));
    // The failure event names its kind in the event name and carries no parameters.
    EXPECT_FALSE(sent[6].hasParameters);
    EXPECT_EQ(sent[7].parameters, (FirebaseManager::Parameters{{"rate", "5"}}));
    EXPECT_TRUE(log.Contains("✅ Event Sent: car_buy"));
}

// Remote configuration and messaging, once the service is ready.
class RemoteConfigTest : public FirebaseManagerTest {
protected:
    // The services started as the loading screen does, with the server's values.
    void Fetch(engine::RemoteValues server) {
        // The reader keeps its own copy of the values because it is called later. It must be set
        // before the SDK manager is created, which sets off the fetch. The file counts as present
        // even when the values are empty, so an empty map means a fetch that brings nothing.
        services.remoteConfig->SetReader([server] {
            engine::DesktopRemoteConfig::FileResult file;
            file.present = true;
            file.values = server;
            return file;
        });
        engine.LoadScene(1, [](engine::Scene) { engine::GameObject::Create("Scene"); });
        SDKManager::Instance();
        engine.Step(8);
    }
};

// One engine at a time: each case runs its own.
TEST(RemoteConfigValues, FetchedValuesReplaceTheDefaultsClampedToTheirRangesAndStartTheAdsAgain) {
    // The server's values are 64-bit, the game's fields plain integers, so the inputs and the
    // expected results have different types.
    struct Case {
        std::int64_t countDown, retries, trial;
        int countDownApplied, retriesApplied, trialApplied;
    };
    // The second row leaves every range: -5 is raised to 0, 99 is cut to 10 and 2^40 to 86400. The
    // clamp has to come before the narrowing, since the low 32 bits of 2^40 are all 0 and would
    // pass as a valid zero. The third row shows that a real 0 is kept and not taken for a missing
    // value.
    for (const Case c : {Case{3, 4, 60, 3, 4, 60}, Case{-5, 99, std::int64_t{1} << 40, 0, 10, 86400},
                         Case{60, 0, 0, 60, 0, 0}}) {
        testing::ServicesFixture fresh;
        engine::testkit::EngineFixture run{0.02};
        engine::LogCapture lines;
        fresh.remoteConfig->SetReader([c] {
            engine::DesktopRemoteConfig::FileResult file;
            file.present = true;
            file.values = {{"CountDownTime", c.countDown}, {"MaxRetryLoadAd", c.retries}, {"GameTrialTime", c.trial}};
            return file;
        });
        run.LoadScene(1, [](engine::Scene) { engine::GameObject::Create("Scene"); });
        SDKManager::Instance();
        // The frames let readiness, the fetch and the second ad start follow one another, each of
        // which may need a frame of its own.
        run.Step(8);
        ASSERT_TRUE(FirebaseManager::Instance()->IsRemoteConfigFetched()) << c.countDown;
        EXPECT_EQ(GameConfig::CountDownTime, c.countDownApplied) << c.countDown;
        EXPECT_EQ(GameConfig::MaxRetryLoadAd, c.retriesApplied) << c.retries;
        EXPECT_EQ(GameConfig::GameTrialTime, c.trialApplied) << c.trial;
        // The server did not send this key, so its default has to survive the others being
        // replaced.
        EXPECT_FALSE(GameConfig::InReview);
        // An expiry of zero asks for fresh values and not for cached ones.
        EXPECT_EQ(fresh.remoteConfig->LastCacheExpiry(), 0.0);
        EXPECT_TRUE(lines.Contains("✅ Remote Config Fetched and Activated."));
        // The second Init gathers consent again; the SDK starts only once.
        EXPECT_EQ(fresh.consent->GatherRequests(), 2);
        EXPECT_EQ(fresh.ads->InitializeRequests(), 1);
    }
}

TEST_F(RemoteConfigTest, ReviewArrivingAfterTheSdksCompletionRefusesEveryLaterShow) {
    Fetch({{"InReview", true}});
    EXPECT_TRUE(GameConfig::InReview);
    auto* ads = AdManager::Instance();
    // The ads were already running when the flag arrived, so the refusal must come from a check at
    // show time and not from the start.
    EXPECT_TRUE(ads->IsServiceAdInitialized());
    ads->ShowAd(AdUnitConfig::AdType::Rewarded, "");
    EXPECT_TRUE(log.Contains("[AdManager] Ads not pass in config."));
    EXPECT_TRUE(services.ads->Shown().empty());
}

TEST_F(RemoteConfigTest, NoServerValuesKeepTheDefaultsAndRemoteReadsAnswerFromThem) {
    Fetch({});
    EXPECT_EQ(GameConfig::CountDownTime, 5);
    auto* analytics = FirebaseManager::Instance();
    EXPECT_EQ(analytics->GetRemoteConfigInt("GameTrialTime"), 180);
    // A boolean default reads as lower-case text here, unlike the "True" that BoolText makes for
    // events.
    EXPECT_EQ(analytics->GetRemoteConfigString("InReview"), "false");
}

TEST_F(RemoteConfigTest, FailedFetchIsLoggedAndChangesNothing) {
    services.remoteConfig->SetFetchStatus(engine::RemoteFetchStatus::Failure);
    Fetch({{"CountDownTime", std::int64_t{3}}});
    EXPECT_TRUE(log.Contains("❌ Failed to fetch remote config."));
    EXPECT_FALSE(FirebaseManager::Instance()->IsRemoteConfigFetched());
    // The reader gives 0 while the game's own field keeps its default of 5. After a failed fetch
    // the defaults have to be taken from GameConfig, not from this call.
    EXPECT_EQ(FirebaseManager::Instance()->GetRemoteConfigInt("CountDownTime"), 0);
    EXPECT_EQ(GameConfig::CountDownTime, 5);
    EXPECT_EQ(services.consent->GatherRequests(), 1);  // no second ad start
}

TEST_F(RemoteConfigTest, SubscribesToThePushTopicAndKeepsTheTokenOutOfTheLog) {
    Fetch({});
    EXPECT_EQ(services.messaging->Topics(), std::set<std::string>{"/topics/all"});
    EXPECT_TRUE(log.Contains("[FirebaseManager] Subscribed to /topics/all"));
    // Raises the service's own event, as a real registration would. The log must say that a token
    // arrived but must not contain its text.
    services.messaging->TokenReceived().Invoke("secret-token-123");
    engine::PushMessage message;
    message.data = {{"k", "v"}};
    message.hasNotification = true;
    message.title = "T";
    message.body = "B";
    services.messaging->MessageReceived().Invoke(message);
    EXPECT_TRUE(log.Contains("Received a registration token"));
    EXPECT_FALSE(log.Contains("secret-token-123"));
    // Data entries are logged as key=value in braces, and the notification as its title and body
    // joined by a colon.
    EXPECT_TRUE(log.Contains("{k=v}"));
    EXPECT_TRUE(log.Contains("Notification: T: B"));
}

}  // namespace
}  // namespace vd
