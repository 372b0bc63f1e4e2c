#pragma once

#include <memory>

#include "engine/platform/Ads.h"
#include "engine/platform/Analytics.h"
#include "engine/testing/EngineFixture.h"
#include "services/AdManager.h"
#include "services/FirebaseManager.h"
#include "services/SDKManager.h"
#include "multiplayer/gameservice/NetworkUtils.h"
#include "services/gameservice/RtmOffline.h"

namespace vd::testing {

// A fresh engine on the fake clock with the desktop stand-ins of the ad SDK, the analytics
// service and the game service installed for the test to script; the service singletons start anew.
class ServicesFixture {
public:
    ServicesFixture()
        : ads(std::make_shared<engine::DesktopAds>()),
          analytics(std::make_shared<engine::DesktopAnalytics>()) {
        engine::Ads::SetProvider(ads);
        engine::Analytics::SetService(analytics);
        // The desktop's own game service, with its boards in memory.
        NetworkUtils::ResetForTesting(std::make_unique<RtmOffline>());
        SDKSingleton<AdManager>::ResetForTesting();
        SDKSingleton<FirebaseManager>::ResetForTesting();
        SDKSingleton<SDKManager>::ResetForTesting();
    }
    ~ServicesFixture() {
        engine::Ads::SetProvider(nullptr);
        engine::Analytics::SetService(nullptr);
        NetworkUtils::ResetForTesting();
    }
    ServicesFixture(const ServicesFixture&) = delete;
    ServicesFixture& operator=(const ServicesFixture&) = delete;

    std::shared_ptr<engine::DesktopAds> ads;
    std::shared_ptr<engine::DesktopAnalytics> analytics;
    RtmOffline& Games() const { return static_cast<RtmOffline&>(*NetworkUtils::Rtm()); }
};

}  // namespace vd::testing
