#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "services/ads/AdManager.h"
#include "services/startup/GameConfig.h"
#include "services/ads/facades/ZorvRewardedVideoManager.h"
#include "tests/services/ServicesFixture.h"

namespace vd {
namespace {

using AdType = AdUnitConfig::AdType;
using engine::DesktopAds;

// Services started on a scene of the given build index (0 is the loading screen).
class AdManagerTest : public ::testing::Test {
protected:
    void StartOn(int buildIndex) {
        engine.LoadScene(buildIndex, [](engine::Scene) { engine::GameObject::Create("Scene"); });
        SDKManager::Instance()->Init();
    }
    AdManager& Ads() { return *AdManager::Instance(); }
    std::vector<std::string> SentTypes(const std::string& event) const {
        std::vector<std::string> out;
        for (const auto& e : services.analytics->SentNamed(event)) out.push_back(e.parameters.front().second);
        return out;
    }

    testing::ServicesFixture services;
    engine::testkit::EngineFixture engine{0.02};
};

// One engine at a time: each case runs its own.
TEST(AdManagerOpening, LoadsAtOnceOnTheDesktopOrAfterItsScriptedDelay) {
    for (double delay : {0.0, 2.0}) {
        testing::ServicesFixture fresh;
        engine::testkit::EngineFixture run{0.02};
        fresh.ads->SetLoadDelay("InterstitialOpen", delay);
        run.LoadScene(0, [](engine::Scene) { engine::GameObject::Create("Scene"); });
        SDKManager::Instance()->Init();
        std::optional<double> loadedAt;
        AdManager::Instance()->OnAdLoaded.Subscribe([&](AdType kind) {
            if (kind == AdType::InterstitialOpen && !loadedAt) loadedAt = run.clock().Now();
        });
        run.StepSeconds(3.0);
        ASSERT_TRUE(loadedAt) << "delay " << delay;
        EXPECT_NEAR(*loadedAt, delay, 0.07) << "delay " << delay;
        // Scene 0 loads only the opening and the rewarded kinds.
        EXPECT_EQ(fresh.ads->LoadRequests("Interstitial"), 0);
        EXPECT_EQ(fresh.ads->LoadRequests("Rewarded"), 1);
        EXPECT_EQ(AdManager::Instance()->GetLoadState(AdType::InterstitialOpen), AdManager::LoadState::Completed);
    }
}

TEST_F(AdManagerTest, LoaderGivesUpAfterTenScaledSecondsWhenTheSdkNeverAnswers) {
    services.ads->SetLoadDelay("InterstitialOpen", DesktopAds::kNever);
    StartOn(0);
    bool finished = false;
    Ads().OnFinishLoadInterOpen.Subscribe([&] { finished = true; });
    engine.StepSeconds(9.9);
    EXPECT_FALSE(finished);
    engine.StepSeconds(0.2);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(Ads().IsAdReady(AdType::InterstitialOpen));
}

TEST_F(AdManagerTest, InterstitialWaitsOutItsCooldown) {
    StartOn(1);
    engine.Step(3);
    ASSERT_TRUE(Ads().IsAdReady(AdType::Interstitial));
    Ads().ShowAd(AdType::Interstitial, "");
    engine.Step(2);  // shown, closed, and the next one loaded
    ASSERT_EQ(services.ads->Shown().size(), 1u);
    engine.StepSeconds(10.0);
    Ads().ShowAd(AdType::Interstitial, "");
    EXPECT_EQ(services.ads->Shown().size(), 1u);
    engine.StepSeconds(21.0);
    Ads().ShowAd(AdType::Interstitial, "");
    EXPECT_EQ(services.ads->Shown().size(), 2u);
}

TEST_F(AdManagerTest, ReviewRefusesEveryShowAndTheManualLoadStillLoadsRewardedKinds) {
    GameConfig::InReview = true;
    StartOn(1);
    engine.Step(3);
    Ads().LoadAdManual();
    engine.Step(3);
    EXPECT_TRUE(Ads().IsAdReady(AdType::Rewarded));
    EXPECT_EQ(services.ads->LoadRequests("Banner"), 0);
    Ads().ShowAd(AdType::Rewarded, "");
    EXPECT_TRUE(services.ads->Shown().empty());
    GameConfig::InReview = false;
}

TEST_F(AdManagerTest, BannerShowsOnceLoadedAndHidesAreTheirOwnKind) {
    StartOn(1);
    engine.Step(3);
    // The first scene change after the SDK is ready loads the banner, which shows itself.
    engine.LoadScene(2, [](engine::Scene) { engine::GameObject::Create("Race"); });
    engine.Step(3);
    EXPECT_TRUE(services.ads->IsShowing("Banner"));
    Ads().ShowAd(AdType::MREC, "");
    engine.Step(2);
    EXPECT_TRUE(services.ads->IsShowing("MREC"));
    Ads().HideMREC();
    EXPECT_FALSE(services.ads->IsShowing("MREC"));
    EXPECT_TRUE(services.ads->IsShowing("Banner"));
    Ads().HideBanner();
    EXPECT_FALSE(services.ads->IsShowing("Banner"));
    EXPECT_FALSE(Ads().IsAdReady(AdType::Banner));
}

// The rewarded-video face: what its caller hears in each case.
class RewardedVideoTest : public AdManagerTest {
protected:
    struct Heard {
        std::vector<bool> answers;
        int watchedEvents = 0;
    };
    Heard Show(ZorvRewardedVideoManager& videos) {
        Heard heard;
        videos.OnVideoWatchedEvent.Subscribe([&heard] { ++heard.watchedEvents; });
        videos.ShowVideo([&heard](bool watched) { heard.answers.push_back(watched); });
        engine.Step(3);
        return heard;
    }
};

TEST_F(RewardedVideoTest, WatchedVideoPaysOnceAndClosedEarlyReportsNotWatched) {
    StartOn(1);
    engine.Step(3);
    auto& videos = *ZorvRewardedVideoManager::Instance();
    ASSERT_TRUE(videos.IsVideoAvaliable());
    auto heard = Show(videos);
    EXPECT_EQ(heard.answers, std::vector<bool>{true});
    EXPECT_EQ(heard.watchedEvents, 1);
    EXPECT_FALSE(Ads().HasPendingReward());

    services.ads->SetRewardEarned(false);
    engine.Step(3);
    auto skipped = Show(videos);
    EXPECT_EQ(skipped.answers, std::vector<bool>{false});
    EXPECT_EQ(skipped.watchedEvents, 0);
    // A later interstitial's close does not pay the abandoned reward.
    engine.Step(3);
    Ads().ShowAd(AdType::Interstitial, "");
    engine.Step(3);
    EXPECT_EQ(skipped.answers, std::vector<bool>{false});
}

TEST_F(RewardedVideoTest, NothingToShowReportsNotWatchedAtOnce) {
    for (const char* unit : {"Rewarded", "RewardedInter", "Interstitial"})
        services.ads->SetLoadDelay(unit, DesktopAds::kNever);
    StartOn(1);
    engine.Step(3);
    auto& videos = *ZorvRewardedVideoManager::Instance();
    EXPECT_FALSE(videos.IsVideoAvaliable());
    std::vector<bool> answers;
    videos.ShowVideo([&](bool watched) { answers.push_back(watched); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(SentTypes("ad_show_failed"), (std::vector<std::string>{"Interstitial", "Rewarded"}));
}

TEST_F(RewardedVideoTest, OnlyAnInterstitialLoadedPaysAtItsCloseInsideTheCooldown) {
    for (const char* unit : {"Rewarded", "RewardedInter"}) services.ads->SetLoadDelay(unit, DesktopAds::kNever);
    StartOn(1);
    engine.Step(3);
    Ads().UpdateTimeShow();  // inside the cooldown
    auto& videos = *ZorvRewardedVideoManager::Instance();
    EXPECT_TRUE(videos.IsVideoAvaliable());
    auto heard = Show(videos);
    EXPECT_EQ(services.ads->Shown(), std::vector<std::string>{"Interstitial"});
    EXPECT_EQ(heard.answers, std::vector<bool>{true});
    EXPECT_EQ(heard.watchedEvents, 1);
    EXPECT_EQ(SentTypes("ad_rewarded_backup"), std::vector<std::string>{"Interstitial"});
    EXPECT_EQ(SentTypes("ad_show_failed"), std::vector<std::string>{"Rewarded"});
}

TEST_F(RewardedVideoTest, ANewShowEndsTheOneStillWaiting) {
    services.ads->SetShowSeconds(5.0);
    StartOn(1);
    engine.Step(3);
    auto& videos = *ZorvRewardedVideoManager::Instance();
    std::vector<int> heard;
    videos.ShowVideo([&](bool watched) { heard.push_back(watched ? 1 : 0); });
    videos.ShowVideo([&](bool watched) { heard.push_back(watched ? 11 : 10); });
    EXPECT_EQ(heard, std::vector<int>{0});
    engine.StepSeconds(5.1);
    EXPECT_EQ(heard, (std::vector<int>{0, 11}));
}

}  // namespace
}  // namespace vd
