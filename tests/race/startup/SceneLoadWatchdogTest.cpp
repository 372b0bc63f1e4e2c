/*
 * Follows scene loads from the request to the log line, the analytics event and the level session
 * they open. The first group boots the engine with the interceptor in place, loads scenes through
 * the ordinary scene manager and reads what was recorded on the way. A load request gives the
 * session its level id, and a completed single-mode load starts it; ads are timed only from then
 * on. The last group drives the session tracker directly with a hand-moved clock, so its sums can
 * be checked exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "race/startup/AdMobAutoTracker.h"
#include "race/startup/LevelSessionTracker.h"
#include "race/startup/SceneLoadWatchdog.h"
#include "race/startup/SceneManagerInterceptor.h"
#include "tests/services/ServicesFixture.h"

namespace vd {
namespace {

using engine::LoadSceneMode;
using Tracker = LevelSessionTracker;

// The interceptor installed by the start-up hook, as the game boots; every scene is one object.
class SceneLoadWatchdogTest : public ::testing::Test {
protected:
    // Every scene index gets a builder, so a test may load any of them. The hook is registered
    // before Boot because it takes effect during start-up.
    SceneLoadWatchdogTest() {
        for (int i = 0; i < engine::BuildList::kSceneCount; ++i)
            engine::BuildList::SetBuilder(i, [](engine::Scene) { engine::GameObject::Create("Scene"); });
        Quillworks::SceneManagerInterceptor::RegisterStartupHook();
        engine.engine().Boot();
    }
    // The event is copied into a member because the local list is gone on return. The pointer
    // therefore shows the newest event after each further call, and it is null while none has been
    // sent.
    const engine::AnalyticsEvent* LastSceneLoad() const {
        auto events = services.analytics->SentNamed("scene_load");
        if (events.empty()) return nullptr;
        mLast = events.back();
        return &mLast;
    }

    testing::ServicesFixture services;
    engine::testkit::EngineFixture engine{0.05};
    mutable engine::AnalyticsEvent mLast;
};

TEST_F(SceneLoadWatchdogTest, LoadByIndexAloneIsNamedByItsIndexAndStartsTheSession) {
    ASSERT_NE(engine::GameObject::Find("[SceneLoadWatchdog]"), nullptr);
    auto op = engine::SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(op);
    // The id is set as soon as the load is requested, while the session itself waits for the load
    // to complete.
    EXPECT_EQ(Tracker::Instance()->LevelId(), "#1");
    EXPECT_FALSE(Tracker::Instance()->Started());
    engine.StepUntil([&] { return op->isDone(); });
    // One more frame after completion, so that the watchdog has reported the load before its event
    // is read.
    engine.Step();
    EXPECT_TRUE(Tracker::Instance()->Started());
    ASSERT_NE(LastSceneLoad(), nullptr);
    EXPECT_EQ(LastSceneLoad()->parameters,
              (FirebaseManager::Parameters{
                  {"scene_id", "#1"}, {"load_seconds", "00:00:00"}, {"activation_delay", "00:00:00"}, {"mode", "Single"}}));
}

TEST_F(SceneLoadWatchdogTest, HeldLoadCountsTheHoldInItsTimeAndItsActivationDelay) {
    engine::LogCapture log;
    auto op = engine::SceneManager::LoadSceneAsync("Menu");
    op->SetAllowSceneActivation(false);
    engine.StepSeconds(1.2);  // 24 frames; the hold starts in the second
    op->SetAllowSceneActivation(true);
    engine.Step(2);
    ASSERT_TRUE(op->isDone());
    // At 50 ms a frame, 25 frames pass from request to completion, which is 1250 ms. The hold
    // covers all but the first two of them: 1250 - 100 = 1150 ms.
    EXPECT_TRUE(log.Contains("[SceneLoad] 'Menu' loaded in 1250.0 ms (1.250 s). activationDelay=1.150 s, mode=Single"));
    ASSERT_NE(LastSceneLoad(), nullptr);
    // The event carries whole seconds only, so 1.25 s is sent as one second.
    EXPECT_EQ(LastSceneLoad()->parameters[1].second, "00:00:01");
}

TEST_F(SceneLoadWatchdogTest, AdditiveLoadLeavesTheSessionUnstartedAndARefusedLoadLeavesItAlone) {
    auto op = engine::SceneManager::LoadSceneAsync("City", LoadSceneMode::Additive);
    // Requested while City is still loading, so it yields an empty handle and must not overwrite
    // the session's level id.
    EXPECT_FALSE(engine::SceneManager::LoadSceneAsync("Desert"));
    EXPECT_EQ(Tracker::Instance()->LevelId(), "City");
    engine.StepUntil([&] { return op->isDone(); });
    engine.Step();
    EXPECT_FALSE(Tracker::Instance()->Started());
    EXPECT_EQ(LastSceneLoad()->parameters.back().second, "Additive");
}

TEST_F(SceneLoadWatchdogTest, FullScreenAdsDuringPlayAreTimedAndBannersAreNot) {
    services.ads->SetShowSeconds(2.0);
    SDKManager::Instance()->Init();
    AdMobAutoTracker::Bind(*AdManager::Instance());
    auto op = engine::SceneManager::LoadSceneAsync("Highway");
    engine.StepUntil([&] { return op->isDone(); });
    engine.Step(3);
    // Ads count only in a started session, so this has to hold before any is shown.
    ASSERT_TRUE(Tracker::Instance()->Started());
    AdManager::Instance()->ShowAd(AdUnitConfig::AdType::MREC, "");
    AdManager::Instance()->ShowAd(AdUnitConfig::AdType::Interstitial, "");
    engine.StepSeconds(2.5);
    const auto& stats = Tracker::Instance()->Stats(Tracker::AdType::Interstitial);
    EXPECT_EQ(stats.count, 1);
    // The closing of the ad is noticed on a frame boundary, so the tolerance is slightly more than
    // one 0.05 s frame.
    EXPECT_NEAR(stats.seconds, 2.0, 0.06);
    // The total equals the interstitial's own time, which shows that the MREC shown alongside
    // added nothing.
    EXPECT_NEAR(Tracker::Instance()->AdTimeDuringPlay(), stats.seconds, 1e-9);
}

TEST(SceneLoadWatchdogLine, NumbersAreFormattedAsLogged) {
    // Milliseconds keep one decimal and seconds three, so 0.0123 s reads as 12.3 ms and 0.012 s.
    EXPECT_EQ(SceneLoadWatchdog::LogLine("#1", 0.0123, 0.0f, LoadSceneMode::Additive),
              "[SceneLoad] '#1' loaded in 12.3 ms (0.012 s). activationDelay=0.000 s, mode=Additive");
}

// The tracker alone, with the clock moved by hand.
class LevelSessionTrackerTest : public ::testing::Test {
protected:
    LevelSessionTrackerTest() { engine.LoadScene(1, [](engine::Scene) { engine::GameObject::Create("Scene"); }); }
    // Moves the clock without stepping a frame, so time passes only where a test says so.
    void Wait(double seconds) { engine.clock().Advance(seconds); }
    Tracker& tracker() { return *Tracker::Instance(); }
    engine::testkit::EngineFixture engine;
};

TEST_F(LevelSessionTrackerTest, AdsBeforeTheStartAreNotCountedAndAnUnclosedAdIsClosedByTheNext) {
    tracker().LoadLevel("Highway");
    tracker().OnAdOpened(Tracker::AdType::Interstitial);
    Wait(2.0);
    tracker().OnAdClosed(Tracker::AdType::Interstitial);
    Wait(0.5);
    tracker().StartLevel();
    // The early ad is not counted as an ad, but its 2.0 s stay in the load time: 2.0 + 0.5 = 2.5
    // s.
    EXPECT_EQ(tracker().Stats(Tracker::AdType::Interstitial).count, 0);

    tracker().OnAdOpened(Tracker::AdType::Rewarded);
    Wait(1.25);
    tracker().OnAdOpened(Tracker::AdType::AppOpen);  // the rewarded one is counted here
    EXPECT_EQ(tracker().Stats(Tracker::AdType::Rewarded).count, 1);
    EXPECT_DOUBLE_EQ(tracker().Stats(Tracker::AdType::Rewarded).seconds, 1.25);
    Wait(0.7505);
    // If this call restarted the session, the gross play time below would be 0 instead of 2.0.
    tracker().StartLevel();  // only the first start counts
    auto result = tracker().EndLevel();  // closes the app-open ad
    EXPECT_EQ(result.levelId, "Highway");
    EXPECT_DOUBLE_EQ(result.loadSeconds, 2.5);
    EXPECT_EQ(result.adTotalCount, 2);
    // The two ads last 1.25 + 0.7505 = 2.0005 s and fill the whole session, so gross time matches
    // ad time and the net is 0.
    EXPECT_DOUBLE_EQ(result.adSecondsTotal, 2.0);  // to 3 decimals
    EXPECT_DOUBLE_EQ(result.playSecondsGross, 2.0);
    EXPECT_DOUBLE_EQ(result.playSecondsNet, 0.0);
    // The list has entries for ad types that were never shown as well, so an entry can be found by
    // its fixed position.
    ASSERT_EQ(result.ads.size(), 5u);
    EXPECT_EQ(result.ads[3].type, "AppOpen");
    EXPECT_FALSE(tracker().Started());
    EXPECT_NE(result.ToJson().find("\"levelId\": \"Highway\""), std::string::npos);
}

}  // namespace
}  // namespace vd
