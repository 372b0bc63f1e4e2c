#pragma once

#include <memory>

#include "content/services/AdConfigListLoader.h"
#include "engine/platform/ads/Ads.h"
#include "engine/platform/ads/DesktopAdConsent.h"
#include "engine/platform/ads/DesktopAds.h"
#include "engine/platform/ads/DesktopAttribution.h"
#include "engine/platform/analytics/Analytics.h"
#include "engine/platform/analytics/DesktopAnalytics.h"
#include "engine/platform/analytics/DesktopMessaging.h"
#include "engine/platform/analytics/DesktopRemoteConfig.h"
#include "engine/platform/network/FixedReachability.h"
#include "engine/platform/network/Network.h"
#include "engine/platform/notifications/Notifications.h"
#include "engine/platform/notifications/RecordingNotifications.h"
#include "engine/testing/EngineFixture.h"
#include "multiplayer/gameservice/NetworkUtils.h"
#include "services/ads/AdManager.h"
#include "services/ads/GoogleAdmobMediation.h"
#include "services/ads/facades/ZorvAdmob.h"
#include "services/analytics/FirebaseManager.h"
#include "services/gameservice/RtmOffline.h"
#include "services/startup/GameConfig.h"
#include "services/startup/SDKManager.h"

namespace vd::testing {

// The desktop's phone services installed fresh for one test to script, with every ad kind
// shown (the phone's flow) unless the test asks for the desktop's defaults, the game's ad-unit
// list, an online network and recorded notifications; the service singletons and settings start
// anew.
class ServicesFixture {
public:
    explicit ServicesFixture(std::set<engine::AdFormat> shown = engine::DesktopAds::AllFormats())
        : ads(std::make_shared<engine::DesktopAds>(std::move(shown))),
          consent(std::make_shared<engine::DesktopAdConsent>()),
          attribution(std::make_shared<engine::DesktopAttribution>()),
          analytics(std::make_shared<engine::DesktopAnalytics>()),
          remoteConfig(std::make_shared<engine::DesktopRemoteConfig>()),
          messaging(std::make_shared<engine::DesktopMessaging>()),
          network(std::make_shared<engine::FixedReachability>()),
          notifications(std::make_shared<engine::RecordingNotifications>()) {
        // Full-screen ads close (and pay) on the next frame unless a test wants the panel's seconds.
        ads->SetShowSeconds(0);
        engine::Ads::SetProvider(ads);
        engine::Ads::SetConsent(consent);
        engine::Ads::SetAttribution(attribution);
        engine::Analytics::SetService(analytics);
        engine::Analytics::SetRemoteConfig(remoteConfig);
        engine::Analytics::SetMessaging(messaging);
        engine::Network::SetReachability(network);
        engine::Notifications::SetService(notifications);
        // The desktop's own game service, with its boards in memory.
        NetworkUtils::ResetForTesting(std::make_unique<RtmOffline>());
        AdConfigListLoader::RegisterAll();
        GameConfig::ResetForTesting();
        GoogleAdmobMediation::ResetForTesting();
        ZorvAdmob::ResetForTesting();
        SDKSingleton<AdManager>::ResetForTesting();
        SDKSingleton<FirebaseManager>::ResetForTesting();
        SDKSingleton<SDKManager>::ResetForTesting();
    }
    ~ServicesFixture() { Uninstall(); }
    // Takes every phone service away again (the game's own installation too).
    static void Uninstall() {
        engine::Ads::SetProvider(nullptr);
        engine::Ads::SetConsent(nullptr);
        engine::Ads::SetAttribution(nullptr);
        engine::Analytics::SetService(nullptr);
        engine::Analytics::SetRemoteConfig(nullptr);
        engine::Analytics::SetMessaging(nullptr);
        engine::Network::SetReachability(nullptr);
        engine::Notifications::SetService(nullptr);
        NetworkUtils::ResetForTesting();
        GameConfig::ResetForTesting();
        GoogleAdmobMediation::ResetForTesting();
    }
    ServicesFixture(const ServicesFixture&) = delete;
    ServicesFixture& operator=(const ServicesFixture&) = delete;

    // The unit ids of the game's list.
    static constexpr const char* kBanner = "desktop/banner";
    static constexpr const char* kMrec = "desktop/mrec";
    static constexpr const char* kInterstitial = "desktop/interstitial";
    static constexpr const char* kInterstitialOpen = "desktop/interstitial-open";
    static constexpr const char* kRewarded = "desktop/rewarded";
    static constexpr const char* kRewardedInter = "desktop/rewarded-interstitial";
    static constexpr const char* kAppOpen = "desktop/app-open";
    static constexpr const char* kNativeOverlay = "desktop/native-overlay";

    std::shared_ptr<engine::DesktopAds> ads;
    std::shared_ptr<engine::DesktopAdConsent> consent;
    std::shared_ptr<engine::DesktopAttribution> attribution;
    std::shared_ptr<engine::DesktopAnalytics> analytics;
    std::shared_ptr<engine::DesktopRemoteConfig> remoteConfig;
    std::shared_ptr<engine::DesktopMessaging> messaging;
    std::shared_ptr<engine::FixedReachability> network;
    std::shared_ptr<engine::RecordingNotifications> notifications;
    RtmOffline& Games() const { return static_cast<RtmOffline&>(*NetworkUtils::Rtm()); }
};

}  // namespace vd::testing
