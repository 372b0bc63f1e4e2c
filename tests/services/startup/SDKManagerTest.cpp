/*
 * Checks how the services start: analytics first, then the ad manager, consent, the ad SDK and the
 * first loads. The order is read from captured log lines, and the number of real starts from the
 * ad service's request counter. Consent and initialization can be held back and answered by hand,
 * which lets the tests cover early consent, a failed start and a refusal. The start state is
 * shared by all mediation objects, as the last test shows with two of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ads/AdManager.h"
#include "services/ads/GoogleAdmobMediation.h"
#include "services/analytics/FirebaseManager.h"
#include "tests/services/ads/AdsTestFixture.h"

namespace vd {
namespace {

using AdType = AdUnitConfig::AdType;

class SDKManagerTest : public ::testing::Test, public testing::AdsTestFixture {
protected:
    int Lines(const std::string& text) const {
        int n = 0;
        // Compares whole lines, unlike Index, which accepts a fragment. The comparison adds 1 for
        // a match and 0 otherwise.
        for (const auto& [level, line] : log.Lines()) n += line == text;
        return n;
    }
    // Where the first line holding the text was logged.
    int Index(const std::string& fragment) const {
        const auto& lines = log.Lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].second.find(fragment) != std::string::npos) return static_cast<int>(i);
        // -1 stands for a line that was never logged, so callers have to rule it out before
        // comparing positions.
        return -1;
    }
};

TEST_F(SDKManagerTest, AnalyticsComeFirstThenTheAdManagerConsentTheStartAndTheFirstLoads) {
    Start(0);
    std::vector<int> at;
    for (const char* step : {"[SDKManager] Analytics manager created", "[SDKManager] Ad manager created",
                             "[GoogleAdmobMediation] Gathering consent...", "[GoogleAdmobMediation] Consent status: NotRequired",
                             "[GoogleAdmobMediation] Starting the ad SDK...", "Adapter desktop is Ready",
                             "Loading ad Rewarded with ID", "Loading ad RewardedInter with ID",
                             "Loading ad InterstitialOpen with ID", "OnAdLoaded:Rewarded"})
        at.push_back(Index(step));
    // Presence is checked separately because -1 is smaller than any real position: a missing first
    // step would pass the order check below.
    for (std::size_t i = 0; i < at.size(); ++i) EXPECT_GE(at[i], 0) << "step " << i;
    for (std::size_t i = 1; i < at.size(); ++i) EXPECT_LT(at[i - 1], at[i]) << "step " << i;
    EXPECT_TRUE(services.ads->EventsOnMainThread());
}

// With consent already stored, the start is requested before the gathering and again after it. The
// second request finds the first one and only logs, so the service sees a single initialization.
TEST_F(SDKManagerTest, ConsentGivenInAnEarlierRunAsksForTheStartTwiceAndStartsOnce) {
    services.consent->SetCanRequestAds(true);
    Start(1);
    EXPECT_EQ(Lines("[GoogleAdmobMediation] Starting the ad SDK..."), 1);
    EXPECT_EQ(Lines("[GoogleAdmobMediation] The ad SDK is already starting or started"), 1);
    EXPECT_EQ(services.ads->InitializeRequests(), 1);
    EXPECT_LT(Index("Starting the ad SDK"), Index("Gathering consent"));
    EXPECT_TRUE(Ads().IsServiceAdInitialized());
}

TEST_F(SDKManagerTest, FailedStartIsLoggedAndTheNextInitStartsAgain) {
    // Holding the initialization keeps it pending until the test fails or finishes it.
    services.ads->SetHoldInitialize(true);
    Start(1);
    services.ads->FailInitialize();
    engine.Step();
    EXPECT_TRUE(log.Contains("[GoogleAdmobMediation] The ad SDK failed to start"));
    // A failure empties the state again instead of storing false, and that lets the next Init make
    // a second request.
    EXPECT_FALSE(GoogleAdmobMediation::StartState().has_value());
    EXPECT_FALSE(Ads().IsServiceAdInitialized());
    Ads().Init();  // as remote configuration does
    engine.Step();
    services.ads->FinishInitialize();
    engine.Step(3);
    EXPECT_EQ(services.ads->InitializeRequests(), 2);
    EXPECT_EQ(GoogleAdmobMediation::StartState(), std::optional<bool>(true));
    EXPECT_TRUE(Ads().IsServiceAdInitialized());
    EXPECT_TRUE(Ads().IsAdReady(AdType::Rewarded));
}

TEST_F(SDKManagerTest, ConsentThatNeverAllowsAdsNeverStartsTheSdkAndEveryShowIsRefused) {
    services.consent->SetHold(true);
    Start(1);
    // The answer carries both an error and a refusal. The error is logged and the SDK is not
    // started, so the show below is turned down.
    services.consent->Answer(std::string("the form could not be shown"), false);
    engine.Step(3);
    EXPECT_TRUE(log.Contains("Failed to gather consent with error: the form could not be shown"));
    EXPECT_EQ(services.ads->InitializeRequests(), 0);
    Ads().ShowAd(AdType::Rewarded, "");
    EXPECT_TRUE(log.Contains("[AdManager] Ads not pass in config."));
    EXPECT_TRUE(services.ads->Shown().empty());
}

// The second call comes while the first start is still pending, so it adds no start and its object
// gets no event. Code that needs the result regardless of who started the SDK has to ask the
// static IsInitialized.
TEST(GoogleAdmobMediation, OnlyTheObjectWhoseCallStartedTheSdkHearsItsCompletion) {
    testing::AdsTestFixture run;
    auto first = std::make_shared<GoogleAdmobMediation>();
    auto second = std::make_shared<GoogleAdmobMediation>();
    int firstDone = 0, secondDone = 0;
    first->onInitDone.Subscribe([&] { ++firstDone; });
    second->onInitDone.Subscribe([&] { ++secondDone; });
    first->InitializeGoogleMobileAds();
    second->InitializeGoogleMobileAds();
    // Delivers the pending completion; both subscriptions have to be in place before this.
    run.services.ads->Pump(0);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 0);
    EXPECT_TRUE(GoogleAdmobMediation::IsInitialized());
}

}  // namespace
}  // namespace vd
