#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/ads/Ads.h"
#include "engine/platform/ads/DesktopAds.h"
#include "engine/scene/SceneManager.h"
#include "menus/GiftsController.h"
#include "profile/PlayerData.h"
#include "race/controller/GameManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/GoogleAdmobMediation.h"
#include "services/analytics/FirebaseManager.h"
#include "services/startup/GameConfig.h"
#include "services/startup/SDKManager.h"
#include "tests/play/PlayWindow.h"

namespace vd::testing {
namespace {

using engine::Color32;
using engine::DesktopAds;
using engine::Texture2D;

// The desktop's ad SDK with the given kinds shown, for one game in the window.
class PlayAds {
public:
    explicit PlayAds(std::set<engine::AdFormat> shown) : ads(std::make_shared<DesktopAds>(std::move(shown))) {
        engine::Ads::SetProvider(ads);
        // An earlier game of this process ended its services for good.
        SDKSingleton<AdManager>::ResetForTesting();
        SDKSingleton<FirebaseManager>::ResetForTesting();
        SDKSingleton<SDKManager>::ResetForTesting();
        GoogleAdmobMediation::ResetForTesting();
    }
    ~PlayAds() {
        engine::Ads::SetProvider(nullptr);
        GameConfig::ResetForTesting();
    }
    std::shared_ptr<DesktopAds> ads;
};

// The full-screen ad's panel in the middle of the screen: its dark blue frame.
bool FramePixel(Color32 c) { return std::abs(c.r - 41) < 14 && std::abs(c.g - 46) < 14 && std::abs(c.b - 71) < 14; }

// By default no banner, rectangle or interstitial ever shows: the loading screen goes on as soon
// as the splash is ready, the menu has no ad, and the gifts' video is a panel of five seconds that
// pays its reward once, when it ends, while the button under it takes no second press.
TEST(PlayAds, ByDefaultOnlyTheRewardedVideoShowsAndItPaysOnce) {
    PlayAds services(DesktopAds::RewardedFormats());
    PlayWindow play;
    ASSERT_EQ(play.error(), "");
    ASSERT_TRUE(PlayerData::Instance().SetAchievementPercentage("SPEEDY", 100));  // reached: 1,000
    ASSERT_TRUE(play.RunToScene("Splash", 30));  // no minimum wait for an opening ad that never shows
    ASSERT_TRUE(play.RunToScene("Menu", 60 * 10));
    play.input().Run(60 * 3);
    EXPECT_TRUE(services.ads->ViewsOnScreen().empty());
    EXPECT_FALSE(services.ads->FullScreenOnScreen());
    EXPECT_TRUE(services.ads->Shown().empty());
    PlayWindow::Keep(play.Shot(), "ads-menu-default");

    PlayerData& profile = PlayerData::Instance();
    const int cash = profile.Cash(), gold = profile.Gold();
    const int now = play.input().frame();
    play.input().Tap(now, "MainMenu/MainDownMenu/Gifts").Tap(now + 60, "MainMenu/GiftsMenu/WatchVideo");
    play.input().Run(90);
    for (const auto& fault : play.input().faults()) ADD_FAILURE() << fault;
    ASSERT_TRUE(services.ads->FullScreenOnScreen());
    const Texture2D panel = play.Shot();
    PlayWindow::Keep(panel, "ads-rewarded-panel");
    EXPECT_GT(Share(panel, 300, 300, 980, 340, FramePixel), 0.9);
    // The panel covers the gifts: the video button under it takes no second press.
    engine::GameObject* button = play.input().driver().Find("MainMenu/GiftsMenu/WatchVideo");
    ASSERT_NE(button, nullptr);
    EXPECT_NE(play.input().driver().HitAt(play.input().driver().ScreenPointOf(button)), button);
    EXPECT_EQ(profile.Cash(), cash);
    play.input().Run(60 * 6);
    EXPECT_FALSE(services.ads->FullScreenOnScreen());
    const int paid = (profile.Cash() - cash) + (profile.Gold() - gold);
    EXPECT_TRUE(profile.Cash() - cash == GiftsController::kVideoCash || profile.Gold() - gold == 1) << paid;
    play.input().Run(60 * 3);
    EXPECT_EQ((profile.Cash() - cash) + (profile.Gold() - gold), paid);  // once
    EXPECT_EQ(services.ads->Shown().size(), 1u);

    // A reached achievement's doubled claim: its video panel, then twice the reward, once.
    const int before = profile.Cash();
    const int at = play.input().frame();
    play.input()
        .Tap(at, "MainMenu/GiftsMenu/Close")
        .Tap(at + 60, "MainMenu/MainRightMenu/Achievements")
        .Tap(at + 110, "MainMenu/GameServicesMenu/List/Grid/ACHIEVEMENT_SPEEDY/Claim")
        .Tap(at + 150, "MainMenu/AchievementPopup/ClaimDouble");
    play.input().Run(180);
    for (const auto& fault : play.input().faults()) ADD_FAILURE() << fault;
    ASSERT_TRUE(services.ads->FullScreenOnScreen());
    PlayWindow::Keep(play.Shot(), "ads-achievement-double");
    EXPECT_EQ(profile.Cash(), before);
    play.input().Run(60 * 6);
    EXPECT_FALSE(services.ads->FullScreenOnScreen());
    EXPECT_EQ(profile.Cash(), before + 2000);
    play.input().Run(60 * 2);
    EXPECT_EQ(profile.Cash(), before + 2000);
}

// With the interstitial kinds turned on the loading screen waits for its opening ad and shows
// it, the ad closes by itself, and leaving a race shows the break panel with an interstitial
// that closes by itself too.
TEST(PlayAds, WithInterstitialsOnTheOpeningAdAndTheBreakBetweenRacesShowAndCloseThemselves) {
    PlayAds services(DesktopAds::AllFormats());
    GameConfig::AdDuration = 3;  // a shorter cooldown keeps the test short
    PlayWindow play;
    ASSERT_EQ(play.error(), "");
    play.input().Run(60 * 4);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Loading");
    ASSERT_TRUE(play.input().RunUntil([&] { return services.ads->FullScreenOnScreen().has_value(); }, 60 * 2));
    EXPECT_EQ(services.ads->FullScreenOnScreen()->unitId, "desktop/interstitial-open");
    play.input().Run(30);
    const Texture2D opening = play.Shot();
    PlayWindow::Keep(opening, "ads-opening");
    EXPECT_GT(Share(opening, 300, 300, 980, 340, FramePixel), 0.9);
    ASSERT_TRUE(play.input().RunUntil([&] { return !services.ads->FullScreenOnScreen(); }, 60 * 6));
    ASSERT_TRUE(play.RunToScene("Menu", 60 * 10));
    play.input().Run(60);
    EXPECT_FALSE(services.ads->ViewsOnScreen().empty());  // the banner, as the phone shows it
    PlayWindow::Keep(play.Shot(), "ads-menu-banner");

    ASSERT_TRUE(play.StartRace("Highway", GameScenario::ETimeOfDayType::eMORNING, 15));
    play.input().Run(60 * 3);
    const int now = play.input().frame();
    play.input().Tap(now, "RaceHud/TopButtons/Pause").Tap(now + 40, "RaceHud/PauseMenu/MainMenu");
    play.input().Run(60);
    for (const auto& fault : play.input().faults()) ADD_FAILURE() << fault;
    ASSERT_TRUE(play.RunToScene("Menu", 60 * 10));
    ASSERT_TRUE(play.input().RunUntil([&] { return services.ads->FullScreenOnScreen().has_value(); }, 60 * 2));
    EXPECT_EQ(services.ads->FullScreenOnScreen()->unitId, "desktop/interstitial");
    play.input().Run(30);
    PlayWindow::Keep(play.Shot(), "ads-break-interstitial");
    ASSERT_TRUE(play.input().RunUntil([&] { return !services.ads->FullScreenOnScreen(); }, 60 * 6));
    engine::GameObject* close = play.input().driver().Find("AdOverlays/BreakAd/Panel/CountDown");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->activeInHierarchy());
    play.input().Run(60 * 2);
    PlayWindow::Keep(play.Shot(), "ads-break-panel");
    play.input().Tap(play.input().frame(), "AdOverlays/BreakAd/Panel/CountDown");
    play.input().Run(10);
    for (const auto& fault : play.input().faults()) ADD_FAILURE() << fault;
    EXPECT_FALSE(close->activeInHierarchy());
}

}  // namespace
}  // namespace vd::testing
