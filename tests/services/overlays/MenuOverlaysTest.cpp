/*
 * Plays the menu's two overlays, the one for app-open ads and the connectivity popup, through
 * simulated pauses, network changes and stepped time. The app-open tests leave and re-enter the
 * foreground and follow the overlay until it hides. The popup tests switch the network on and off
 * around the periodic check. Providers, load delays and configuration are set before the layout
 * loads, since loading it also starts the services.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/widgets/UISprite.h"
#include "services/connectivity/NetworkPopupManager.h"
#include "services/overlays/PanelOpenAds.h"
#include "services/startup/GameConfig.h"
#include "tests/services/overlays/OverlaysFixture.h"

namespace vd {
namespace {

using AdType = AdUnitConfig::AdType;
using testing::ServicesFixture;

class MenuOverlaysTest : public testing::OverlaysFixture {
protected:
    double Now() { return fx.clock().Now(); }
    // The window is minimised and shown again.
    void BackToTheForeground() {
        // Each change gets a frame of its own, so the return is handled after the pause and not
        // merged with it.
        fx.engine().NotifyPause(true);
        fx.Step();
        fx.engine().NotifyPause(false);
        fx.Step();
    }
    float Fill() { return Find("OpenAds/Content/Bar/Fill")->GetComponent<engine::ui::UISprite>()->fillAmount(); }
};

TEST_F(MenuOverlaysTest, ComingBackWithinTheCooldownShowsNoAppOpenOverlayAndAfterItShowsTheAd) {
    LoadMenuOverlays();
    fx.Step(3);
    // Starts the cooldown now. A return after about 20 s falls inside it, and one after about 31 s
    // falls outside.
    Ads().UpdateTimeShow();
    fx.StepSeconds(20);
    BackToTheForeground();
    EXPECT_FALSE(On("OpenAds/Content"));
    EXPECT_TRUE(log.Contains("OnAppStateChanged: Foreground"));
    fx.StepSeconds(11);
    BackToTheForeground();
    EXPECT_TRUE(On("OpenAds/Content"));
    EXPECT_TRUE(log.Contains("App Open Ad not ready, loading ad"));
    fx.Step(3);
    // Loaded while the overlay runs: shown, and its close hides the overlay after 2 s and 0.3 s.
    EXPECT_EQ(services.ads->Shown().back(), ServicesFixture::kAppOpen);
    EXPECT_TRUE(log.Contains("HidePopup called"));
    fx.StepSeconds(2.0);
    EXPECT_TRUE(On("OpenAds/Content"));
    fx.StepSeconds(0.4);
    EXPECT_FALSE(On("OpenAds/Content"));
}

TEST_F(MenuOverlaysTest, AppOpenAdThatNeverLoadsLetsTheBarFillOverItsDurationThenHides) {
    services.ads->SetLoadDelay(ServicesFixture::kAppOpen, engine::DesktopAds::kNever);
    LoadMenuOverlays();
    fx.Step(3);
    BackToTheForeground();
    const double start = Now();
    ASSERT_TRUE(On("OpenAds/Content"));
    // Half of the 5 s duration gives a fill of 0.5. The tolerance allows for the mark falling
    // between two frames.
    fx.StepSeconds(start + 2.5 - Now());
    EXPECT_NEAR(Fill(), 0.5f, 0.02f);
    fx.StepSeconds(start + 5.05 - Now());
    EXPECT_FLOAT_EQ(Fill(), 0.0f);  // reset by the hide once it was full
    // The bar is full at 5 s and the hide takes 2.3 s more, so the overlay is gone by about 7.45
    // s.
    fx.StepSeconds(2.4);
    EXPECT_FALSE(On("OpenAds/Content"));
}

TEST_F(MenuOverlaysTest, AppOpenTurnedOffOnTheDesktopShowsNoOverlay) {
    // The fixture's pointer and the engine's provider must be the same object, or the request
    // count below would be read from a provider that is not in use.
    services.ads = std::make_shared<engine::DesktopAds>();
    engine::Ads::SetProvider(services.ads);
    LoadMenuOverlays();
    fx.Step(3);
    BackToTheForeground();
    EXPECT_FALSE(On("OpenAds/Content"));
    EXPECT_EQ(services.ads->LoadRequests(ServicesFixture::kAppOpen), 0);
}

TEST_F(MenuOverlaysTest, StartingOfflineShowsThePopupAtTheFirstCheckAndTheConnectionHidesIt) {
    services.network->SetOnline(false);
    LoadMenuOverlays();
    const double start = Now();
    // The first check comes 2 s after loading: at 1.9 s the popup is still hidden, at 2.1 s it is
    // up.
    fx.StepSeconds(1.9);
    EXPECT_FALSE(On("Connectivity/Popup"));
    fx.StepSeconds(start + 2.1 - Now());
    EXPECT_TRUE(On("Connectivity/Popup"));
    fx.StepSeconds(0.5);
    EXPECT_EQ(Text("Connectivity/Popup/Message"), "NO CONNECTION !");
    EXPECT_EQ(Text("Connectivity/Popup/Ok/Label"), "OK");
    EXPECT_FLOAT_EQ(Find("Connectivity/Popup")->transform()->localScale().x, 1.0f);
    // The popup covers only itself: the menu under it keeps taking touches elsewhere.
    EXPECT_NE(script.driver().HitAt({640, 100}), Find("Connectivity/Popup"));
    // The button logs the network settings and leaves the popup open. It goes away once a later
    // check finds the connection back.
    Play("0 tap MenuOverlays/Connectivity/Popup/Ok", 2);
    EXPECT_TRUE(log.Contains("Network settings:"));
    EXPECT_TRUE(On("Connectivity/Popup"));
    services.network->SetOnline(true);
    fx.StepSeconds(2.5);
    EXPECT_FALSE(On("Connectivity/Popup"));
}

// The network is sampled, not watched. The outage from 2.5 s to 3.5 s begins after the first check
// and is over before the next, so it goes unnoticed.
TEST_F(MenuOverlaysTest, OfflineAndBackBetweenTwoChecksShowsNothing) {
    LoadMenuOverlays();
    const double start = Now();
    fx.StepSeconds(start + 2.5 - Now());
    services.network->SetOnline(false);
    fx.StepSeconds(1.0);
    services.network->SetOnline(true);
    fx.StepSeconds(3.0);
    EXPECT_FALSE(log.Contains("ShowPopup called"));
}

TEST_F(MenuOverlaysTest, WithoutTheNeedForInternetNoCheckRuns) {
    GameConfig::IsRequireInternet = false;
    services.network->SetOnline(false);
    LoadMenuOverlays();
    // Ten seconds is well past the 2 s at which a first check would have opened the popup.
    fx.StepSeconds(10);
    EXPECT_FALSE(On("Connectivity/Popup"));
    EXPECT_FALSE(log.Contains("CheckNetworkRoutine started"));
}

}  // namespace
}  // namespace vd
