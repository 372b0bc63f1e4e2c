/*
 * Drives the ad manager against a scripted desktop ad service on a clock that the test steps by
 * hand, and checks which units are requested, what counts as ready, what reaches the screen and
 * when a reward is paid. A case first sets delays, errors or its own unit list, so that they are
 * in force for the first loads, and then calls Start. It goes on to show or load ads, steps the
 * clock and reads back request counts, shown units, analytics events and log lines. Rewards are
 * asked for either from the manager directly or through the rewarded-video facade, which turns the
 * outcome into one true or false answer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "services/ads/AdManager.h"
#include "services/ads/facades/ZorvRewardedVideoManager.h"
#include "services/startup/GameConfig.h"
#include "tests/services/ads/AdsTestFixture.h"

namespace vd {
namespace {

using AdType = AdUnitConfig::AdType;
using engine::DesktopAds;
using testing::ServicesFixture;

// Inheriting the fixture puts its services, engine, log and helpers in reach by their bare names.
// Cases that loop over variants build the fixture as a local instead, because each pass needs a
// fresh one.
class AdManagerTest : public ::testing::Test, public testing::AdsTestFixture {};

// One engine at a time: each case runs its own.
TEST(AdManagerOpening, SceneZeroLoadsTheOpeningAndRewardedKindsAtOnceOrAfterTheirDelay) {
    for (double delay : {0.0, 2.0}) {
        testing::AdsTestFixture run;
        run.services.ads->SetLoadDelay(ServicesFixture::kInterstitialOpen, delay);
        std::optional<double> loadedAt;
        // No frames are run yet, so the subscription below is in place before the first answer.
        // With the default three frames an undelayed load would already have been announced and
        // loadedAt would stay empty.
        run.Start(0, 0);
        run.Ads().OnAdLoaded.Subscribe([&](AdType kind) {
            // Only the first load is timed; a later one of the same kind must not overwrite it.
            if (kind == AdType::InterstitialOpen && !loadedAt) loadedAt = run.engine.clock().Now();
        });
        run.engine.StepSeconds(3.0);
        ASSERT_TRUE(loadedAt) << "delay " << delay;
        // The tolerance is five frames of 0.02 s, which leaves room for consent and the SDK's
        // start to take a few frames before the load is requested.
        EXPECT_NEAR(*loadedAt, delay, 0.1) << "delay " << delay;
        // Scene 0 asks for no plain interstitial and no banner; other cases here use scene 0 when
        // they need those kinds untouched.
        EXPECT_EQ(run.services.ads->LoadRequests(ServicesFixture::kInterstitial), 0);
        EXPECT_EQ(run.services.ads->LoadRequests(ServicesFixture::kBanner), 0);
        EXPECT_EQ(run.services.ads->LoadRequests(ServicesFixture::kRewarded), 1);
        EXPECT_EQ(run.services.ads->LoadRequests(ServicesFixture::kRewardedInter), 1);
        EXPECT_EQ(run.Ads().GetLoadState(AdType::InterstitialOpen), AdManager::LoadState::Completed);
        EXPECT_TRUE(run.log.Contains("AdConfig loaded: 8 units"));
    }
}

TEST_F(AdManagerTest, LoaderWaitsTenScaledSecondsForAUnitThatNeverAnswersAndGoesOn) {
    services.ads->SetLoadDelay(ServicesFixture::kInterstitialOpen, DesktopAds::kNever);
    Start(0, 0);
    bool finished = false;
    Ads().OnFinishLoadInterOpen.Subscribe([&] { finished = true; });
    // The two steps bracket the wait: at 9.9 s the loader must still hold on, at 10.1 s it must
    // have given up.
    engine.StepSeconds(9.9);
    EXPECT_FALSE(finished);
    EXPECT_EQ(Ads().GetLoadState(AdType::InterstitialOpen), AdManager::LoadState::InProgress);
    engine.StepSeconds(0.2);
    // The finish event means that the loader is done, not that an ad is there: it fires here
    // although the unit never answered, so a listener still has to ask IsAdReady.
    EXPECT_TRUE(finished);
    EXPECT_FALSE(Ads().IsAdReady(AdType::InterstitialOpen));
}

TEST_F(AdManagerTest, InterstitialCooldownRefusesAtTenSecondsAndShowsAfterThirtyOne) {
    Start(1);
    Ads().ShowAd(AdType::Interstitial, "");
    engine.Step(3);  // shown, closed, and the next one loaded
    ASSERT_EQ(services.ads->Shown(), std::vector<std::string>{ServicesFixture::kInterstitial});
    // Together with the three frames above, about 10.06 s have passed since the first show when
    // the second is refused.
    engine.StepSeconds(10.0);
    Ads().ShowAd(AdType::Interstitial, "");
    EXPECT_EQ(Warnings("[AdManager] Interstitial cooldown not passed."), 1);
    EXPECT_EQ(services.ads->Shown().size(), 1u);
    // This brings the time since the first show to about 31.06 s. The refused attempt in between
    // must not have restarted the cooldown, or only 21 s would count here.
    engine.StepSeconds(21.0);
    Ads().ShowAd(AdType::Interstitial, "");
    EXPECT_EQ(services.ads->Shown().size(), 2u);
    // The count is still one from the refusal above, so the last show passed without a new
    // warning.
    EXPECT_EQ(Warnings("[AdManager] Interstitial cooldown not passed."), 1);
}

TEST_F(AdManagerTest, ReviewRefusesEveryShowAndTheManualLoadStillLoadsOnlyTheRewardedKinds) {
    // The flag is set before Start so that it already holds when the first loads are decided.
    GameConfig::InReview = true;
    Start(1);
    Ads().LoadAdManual();
    engine.Step(3);
    // Review blocks shows, not rewarded loads: the ad is ready here and is still refused below.
    EXPECT_TRUE(Ads().IsAdReady(AdType::Rewarded));
    EXPECT_EQ(services.ads->LoadRequests(ServicesFixture::kBanner), 0);
    EXPECT_EQ(services.ads->LoadRequests(ServicesFixture::kInterstitial), 0);
    for (AdType kind : {AdType::Rewarded, AdType::Banner, AdType::Interstitial}) Ads().ShowAd(kind, "menu");
    // One warning for each of the three kinds tried, the loaded rewarded one included.
    EXPECT_EQ(Warnings("[AdManager] Ads not pass in config."), 3);
    EXPECT_TRUE(services.ads->Shown().empty());
    // The position is recorded even though the show was refused.
    EXPECT_EQ(Ads().CurrentPosition(), "menu");
}

TEST_F(AdManagerTest, BannerCountsAsLoadedFromItsLoadShowsOnceItsContentArrivesAndHidesAreTheirOwnKind) {
    services.ads->SetLoadDelay(ServicesFixture::kBanner, 1.0);
    Start(1);
    // The manual load (banner last) ran when the SDK was ready: the view exists, no content yet.
    EXPECT_TRUE(Ads().IsAdReady(AdType::Banner));
    EXPECT_FALSE(services.ads->IsDisplayed(ServicesFixture::kBanner));
    // The banner's content is due one second after its load. No ShowAd is called for it here; it
    // appears by itself once the content is there.
    engine.StepSeconds(1.1);
    EXPECT_TRUE(services.ads->IsDisplayed(ServicesFixture::kBanner));
    // The view has counted as loaded since its creation, so a second load is skipped instead of
    // making another view.
    Ads().LoadAdSequentially(AdType::Banner);
    EXPECT_TRUE(log.Contains("[AdManager] AdType Banner already has a loaded ad. Skip loading."));
    Ads().ShowAd(AdType::MREC, "");
    engine.StepSeconds(1.1);
    EXPECT_TRUE(services.ads->IsDisplayed(ServicesFixture::kMrec));
    // Both views are on the screen at this point, so a hide that reached beyond its own kind would
    // show up in the next two checks.
    Ads().HideMREC();
    EXPECT_FALSE(services.ads->IsDisplayed(ServicesFixture::kMrec));
    EXPECT_TRUE(services.ads->IsDisplayed(ServicesFixture::kBanner));
    Ads().HideBanner();
    EXPECT_FALSE(services.ads->IsDisplayed(ServicesFixture::kBanner));
    // Hiding does more than take the view off the screen: the banner no longer counts as ready.
    EXPECT_FALSE(Ads().IsAdReady(AdType::Banner));
}

// One engine at a time: each case runs its own.
TEST(AdManagerPriority, UnitsLoadByPriorityAndTheNextIsTriedOnlyAfterAFailure) {
    for (bool firstFails : {false, true}) {
        testing::AdsTestFixture run;
        using F = testing::AdsTestFixture;
        // The unit with the better priority stands second in the list, so loading in list order
        // would request "a" first and fail the test. The lower number is tried first.
        F::UseUnits({F::Unit("InterA", AdType::Interstitial, 2, "a"), F::Unit("InterB", AdType::Interstitial, 1, "b")});
        if (firstFails) run.services.ads->SetLoadError("b", {3, "No fill"});
        // Five frames instead of three leave time for the failed request and then the second one.
        run.Start(1, 5);
        EXPECT_EQ(run.services.ads->LoadRequests("b"), 1) << "first fails " << firstFails;
        // When "b" loads, "a" is not requested at all; when "b" fails, "a" gets its one request
        // without the ten-second wait.
        EXPECT_EQ(run.services.ads->LoadRequests("a"), firstFails ? 1 : 0) << "first fails " << firstFails;
        // One loaded unit is enough for the whole kind to be ready, whichever unit it is.
        EXPECT_TRUE(run.Ads().IsAdReady(AdType::Interstitial));
    }
}

TEST_F(AdManagerTest, PenalisedUnitsAreNoCandidatesAndARepeatedNameLeavesOneUnit) {
    // Three entries with two distinct names: the later "Inter" takes the place of the earlier one,
    // so two units remain and the id "first" is never requested.
    UseUnits({Unit("Inter", AdType::Interstitial, 1, "first"), Unit("Other", AdType::Banner, 1, "banner"),
              Unit("Inter", AdType::Interstitial, 1, "second")});
    // Scene 0 does not load plain interstitials by itself, so any request counted below could only
    // come from the explicit load.
    Start(0);
    ASSERT_EQ(Ads().UnitCount(), 2u);
    ASSERT_EQ(Ads().UnitsOf(AdType::Interstitial).size(), 1u);
    EXPECT_EQ(Ads().FindUnit("Inter")->config.adUnitId, "second");
    Ads().FindUnit("Inter")->penaltyScore = AdUnit::MaxPenalty;
    Ads().LoadAdSequentially(AdType::Interstitial);
    // Checked before any frame has run: with no candidate left there is nothing to wait for, and
    // the loader completes within the call.
    EXPECT_EQ(Ads().GetLoadState(AdType::Interstitial), AdManager::LoadState::Completed);
    engine.Step(2);
    EXPECT_EQ(services.ads->LoadRequests("second"), 0);
    EXPECT_EQ(services.ads->LoadRequests("first"), 0);
}

TEST_F(AdManagerTest, NativeUnitNeverLoadsAndItsLoaderCompletesAfterItsWait) {
    UseUnits({Unit("Native", AdType::Native, 1, "native")});
    Start(1);
    Ads().LoadAdSequentially(AdType::Native);
    // No request goes out for a native unit, yet its loader still sits through the full ten
    // seconds, so the kind stays in progress until then.
    engine.StepSeconds(9.9);
    EXPECT_EQ(Ads().GetLoadState(AdType::Native), AdManager::LoadState::InProgress);
    engine.StepSeconds(0.2);
    EXPECT_EQ(Ads().GetLoadState(AdType::Native), AdManager::LoadState::Completed);
    EXPECT_FALSE(Ads().FindUnit("Native")->IsLoaded());
    EXPECT_EQ(services.ads->LoadRequests("native"), 0);
}

TEST_F(AdManagerTest, ShownInterstitialIsNotLoadedUntilTheReloadAfterItsClose) {
    // An ad that stays up for two seconds gives the test time to look at the unit while it is
    // showing.
    services.ads->SetShowSeconds(2.0);
    Start(1);
    AdUnit* unit = Ads().FindUnit("Interstitial");
    ASSERT_TRUE(unit->IsLoaded());
    Ads().ShowAd(AdType::Interstitial, "");
    engine.Step();
    EXPECT_FALSE(unit->IsLoaded());
    EXPECT_TRUE(Ads().IsFullScreenShowing());
    engine.StepSeconds(2.0);
    EXPECT_FALSE(Ads().IsFullScreenShowing());
    // One request came from the start and one from the close. The second has not been answered
    // yet, so the unit counts as loaded only two frames later.
    EXPECT_EQ(services.ads->LoadRequests(ServicesFixture::kInterstitial), 2);
    engine.Step(2);
    EXPECT_TRUE(unit->IsLoaded());
}

TEST_F(AdManagerTest, ShowEventsOfTheUnitsByKind) {
    Start(1);
    Ads().ShowAd(AdType::Interstitial, "");
    engine.Step(3);
    Ads().ShowAd(AdType::RewardedInter, "");
    engine.Step(3);
    // Starting on scene 1 does not load the app-open ad, so it has to be loaded before it can be
    // shown.
    Ads().LoadAdSequentially(AdType::AppOpen);
    engine.Step(2);
    Ads().ShowAd(AdType::AppOpen, "");
    engine.Step(3);
    EXPECT_EQ(FirstParameters("ad_inter_show"), std::vector<std::string>{"Interstitial"});
    EXPECT_EQ(FirstParameters("ad_open_show"), std::vector<std::string>{"AppOpen"});
    // A rewarded interstitial has no show event of its own.
    for (const auto& name : Events()) EXPECT_EQ(name.find("rewarded_inter"), std::string::npos) << name;
    const auto shows = services.analytics->SentNamed("ad_show");
    // The general ad_show event covers the three shows, the rewarded interstitial's too, while
    // only the other two kinds add an event of their own.
    ASSERT_EQ(shows.size(), 3u);
    EXPECT_EQ(shows[0].parameters, (FirebaseManager::Parameters{{"ad_type", "Interstitial"},
                                                                 {"ad_name", "Interstitial"},
                                                                 {"position", ""}}));
}

TEST_F(AdManagerTest, OpeningInterstitialCloseSendsItsShowEvent) {
    // Scene 0 is where the opening interstitial is loaded on start.
    Start(0);
    Ads().ShowAd(AdType::InterstitialOpen, "");
    engine.Step(3);
    EXPECT_EQ(FirstParameters("ad_inter_open_show"), std::vector<std::string>{"InterstitialOpen"});
}

TEST_F(AdManagerTest, PaidValueReachesTheAttributionServiceInUnitsWithItsSource) {
    Start(1);
    // The service reports the value in millionths of the currency unit, and the attribution record
    // carries whole units: 1500000 / 1000000 = 1.5.
    services.ads->Pay(ServicesFixture::kInterstitial, 1500000);
    engine.Step();
    ASSERT_EQ(services.attribution->Records().size(), 1u);
    const auto& record = services.attribution->Records().front();
    EXPECT_DOUBLE_EQ(record.revenue, 1.5);
    EXPECT_EQ(record.currency, "USD");
    EXPECT_EQ(record.mediationNetwork, "desktop");
    EXPECT_EQ(record.monetizationNetwork, "Desktop");
    EXPECT_EQ(record.parameters, (std::vector<std::pair<std::string, std::string>>{{"ad_unit_name", "desktop"},
                                                                                    {"ad_format", "Desktop panel"}}));
}

TEST_F(AdManagerTest, UnitWithoutAnIdLogsItsErrorAndTheLoaderMovesOnAfterItsWait) {
    // The unit without an id has the better priority, so the loader has to get past it before it
    // reaches "inter".
    UseUnits({Unit("NoId", AdType::Interstitial, 1, ""), Unit("Inter", AdType::Interstitial, 2, "inter")});
    Start(1);
    EXPECT_TRUE(log.Contains("No valid ad unit ID provided for NoId"));
    // A missing id is not handled like a failed load, after which the next unit is tried at once:
    // here the loader first waits out its ten seconds.
    EXPECT_EQ(services.ads->LoadRequests("inter"), 0);
    engine.StepSeconds(10.1);
    EXPECT_EQ(services.ads->LoadRequests("inter"), 1);
}

// The reward slot, the interstitial in its place, and the rewarded-video face.
class RewardTest : public AdManagerTest {
protected:
    // Keeping every answer in a list, and not just the last one, lets a check on the whole list
    // catch a missing or a doubled answer. The watched event is counted apart because it must stay
    // silent when the answer is false.
    struct Heard {
        std::vector<bool> answers;
        int watchedEvents = 0;
    };
    Heard Show(ZorvRewardedVideoManager& videos, int frames = 3) {
        Heard heard;
        videos.OnVideoWatchedEvent.Subscribe([&heard] { ++heard.watchedEvents; });
        videos.ShowVideo([&heard](bool watched) { heard.answers.push_back(watched); });
        engine.Step(frames);
        return heard;
    }
};

TEST_F(RewardTest, OnlyAnInterstitialLoadedPaysOnceAtItsCloseInsideTheCooldownWithoutTheNativePanel) {
    for (const char* unit : {ServicesFixture::kRewarded, ServicesFixture::kRewardedInter})
        services.ads->SetLoadDelay(unit, DesktopAds::kNever);
    Start(1);
    // Marks an ad as just shown, so an ordinary interstitial would now be refused. The reward
    // below must get through all the same.
    Ads().UpdateTimeShow();  // inside the cooldown
    // Neither rewarded kind has loaded; the loaded interstitial alone makes a reward available.
    EXPECT_TRUE(Ads().IsAdReady(AdType::Rewarded));
    int paid = 0;
    Ads().ShowReward([&] { ++paid; }, "double");
    EXPECT_EQ(services.ads->Shown(), std::vector<std::string>{ServicesFixture::kInterstitial});
    // The interstitial is already listed as shown within the call, but the reward waits for its
    // close a few frames later.
    EXPECT_EQ(paid, 0);
    engine.Step(3);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(Ads().HasPendingReward());
    // The order tells the path: the rewarded show is tried and fails, the interstitial is reported
    // as its backup, and the interstitial's own show event comes last.
    EXPECT_EQ(Events(), (std::vector<std::string>{"ad_show", "ad_show_failed", "ad_rewarded_backup", "ad_inter_show"}));
    EXPECT_EQ(services.analytics->SentNamed("ad_rewarded_backup").front().parameters,
              (FirebaseManager::Parameters{{"ad_type", "Interstitial"}, {"position", "double"}}));
    EXPECT_EQ(FirstParameters("ad_show_failed"), std::vector<std::string>{"Rewarded"});
    // A later close pays nothing more.
    engine.StepSeconds(31);
    // The 31 s above take this show past the cooldown, so it is an ordinary one with no reward
    // attached.
    Ads().ShowAd(AdType::Interstitial, "");
    engine.Step(3);
    EXPECT_EQ(paid, 1);
}

TEST_F(RewardTest, RewardedInterstitialAloneMakesARewardedVideoReady) {
    // With the plain interstitial held back too, the rewarded interstitial is the only unit that
    // can make the reward available.
    for (const char* unit : {ServicesFixture::kRewarded, ServicesFixture::kInterstitial})
        services.ads->SetLoadDelay(unit, DesktopAds::kNever);
    Start(1);
    EXPECT_TRUE(Ads().IsAdReady(AdType::Rewarded));
    int paid = 0;
    Ads().ShowReward([&] { ++paid; }, "");
    engine.Step(3);
    EXPECT_EQ(services.ads->Shown(), std::vector<std::string>{ServicesFixture::kRewardedInter});
    EXPECT_EQ(paid, 1);
}

TEST_F(RewardTest, WatchedVideoPaysOnceAndOneClosedEarlyReportsNotWatched) {
    Start(1);
    auto& videos = *ZorvRewardedVideoManager::Instance();
    ASSERT_TRUE(videos.IsVideoAvaliable());
    auto heard = Show(videos);
    EXPECT_EQ(heard.answers, std::vector<bool>{true});
    EXPECT_EQ(heard.watchedEvents, 1);
    EXPECT_FALSE(Ads().HasPendingReward());

    // From here on the ad closes without granting its reward, as when a player leaves early.
    services.ads->SetRewardEarned(false);
    auto skipped = Show(videos);
    EXPECT_EQ(skipped.answers, std::vector<bool>{false});
    EXPECT_EQ(skipped.watchedEvents, 0);
    // A later interstitial's close does not pay the abandoned reward.
    services.ads->SetRewardEarned(true);
    Ads().ShowAd(AdType::Interstitial, "");
    engine.Step(3);
    EXPECT_EQ(skipped.answers, std::vector<bool>{false});
    EXPECT_EQ(heard.answers, std::vector<bool>{true});
}

TEST_F(RewardTest, NothingToShowReportsNotWatchedAtOnce) {
    for (const char* unit : {ServicesFixture::kRewarded, ServicesFixture::kRewardedInter, ServicesFixture::kInterstitial})
        services.ads->SetLoadDelay(unit, DesktopAds::kNever);
    Start(1);
    auto& videos = *ZorvRewardedVideoManager::Instance();
    EXPECT_FALSE(videos.IsVideoAvaliable());
    std::vector<bool> answers;
    videos.ShowVideo([&](bool watched) { answers.push_back(watched); });
    // No frame is stepped between the call and this check: with nothing to show, the answer comes
    // before ShowVideo returns.
    EXPECT_EQ(answers, std::vector<bool>{false});
    // Both kinds report a failure, the interstitial fallback before the rewarded kind itself.
    EXPECT_EQ(FirstParameters("ad_show_failed"), (std::vector<std::string>{"Interstitial", "Rewarded"}));
}

TEST_F(RewardTest, AVideoOnTheScreenKeepsItsRewardAndASecondPressStartsNothing) {
    services.ads->SetShowSeconds(DesktopAds::kFullScreenSeconds);
    Start(1);
    auto& videos = *ZorvRewardedVideoManager::Instance();
    // Both presses write to the same list with different numbers, 1 or 0 for the first and 11 or
    // 10 for the second, so the list tells who was answered, with what and in which order.
    std::vector<int> heard;
    videos.ShowVideo([&](bool watched) { heard.push_back(watched ? 1 : 0); });
    engine.Step();
    videos.ShowVideo([&](bool watched) { heard.push_back(watched ? 11 : 10); });
    int direct = 0;
    // A payment would add 100 and a refusal adds 1, so the total of 1 proves that the refusal ran
    // once and the payment did not.
    Ads().ShowReward([&] { direct += 100; }, "", [&] { ++direct; });
    EXPECT_EQ(heard, std::vector<int>{10});
    EXPECT_EQ(direct, 1);
    EXPECT_EQ(services.ads->Shown().size(), 1u);
    engine.StepSeconds(DesktopAds::kFullScreenSeconds + 0.1);
    // The second press was turned away at once and left the first callback in place, which is
    // answered only when the video ends.
    EXPECT_EQ(heard, (std::vector<int>{10, 1}));
    EXPECT_EQ(direct, 1);
}

TEST_F(RewardTest, RewardPendingWhenItsSceneUnloadsIsNeverDeliveredIntoTheOldScene) {
    // Only an interstitial, which pays at its close: the reward waits while it shows.
    for (const char* unit : {ServicesFixture::kRewarded, ServicesFixture::kRewardedInter})
        services.ads->SetLoadDelay(unit, DesktopAds::kNever);
    services.ads->SetShowSeconds(2.0);
    Start(2);
    std::vector<bool> answers;
    int watchedEvents = 0;
    ZorvRewardedVideoManager::Instance()->OnVideoWatchedEvent.Subscribe([&] { ++watchedEvents; });
    ZorvRewardedVideoManager::Instance()->ShowVideo([&](bool watched) { answers.push_back(watched); });
    EXPECT_TRUE(Ads().HasPendingReward());
    // The race scene goes while the ad shows; its facade goes with it.
    engine.LoadScene(8, [](engine::Scene) { engine::GameObject::Create("Menu"); });
    EXPECT_FALSE(Ads().HasPendingReward());
    // The two-second ad ends within this step, so its close really happens after the scene change
    // and still finds nothing to pay.
    engine.StepSeconds(2.5);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(watchedEvents, 0);
    EXPECT_TRUE(services.analytics->SentNamed("ad_rewarded_backup").empty());
}

TEST_F(RewardTest, ARewardWithoutAPartnerStaysPendingThroughAnEarlyCloseUntilAnInterstitialPaysIt) {
    Start(1);
    services.ads->SetRewardEarned(false);
    int paid = 0;
    // No callback for a missed reward is passed. An ad closed early therefore leaves the reward
    // pending, whereas the facade's ShowVideo ends with the answer false.
    Ads().ShowReward([&] { ++paid; }, "");
    engine.Step(3);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(Ads().HasPendingReward());
    services.ads->SetRewardEarned(true);
    Ads().ShowAd(AdType::Interstitial, "");  // a pending reward skips the cooldown
    engine.Step(3);
    EXPECT_EQ(paid, 1);
}

// The desktop's defaults: only the rewarded kinds reach the screen.
class DesktopDefaultsTest : public ::testing::Test {
protected:
    // The body runs after the member has been built, so it can swap in a new ad service with
    // untouched settings. The engine must be given the same object, or the manager would talk to
    // one service while the tests read another. Both have to happen before Start.
    DesktopDefaultsTest() {
        run.services.ads = std::make_shared<DesktopAds>();
        engine::Ads::SetProvider(run.services.ads);
    }
    testing::AdsTestFixture run;
};

TEST_F(DesktopDefaultsTest, KindsNotAskedForLoadButNeverShowAndTheirShowsCloseAtOnce) {
    run.Start(1);
    for (AdType kind : {AdType::Banner, AdType::Interstitial, AdType::NativeOverlay, AdType::MREC, AdType::AppOpen})
        EXPECT_FALSE(run.Ads().Shows(kind)) << AdUnitConfig::Name(kind);
    EXPECT_TRUE(run.Ads().Shows(AdType::Rewarded));
    // Loaded and ready part ways here: the unit holds an ad, but a kind that is not shown never
    // counts as ready.
    EXPECT_TRUE(run.Ads().FindUnit("Interstitial")->IsLoaded());
    EXPECT_FALSE(run.Ads().IsAdReady(AdType::Interstitial));
    EXPECT_FALSE(run.Ads().IsAdReady(AdType::Banner));
    int closed = 0;
    // The comparison adds 1 for an interstitial and 0 for other kinds, so a close reported for the
    // banner would not be counted.
    run.Ads().OnAdClosed.Subscribe([&](AdType kind) { closed += kind == AdType::Interstitial; });
    run.Ads().ShowAd(AdType::Interstitial, "");
    run.Ads().ShowAd(AdType::Banner, "");
    EXPECT_FALSE(run.Ads().IsFullScreenShowing());
    run.engine.Step();
    // The close is still announced once although nothing was on the screen, so code that waits for
    // it can go on.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(run.services.ads->Shown().empty());
    EXPECT_FALSE(run.services.ads->FullScreenOnScreen());
    EXPECT_TRUE(run.services.ads->ViewsOnScreen().empty());
}

TEST_F(DesktopDefaultsTest, RewardedVideoIsAFiveSecondPanelThatPaysOnceWhenItEnds) {
    run.Start(1);
    auto& videos = *ZorvRewardedVideoManager::Instance();
    std::vector<bool> answers;
    videos.ShowVideo([&](bool watched) { answers.push_back(watched); });
    run.engine.Step();
    ASSERT_TRUE(run.services.ads->FullScreenOnScreen());
    EXPECT_EQ(run.services.ads->FullScreenOnScreen()->format, engine::AdFormat::Rewarded);
    // With the frame above this makes 4.92 s, just short of the panel's end; the next step brings
    // it to 5.12 s.
    run.engine.StepSeconds(4.9);
    EXPECT_TRUE(answers.empty());
    run.engine.StepSeconds(0.2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(run.services.ads->FullScreenOnScreen());
}

TEST_F(DesktopDefaultsTest, RewardedPanelClosedEarlyReportsNotWatched) {
    run.Start(1);
    auto& videos = *ZorvRewardedVideoManager::Instance();
    std::vector<bool> answers;
    videos.ShowVideo([&](bool watched) { answers.push_back(watched); });
    run.engine.StepSeconds(2.0);
    run.services.ads->CloseFullScreen();
    run.engine.Step();
    EXPECT_EQ(answers, std::vector<bool>{false});
    // This runs past the moment at which the panel would have ended by itself, so a leftover timer
    // would show up as a second answer.
    run.engine.StepSeconds(5.0);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(DesktopDefaultsTest, NoRewardedKindLoadedNeverFallsBackToAnInterstitialThatDoesNotShow) {
    for (const char* unit : {ServicesFixture::kRewarded, ServicesFixture::kRewardedInter})
        run.services.ads->SetLoadDelay(unit, DesktopAds::kNever);
    run.Start(1);
    // The interstitial holds an ad, so what rules it out as a fallback is that its kind is not
    // shown.
    ASSERT_TRUE(run.Ads().FindUnit("Interstitial")->IsLoaded());
    EXPECT_FALSE(run.Ads().IsAdReady(AdType::Rewarded));
    std::vector<int> heard;
    run.Ads().ShowReward([&] { heard.push_back(1); }, "", [&] { heard.push_back(0); });
    EXPECT_EQ(heard, std::vector<int>{0});
    // The refusal came within the call; these frames check that neither callback runs later as
    // well.
    run.engine.Step(3);
    EXPECT_EQ(heard, std::vector<int>{0});
    EXPECT_TRUE(run.services.ads->Shown().empty());
}

}  // namespace
}  // namespace vd
