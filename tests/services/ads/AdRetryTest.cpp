/*
 * Checks how failed ad loads are spaced out and when they stop. The first cases use the retry
 * controller alone, with its random source replaced so that delays come out exact. The others run
 * the ad manager with scripted load errors and compare the times of its requests with the expected
 * ones. Two things limit retries: the controller's failure counts, kept per unit name and in
 * total, and a penalty score on each unit. A later load of the kind or a network comeback that
 * lasts clears them again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ads/AdManager.h"
#include "services/ads/GlobalAdRetryController.h"
#include "tests/services/ads/AdsTestFixture.h"

namespace vd {
namespace {

using AdType = AdUnitConfig::AdType;
using engine::DesktopAds;

TEST(GlobalAdRetryController, DelaysGrowByPowersOfTwoOverTheBaseWithJitterAndOtherKindsWaitOneSecond) {
    GlobalAdRetryController retries;
    // Returning the upper bound gives every delay its largest jitter.
    retries.SetRandomSource([](float, float hi) { return hi; });
    struct Case {
        AdType kind;
        int failures;
        float delay;
    };
    // An interstitial waits 2 s doubled per failure plus up to 1 s: one failure gives 4 + 1 = 5,
    // three give 16 + 1 = 17. A banner starts from 1 s with up to 0.5 s: two failures give 4 + 0.5
    // = 4.5. The last two kinds have no manager and stay at 1 s.
    for (const Case c : {Case{AdType::Banner, 0, 1.5f}, Case{AdType::Banner, 2, 4.5f}, Case{AdType::Interstitial, 1, 5.0f},
                         Case{AdType::Interstitial, 3, 17.0f}, Case{AdType::Rewarded, 2, 9.0f},
                         Case{AdType::AppOpen, 1, 4.5f}, Case{AdType::NativeOverlay, 5, 1.0f},
                         Case{AdType::RewardedInter, 2, 1.0f}}) {
        // One controller serves every row, so each gets its own name, such as "Banner2", and no
        // count carries over from another row.
        const std::string name = std::string(AdUnitConfig::Name(c.kind)) + std::to_string(c.failures);
        for (int i = 0; i < c.failures; ++i) retries.IncreaseRetry(c.kind, name);
        EXPECT_FLOAT_EQ(retries.GetRetryDelay(c.kind, name), c.delay) << name;
        // For a kind without a manager the increases leave no trace and the count stays 0.
        EXPECT_EQ(retries.GetRetryCount(c.kind, name), retries.ManagerOf(c.kind) ? c.failures : 0) << name;
    }
    retries.SetRandomSource([](float lo, float) { return lo; });
    // A name without any failure gets the bare base, here 2 s with the lowest jitter.
    EXPECT_FLOAT_EQ(retries.GetRetryDelay(AdType::Interstitial, "never failed"), 2.0f);
}

TEST(GlobalAdRetryController, ShouldRetryStopsAtEachKindsMaximumAndAtTheTotalLimitWithAWarning) {
    engine::LogCapture log;
    GlobalAdRetryController retries;
    for (int i = 0; i < 2; ++i) retries.IncreaseRetry(AdType::Banner, "b");
    // Two failures use up the banner's allowance, while a name never seen and a kind without a
    // manager may still retry.
    EXPECT_FALSE(retries.ShouldRetry(AdType::Banner, "b"));
    EXPECT_TRUE(retries.ShouldRetry(AdType::Rewarded, "unknown"));
    EXPECT_TRUE(retries.ShouldRetry(AdType::MREC, "no manager"));
    for (int i = 0; i < 8; ++i) retries.IncreaseRetry(AdType::Rewarded, "r");
    retries.IncreaseRetry(AdType::MREC, "not counted");
    // Two banner and eight rewarded failures make ten. The rectangle's increase is not added, as
    // its kind has no manager.
    EXPECT_EQ(retries.totalRetryCount, 10);
    // The same question was answered with yes above; at a total of ten even a kind without its own
    // limit is refused.
    EXPECT_FALSE(retries.ShouldRetry(AdType::MREC, "no manager"));
    EXPECT_TRUE(log.Contains("[GlobalRetry] Total retry limit exceeded. No more retry allowed."));
}

class AdRetryTest : public ::testing::Test, public testing::AdsTestFixture {
protected:
    // Maps 0 to the lower bound, 1 to the upper and values between them in proportion. Call it
    // before the first failure, or that delay is drawn at random.
    void PinJitter(float at) {
        Ads().RetryController().SetRandomSource([at](float lo, float hi) { return lo + at * (hi - lo); });
    }
    void ExpectLoadsAt(const std::string& unit, const std::vector<double>& times, const std::string& what) {
        const auto seen = services.ads->LoadRequestTimes(unit);
        // An assertion in a helper leaves only the helper, but that is enough to keep the loop
        // below from reading past the shorter list.
        ASSERT_EQ(seen.size(), times.size()) << what;
        for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(seen[i], times[i], 0.15) << what << " load " << i;
    }
};

// One engine at a time: each case runs its own.
TEST(AdRetryBackOff, OneFailingInterstitialBacksOffTwiceAndIsPenalisedAfterItsThirdFailure) {
    // The expected times add up the waits: without jitter 4 s and then 8 s give loads at 0, 4 and
    // 12; with full jitter 5 s and 9 s give 0, 5 and 14.
    for (const auto& [jitter, times] : std::vector<std::pair<float, std::vector<double>>>{{0.0f, {0, 4, 12}},
                                                                                           {1.0f, {0, 5, 14}}}) {
        testing::AdsTestFixture run;
        using F = testing::AdsTestFixture;
        F::UseUnits({F::Unit("Inter", AdType::Interstitial, 1, "inter")});
        run.services.ads->SetLoadError("inter", {3, "No fill"});
        // No frames are run, so the random source is replaced before the first load can fail and
        // draw its delay.
        run.Start(1, 0);
        run.Ads().RetryController().SetRandomSource([jitter](float lo, float hi) { return lo + jitter * (hi - lo); });
        // A fourth load would be due at 31 s at the latest (14 + 17), so 40 s is long enough to
        // prove that it never comes.
        run.engine.StepSeconds(40);
        const auto seen = run.services.ads->LoadRequestTimes("inter");
        ASSERT_EQ(seen.size(), 3u) << "jitter " << jitter;
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(seen[i], times[i], 0.15) << "jitter " << jitter << " load " << i;
        EXPECT_EQ(run.Ads().FindUnit("Inter")->penaltyScore, 3);
        // The third wait still runs to its end and is logged, but the unit is penalised by then
        // and no request follows.
        EXPECT_TRUE(run.log.Contains("[AdManager] Retry loading Interstitial after " +
                                     std::string(jitter == 0 ? "16.0" : "17.0") + "s"));
    }
}

TEST_F(AdRetryTest, FailingNativeOverlayIsRetriedEverySecondThreeTimesThenWaits) {
    UseUnits({Unit("Overlay", AdType::NativeOverlay, 1, "overlay")});
    services.ads->SetLoadError("overlay", {3, "No fill"});
    Start(1, 0);
    engine.StepSeconds(10);
    // Three failures penalise the unit. The count of this kind stays at 0, so it is the penalty
    // that ends the retries, not the controller.
    ExpectLoadsAt("overlay", {0, 1, 2}, "native overlay");
    EXPECT_EQ(Ads().RetryController().GetRetryCount(AdType::NativeOverlay, "Overlay"), 0);
    EXPECT_TRUE(Ads().FindUnit("Overlay")->IsPenalized());
}

TEST_F(AdRetryTest, AppOpenAndMediumRectangleFailuresScheduleNoRetry) {
    UseUnits({Unit("Open", AdType::AppOpen, 1, "open"), Unit("Rect", AdType::MREC, 1, "rect")});
    services.ads->SetLoadError("open", {3, "No fill"});
    services.ads->SetLoadError("rect", {3, "No fill"});
    Start(1);
    Ads().LoadAdSequentially(AdType::AppOpen);
    // The rectangle is not loaded explicitly; its single request comes without a
    // LoadAdSequentially call in this test.
    Ads().ShowAd(AdType::MREC, "");
    engine.StepSeconds(20);
    EXPECT_EQ(services.ads->LoadRequests("open"), 1);
    EXPECT_EQ(services.ads->LoadRequests("rect"), 1);
    // A failed app-open load leaves the penalty untouched too, not just the retry schedule.
    EXPECT_EQ(Ads().FindUnit("Open")->penaltyScore, 0);
}

TEST_F(AdRetryTest, OneFailureRaisesTheCountsAndPenaltiesOfEveryUnitOfTheKind) {
    UseUnits({Unit("A", AdType::Interstitial, 1, "a"), Unit("B", AdType::Interstitial, 2, "b")});
    services.ads->SetLoadError("a", {3, "No fill"});
    // The second unit never answers, so the only failure is that of "a", and whatever "B" shows
    // below comes from it.
    services.ads->SetLoadDelay("b", DesktopAds::kNever);
    Start(1);
    for (const char* name : {"A", "B"}) {
        EXPECT_EQ(Ads().FindUnit(name)->penaltyScore, 1) << name;
        EXPECT_EQ(Ads().RetryController().GetRetryCount(AdType::Interstitial, name), 1) << name;
    }
}

TEST_F(AdRetryTest, RetryWhoseKindLoadedDuringTheWaitEndsWithoutLoading) {
    UseUnits({Unit("Inter", AdType::Interstitial, 1, "inter")});
    services.ads->SetLoadError("inter", {3, "No fill"});
    Start(1, 0);
    // With the jitter at 0 the pending retry is due 4 s after the first failure.
    PinJitter(0);
    engine.Step(3);
    ASSERT_EQ(services.ads->LoadRequests("inter"), 1);
    // An empty error lets the next load succeed, so the manual load below fills the kind while the
    // retry is still waiting.
    services.ads->SetLoadError("inter", {});
    Ads().LoadAdSequentially(AdType::Interstitial);
    engine.Step(2);
    ASSERT_TRUE(Ads().IsAdReady(AdType::Interstitial));
    engine.StepSeconds(6);
    // One failed request and one manual one. The retry woke up within these six seconds, found the
    // kind loaded and ended without a request or a log line.
    EXPECT_EQ(services.ads->LoadRequests("inter"), 2);
    EXPECT_FALSE(log.Contains("[AdManager] Retry loading Interstitial"));
    // A load of the kind clears its counts and penalties.
    EXPECT_EQ(Ads().FindUnit("Inter")->penaltyScore, 0);
}

TEST_F(AdRetryTest, NetworkComebackThatHoldsResetsEveryPenaltyAndReschedulesWhatIsMissing) {
    services.network->SetOnline(false);
    Start(1, 0);
    PinJitter(0);
    engine.Step(3);
    AdUnit* inter = Ads().FindUnit("Interstitial");
    // The penalty and the count are set by hand on a unit that needs no reload, so it is the
    // comeback that has to clear them.
    inter->penaltyScore = 3;
    Ads().RetryController().IncreaseRetry(AdType::Interstitial, "Interstitial");
    engine.StepSeconds(6);  // the check at 5 s saw the device offline
    services.network->SetOnline(true);
    engine.StepSeconds(4.2);  // the check at 10 s sees it online
    EXPECT_TRUE(log.Contains("[AdManager] Internet connection appears to be back. Validating..."));
    EXPECT_FALSE(log.Contains("[AdManager] Network restored."));
    // Being online once is not enough: the connection must hold for two seconds after the check at
    // 10 s, and this step ends shortly after 12 s.
    engine.StepSeconds(2.0);
    EXPECT_TRUE(log.Contains("[AdManager] Internet confirmed stable. Reloading ads..."));
    EXPECT_TRUE(log.Contains("[AdManager] Network restored. Resetting penalties and retrying ad loads."));
    EXPECT_EQ(inter->penaltyScore, 0);
    EXPECT_EQ(Ads().RetryController().GetRetryCount(AdType::Interstitial, "Interstitial"), 0);
    // On scene 1 neither the opening interstitial nor the app-open ad was loaded; the rectangle
    // is never rescheduled.
    EXPECT_TRUE(log.Contains("[AdManager] Scheduling retry for Ad: InterstitialOpen after 1.0s"));
    // The missing kinds are spread out, one second apart, instead of being requested together.
    EXPECT_TRUE(log.Contains("[AdManager] Scheduling retry for Ad: AppOpen after 2.0s"));
    EXPECT_FALSE(log.Contains("[AdManager] Scheduling retry for Ad: MREC"));
    // The word "after" in the searched text matters: without it the line for InterstitialOpen
    // would match as well.
    EXPECT_FALSE(log.Contains("[AdManager] Scheduling retry for Ad: Interstitial after"));
    // Covers both scheduled waits, the 1 s and the 2 s one.
    engine.StepSeconds(2.5);
    EXPECT_EQ(services.ads->LoadRequests(testing::ServicesFixture::kInterstitialOpen), 1);
    EXPECT_EQ(services.ads->LoadRequests(testing::ServicesFixture::kAppOpen), 1);
}

TEST_F(AdRetryTest, ComebackThatDoesNotHoldForTwoSecondsRestoresNothing) {
    services.network->SetOnline(false);
    Start(1, 0);
    engine.StepSeconds(6);
    services.network->SetOnline(true);
    engine.StepSeconds(4.2);
    // The device drops out again at about 10.2 s, inside the validation that began at 10 s, so the
    // check at its end fails.
    services.network->SetOnline(false);
    engine.StepSeconds(2.0);
    EXPECT_TRUE(log.Contains("Validating..."));
    EXPECT_FALSE(log.Contains("[AdManager] Network restored."));
}

}  // namespace
}  // namespace vd
