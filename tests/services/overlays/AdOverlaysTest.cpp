/*
 * Plays the ad overlays through scripted taps and stepped time, and checks which panels, labels
 * and ads are on the screen. The first group runs with the fixture's default of all ad formats,
 * the second with the desktop's rewarded formats, and the last compares both on the way out of a
 * race. Timed checks measure from a recorded start, because loading and taps also use up frames.
 * What the player sees is read from the layout, and what was shown or sent from the ad and
 * analytics services.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/controls/UIButton.h"
#include "services/ads/facades/ZorvRewardedVideoManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/overlays/CountdownTimer.h"
#include "services/overlays/FullScreenNativeAd.h"
#include "services/overlays/PanelLoadAds.h"
#include "services/startup/GameConfig.h"
#include "tests/services/overlays/OverlaysFixture.h"

namespace vd {
namespace {

using AdType = AdUnitConfig::AdType;
using testing::ServicesFixture;

class AdOverlaysTest : public testing::OverlaysFixture {
protected:
    void SetUp() override {
        OverlaysFixture::SetUp();
        // The overlays and services have to exist before the manual load is requested, and the
        // three frames after it let the loads answer. The tests below rely on ads that are ready
        // when they begin.
        LoadAdOverlays();
        Ads().LoadAdManual();
        fx.Step(3);
    }
    double Now() { return fx.clock().Now(); }
    // The script names a target from the layout's root, which On, Text and Find leave out of their
    // paths.
    void Tap(const std::string& path) { Play("0 tap AdOverlays/" + path, 2); }
};

// Closing the panel does not stop its 15 s timer. The first show at 0 s is closed at 6 s, the
// second begins at 10 s, and the first timer hides it at 15 s, after only 5 s on the screen.
TEST_F(AdOverlaysTest, FullScreenPanelClosedByThePlayerAndShownAgainIsClosedByTheFirstShowsTimer) {
    auto* panel = FullScreenNativeAd::Instance();
    ASSERT_NE(panel, nullptr);
    const double start = Now();
    panel->ShowFullScreenAd();
    fx.Step();
    EXPECT_TRUE(On("NativeAd/Panel"));
    EXPECT_FALSE(On("NativeAd/Panel/Close"));
    EXPECT_EQ(Text("NativeAd/Panel/Skip"), "Skip Ad in 5");
    EXPECT_TRUE(services.ads->IsDisplayed(ServicesFixture::kNativeOverlay));
    // Steps to an absolute mark, here 5.1 s after the start, so that the frames used by earlier
    // steps and taps do not add up to a drift.
    fx.StepSeconds(start + 5.1 - Now());
    EXPECT_TRUE(On("NativeAd/Panel/Close"));
    EXPECT_FALSE(On("NativeAd/Panel/Skip"));
    fx.StepSeconds(start + 6.0 - Now());
    Tap("NativeAd/Panel/Close");
    EXPECT_FALSE(On("NativeAd/Panel"));
    EXPECT_FALSE(services.ads->IsDisplayed(ServicesFixture::kNativeOverlay));
    fx.StepSeconds(start + 10.0 - Now());
    ASSERT_TRUE(Ads().IsAdReady(AdType::NativeOverlay));  // reloaded after its close
    panel->ShowFullScreenAd();
    fx.StepSeconds(start + 14.9 - Now());
    EXPECT_TRUE(On("NativeAd/Panel"));
    EXPECT_TRUE(services.analytics->SentNamed("ad_native_auto_hide").empty());
    fx.StepSeconds(0.2);
    EXPECT_FALSE(On("NativeAd/Panel"));
    ASSERT_EQ(services.analytics->SentNamed("ad_native_auto_hide").size(), 1u);
    EXPECT_FALSE(services.analytics->SentNamed("ad_native_auto_hide").front().hasParameters);
    // The second timer is due at about 25 s and this step ends just past that, so a second event
    // would have been recorded by now.
    fx.StepSeconds(10.0);  // the second show's timer finds the panel closed
    EXPECT_EQ(services.analytics->SentNamed("ad_native_auto_hide").size(), 1u);
}

TEST_F(AdOverlaysTest, MissingNativeOverlayShowsNoPanel) {
    Ads().HideNativeOverlay();  // gone; its reload answers on the next frame
    FullScreenNativeAd::Instance()->ShowFullScreenAd();
    fx.Step();
    EXPECT_FALSE(On("NativeAd/Panel"));
    EXPECT_TRUE(log.Contains("NativeOverlayAd is not loaded yet."));
}

TEST_F(AdOverlaysTest, BreakPanelCountsDownFromTheRemoteCountDownTimeAndOnlyItsCloseCloses) {
    GameConfig::CountDownTime = 3;
    auto* breakPanel = PanelLoadAds::Instance();
    ASSERT_TRUE(Ads().IsDurationPanelBreak());
    breakPanel->ShowPanel();
    EXPECT_TRUE(On("BreakAd/Panel"));
    auto* button = Find("BreakAd/Panel/CountDown")->GetComponent<engine::ui::UIButton>();
    // Seeded before the first step, so the state right after ShowPanel counts as well. Label and
    // TimeRemain are compared as a pair, and a change in either adds an entry. That is why "3" is
    // expected twice: the number moves once while the text stays the same.
    std::vector<std::pair<std::string, int>> seen{{Text("BreakAd/Panel/CountDown/Label"), breakPanel->TimeRemain}};
    std::vector<bool> enabled{button->isEnabled()};
    // Sampling after each frame keeps a short-lived state from slipping through. Both lists grow
    // together, so enabled[i] belongs to labels[i], and the button is usable only in the fifth
    // entry, "Close".
    for (int i = 0; i < 60 * 6; ++i) {
        fx.Step();
        std::pair<std::string, int> now{Text("BreakAd/Panel/CountDown/Label"), breakPanel->TimeRemain};
        if (now != seen.back()) {
            seen.push_back(now);
            enabled.push_back(button->isEnabled());
        }
    }
    std::vector<std::string> labels;
    for (const auto& [text, remain] : seen) labels.push_back(text);
    EXPECT_EQ(labels, (std::vector<std::string>{"3", "3", "2", "1", "Close"}));
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false, true}));
    // The interstitial under the panel ("loadads") closed without the native panel after it.
    EXPECT_EQ(services.ads->Shown(), std::vector<std::string>{ServicesFixture::kInterstitial});
    EXPECT_FALSE(On("NativeAd/Panel"));
    EXPECT_TRUE(services.ads->IsDisplayed(ServicesFixture::kMrec));
    Tap("BreakAd/Panel/CountDown");
    EXPECT_FALSE(On("BreakAd/Panel"));
    EXPECT_FALSE(services.ads->IsDisplayed(ServicesFixture::kMrec));
    EXPECT_FALSE(Ads().IsDurationInterstitialPass());  // the close restarts the cooldown
}

TEST_F(AdOverlaysTest, TapOnTheCountDownBeforeItReadsCloseDoesNothing) {
    PanelLoadAds::Instance()->ShowPanel();
    fx.Step(3);  // the interstitial over it has closed
    // The panel is still counting here, so the button is disabled and the tap must not close it.
    Tap("BreakAd/Panel/CountDown");
    EXPECT_TRUE(On("BreakAd/Panel"));
}

// After three frames the rectangle is neither displayed nor ready. It is dropped, not kept loaded
// for the next time the panel opens.
TEST_F(AdOverlaysTest, RectangleThatLoadsWhileTheBreakPanelIsHiddenGoesAtOnce) {
    Ads().ShowAd(AdType::MREC, "");
    fx.Step(3);
    EXPECT_FALSE(services.ads->IsDisplayed(ServicesFixture::kMrec));
    EXPECT_FALSE(Ads().IsAdReady(AdType::MREC));
}

// The count moves in steps of one second: 2.5 reads as 3, 1.5 as 2 and 0.5 as 1. The third step
// passes zero, so the button appears at 3 s and not at 2.5 s.
TEST_F(AdOverlaysTest, SkipCountDownOfTwoAndAHalfSecondsShowsThreeTwoOneAndTheButtonAtThreeSeconds) {
    auto* timer = Find("NativeAd/Panel")->GetComponent<CountdownTimer>();
    timer->countdownTime = 2.5f;
    const double start = Now();
    // Activating the panel starts the count, so the time has to be set before this line. The label
    // is already right without a step in between.
    Find("NativeAd/Panel")->SetActive(true);
    EXPECT_EQ(Text("NativeAd/Panel/Skip"), "Skip Ad in 3");
    EXPECT_FALSE(On("NativeAd/Panel/Close"));
    fx.StepSeconds(start + 1.05 - Now());
    EXPECT_EQ(Text("NativeAd/Panel/Skip"), "Skip Ad in 2");
    fx.StepSeconds(start + 2.05 - Now());
    EXPECT_EQ(Text("NativeAd/Panel/Skip"), "Skip Ad in 1");
    fx.StepSeconds(start + 2.95 - Now());
    EXPECT_FALSE(On("NativeAd/Panel/Close"));
    fx.StepSeconds(start + 3.05 - Now());
    EXPECT_TRUE(On("NativeAd/Panel/Close"));
    EXPECT_TRUE(log.Contains("Countdown Finished!"));
}

// The desktop's defaults: the player's rewarded video is a panel of five seconds.
class DesktopAdPanelTest : public testing::OverlaysFixture {
protected:
    DesktopAdPanelTest() : OverlaysFixture(engine::DesktopAds::RewardedFormats()) {}
    void SetUp() override {
        OverlaysFixture::SetUp();
        services.ads->SetShowSeconds(engine::DesktopAds::kFullScreenSeconds);
        LoadAdOverlays();
    }
};

TEST_F(DesktopAdPanelTest, RewardedPanelCountsItsSecondsAndPaysOnceWhenItEnds) {
    // Collecting the answers in a list, not in one flag, makes a second callback visible as a
    // second entry.
    std::vector<bool> answers;
    ZorvRewardedVideoManager::Instance()->ShowVideo([&](bool watched) { answers.push_back(watched); });
    fx.Step(2);
    EXPECT_TRUE(On("DesktopAds/FullScreen"));
    EXPECT_EQ(Text("DesktopAds/FullScreen/Frame/Title"), "REWARDED VIDEO");
    EXPECT_EQ(Text("DesktopAds/FullScreen/Frame/Seconds"), "5");
    // Three of the five seconds pass, leaving "2" on the label. The 2.1 s stepped further down
    // then carry the panel past its end.
    fx.StepSeconds(3.0);
    EXPECT_EQ(Text("DesktopAds/FullScreen/Frame/Seconds"), "2");
    // The panel covers the screen: nothing under it takes a touch.
    EXPECT_EQ(script.driver().HitAt({200, 600}), Find("DesktopAds/FullScreen/Filter"));
    fx.StepSeconds(2.1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(On("DesktopAds/FullScreen"));
    EXPECT_FALSE(On("DesktopAds/Views/Banner"));
}

TEST_F(DesktopAdPanelTest, ClosingThePanelEarlyPaysNothingAndSaysSo) {
    std::vector<bool> answers;
    ZorvRewardedVideoManager::Instance()->ShowVideo([&](bool watched) { answers.push_back(watched); });
    fx.StepSeconds(1.0);
    Play("0 tap AdOverlays/DesktopAds/FullScreen/Frame/Close", 2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(On("DesktopAds/FullScreen"));
    // Runs past the moment when the full five seconds would have ended, to show that the closed
    // panel sends no late second answer.
    fx.StepSeconds(5.0);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

// Each kind is requested directly or through its game panel. The game's own panels must stay
// hidden too, or the player would face a break or native panel with no ad in it.
TEST_F(DesktopAdPanelTest, NoBannerRectangleOrInterstitialEverReachesTheScreen) {
    Ads().LoadAdManual();
    Ads().ShowAd(AdType::Banner, "");
    Ads().ShowAd(AdType::MREC, "");
    Ads().ShowAd(AdType::Interstitial, "");
    PanelLoadAds::Instance()->ShowPanel();
    FullScreenNativeAd::Instance()->ShowFullScreenAd();
    fx.Step(5);
    for (const char* path : {"DesktopAds/FullScreen", "DesktopAds/Views/Banner", "DesktopAds/Views/MREC",
                             "DesktopAds/Views/NativeOverlay", "NativeAd/Panel", "BreakAd/Panel"})
        EXPECT_FALSE(On(path)) << path;
    EXPECT_TRUE(services.ads->Shown().empty());
}

// The break between races, with the interstitial kinds turned on and with the desktop's defaults.
class RaceBreakTest : public testing::OverlaysFixture, public ::testing::WithParamInterface<bool> {
protected:
    RaceBreakTest()
        : OverlaysFixture(GetParam() ? engine::DesktopAds::AllFormats() : engine::DesktopAds::RewardedFormats()) {}
};

TEST_P(RaceBreakTest, LeavingARaceOffersTheBreakPanelOnlyWhenInterstitialsReachTheScreen) {
    const bool interstitialsOn = GetParam();
    LoadAdOverlays();
    // Entering the race must not open the panel. The offer comes with the next scene change, when
    // the race is left for the menu.
    fx.LoadScene(2, [](engine::Scene) { engine::GameObject::Create("Race"); });
    fx.Step(3);
    EXPECT_FALSE(On("BreakAd/Panel"));
    fx.LoadScene(8, [](engine::Scene) { engine::GameObject::Create("Menu"); });
    fx.Step(3);
    EXPECT_EQ(On("BreakAd/Panel"), interstitialsOn);
    // The emptiness test has to come first, because back() on an empty list is undefined.
    const bool interstitialShown =
        !services.ads->Shown().empty() && services.ads->Shown().back() == ServicesFixture::kInterstitial;
    EXPECT_EQ(interstitialShown, interstitialsOn);
}

INSTANTIATE_TEST_SUITE_P(InterstitialsOnAndOff, RaceBreakTest, ::testing::Bool());

}  // namespace
}  // namespace vd
