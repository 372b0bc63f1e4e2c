/*
 * Drives the simulated ads with a hand-fed clock: Pump takes the current time in seconds, and the
 * outcome is checked after it. Each test that loads ads gives them handlers, most of which log
 * into a Heard, moves time on through Pump and compares the log, so both the events and their
 * order are tested. Failures, delays and payments are scripted by the ad's unit name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/ads/DesktopAds.h"

namespace engine {
namespace {

// What one ad object heard, in order.
struct Heard {
    std::vector<std::string> events;
    // The handlers hold this object's address, so a Heard has to stay in place and outlive the ads
    // that report to it.
    AdEvents Events() {
        AdEvents e;
        e.loaded = [this] { events.push_back("loaded"); };
        e.failedToLoad = [this](const AdError& err) { events.push_back("failed " + err.message); };
        e.opened = [this] { events.push_back("opened"); };
        e.failedToShow = [this](const AdError&) { events.push_back("failed to show"); };
        e.closed = [this] { events.push_back("closed"); };
        e.rewarded = [this] { events.push_back("rewarded"); };
        e.paid = [this](std::int64_t micros) { events.push_back("paid " + std::to_string(micros)); };
        e.clicked = [this] { events.push_back("clicked"); };
        return e;
    }
};

using Events = std::vector<std::string>;

TEST(DesktopAds, KindsParseFromTheOptionAndTheRewardedOnesAreAlwaysIn) {
    std::string error;
    EXPECT_EQ(DesktopAds::ParseKinds("none", error), DesktopAds::RewardedFormats());
    EXPECT_EQ(DesktopAds::ParseKinds("all", error), DesktopAds::AllFormats());
    auto some = DesktopAds::ParseKinds("banner,interstitial", error);
    ASSERT_TRUE(some);
    // The two kinds named plus the two rewarded ones that are always added.
    EXPECT_EQ(some->size(), 4u);
    EXPECT_TRUE(some->count(AdFormat::Interstitial));
    EXPECT_FALSE(DesktopAds::ParseKinds("banner,popup", error));
    EXPECT_NE(error.find("'popup'"), std::string::npos);
    DesktopAds ads(std::set<AdFormat>{});
    EXPECT_TRUE(ads.Displays(AdFormat::Rewarded));
    EXPECT_FALSE(ads.Displays(AdFormat::Banner));
}

TEST(DesktopAds, AnswersComeOnTheNextPumpAndARewardedPanelPaysBeforeItClosesAfterItsSeconds) {
    DesktopAds ads;
    Heard heard;
    auto ad = ads.Load({AdFormat::Rewarded, "r", AdPosition::Bottom}, heard.Events());
    EXPECT_TRUE(heard.events.empty());
    EXPECT_FALSE(ad->CanShow());
    ads.Pump(1.0);
    EXPECT_EQ(heard.events, Events{"loaded"});
    ASSERT_TRUE(ad->CanShow());
    ad->Show();
    EXPECT_FALSE(ad->CanShow());
    ads.Pump(1.1);
    EXPECT_EQ(heard.events, (Events{"loaded", "opened"}));
    ASSERT_TRUE(ads.FullScreenOnScreen());
    EXPECT_NEAR(ads.FullScreenOnScreen()->secondsLeft, DesktopAds::kFullScreenSeconds, 1e-9);
    // The panel's time runs from the pump that opened it at 1.1: at 6.0 it has been up for 4.9 s
    // and stays, at 6.1 the five seconds are over.
    ads.Pump(6.0);
    EXPECT_EQ(heard.events, (Events{"loaded", "opened"}));
    ads.Pump(6.1);
    EXPECT_EQ(heard.events, (Events{"loaded", "opened", "rewarded", "closed"}));
    EXPECT_FALSE(ads.FullScreenOnScreen());
}

TEST(DesktopAds, OneFullScreenAdAtATimeAndAnEarlyCloseEarnsNothing) {
    DesktopAds ads;
    Heard first, second;
    auto a = ads.Load({AdFormat::Rewarded, "a"}, first.Events());
    auto b = ads.Load({AdFormat::RewardedInterstitial, "b"}, second.Events());
    ads.Pump(0);
    a->Show();
    b->Show();
    ads.Pump(0.1);
    EXPECT_EQ(second.events, (Events{"loaded", "failed to show"}));
    // Being turned away does not use the ad up: it can be shown again, whereas a Show that
    // succeeds leaves CanShow false.
    EXPECT_TRUE(b->CanShow());
    ads.CloseFullScreen();
    ads.Pump(0.2);
    EXPECT_EQ(first.events, (Events{"loaded", "opened", "closed"}));
    EXPECT_EQ(ads.Shown(), std::vector<std::string>{"a"});
}

TEST(DesktopAds, KindsTurnedOffLoadButShowNothingAndCloseAtOnce) {
    DesktopAds ads;
    Heard inter, banner;
    auto i = ads.Load({AdFormat::Interstitial, "i"}, inter.Events());
    auto v = ads.Load({AdFormat::Banner, "v", AdPosition::Top}, banner.Events());
    ads.Pump(0);
    i->Show();
    v->Show();
    ads.Pump(0.1);
    // There is no opened event, but closed still arrives, so a caller that waits for the ad to end
    // can carry on.
    EXPECT_EQ(inter.events, (Events{"loaded", "closed"}));
    EXPECT_EQ(banner.events, Events{"loaded"});
    EXPECT_TRUE(ads.ViewsOnScreen().empty());
    EXPECT_FALSE(ads.FullScreenOnScreen());
    EXPECT_TRUE(ads.Shown().empty());
}

TEST(DesktopAds, BannerViewShowsItsContentOnceItArrivesAndGoesWithItsObject) {
    DesktopAds ads(DesktopAds::AllFormats());
    Heard heard;
    ads.SetLoadDelay("v", 2.0);
    auto v = ads.Load({AdFormat::Banner, "v", AdPosition::Top}, heard.Events());
    ads.Pump(1.0);
    EXPECT_TRUE(ads.ViewsOnScreen().empty());
    ads.Pump(2.0);
    ASSERT_EQ(ads.ViewsOnScreen().size(), 1u);
    EXPECT_EQ(ads.ViewsOnScreen()[0].position, AdPosition::Top);
    // The payment is scripted while the ad exists, yet no pump runs before the ad goes, so "paid
    // 7" never reaches the log.
    ads.Pay("v", 7);
    v.reset();
    ads.Pump(2.1);
    EXPECT_TRUE(ads.ViewsOnScreen().empty());
    EXPECT_EQ(heard.events, Events{"loaded"});  // nothing after its object went
}

TEST(DesktopAds, ScriptedFailuresNeverAnsweringLoadsAndAHandlerThatDestroysItsOwnAd) {
    DesktopAds ads;
    Heard failing, silent;
    ads.SetLoadError("f", {3, "No fill"});
    ads.SetLoadDelay("s", DesktopAds::kNever);
    auto f = ads.Load({AdFormat::Interstitial, "f"}, failing.Events());
    auto s = ads.Load({AdFormat::Interstitial, "s"}, silent.Events());
    std::unique_ptr<IAd> self;
    AdEvents destroying;
    // self is still empty when Load takes this handler. It is filled by the time loaded runs,
    // since answers wait for the next pump, and the handler then destroys the very ad that is
    // calling it.
    destroying.loaded = [&] { self.reset(); };
    self = ads.Load({AdFormat::AppOpen, "d"}, destroying);
    ads.Pump(100);
    EXPECT_EQ(failing.events, Events{"failed No fill"});
    EXPECT_TRUE(silent.events.empty());
    EXPECT_EQ(self, nullptr);
    // A failed load is not tried again by itself, even with 100 s on the clock.
    EXPECT_EQ(ads.LoadRequests("f"), 1);
}

}  // namespace
}  // namespace engine
