#pragma once

#include <memory>

#include "engine/platform/ads/Ads.h"
#include "engine/platform/analytics/Analytics.h"
#include "engine/platform/GameService.h"
#include "engine/testing/EngineFixture.h"
#include "services/ads/AdManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/startup/SDKManager.h"

namespace vd::testing {

// A fresh engine on the fake clock with the desktop stand-ins of the ad SDK and the analytics
// service installed for the test to script; the service singletons start anew.
class ServicesFixture {
public:
    ServicesFixture()
        : ads(std::make_shared<engine::DesktopAds>()),
          analytics(std::make_shared<engine::DesktopAnalytics>()),
          games(std::make_shared<engine::DesktopGameService>()) {
        engine::Ads::SetProvider(ads);
        engine::Analytics::SetService(analytics);
        engine::GameService::SetService(games);
        SDKSingleton<AdManager>::ResetForTesting();
        SDKSingleton<FirebaseManager>::ResetForTesting();
        SDKSingleton<SDKManager>::ResetForTesting();
    }
    ~ServicesFixture() {
        engine::Ads::SetProvider(nullptr);
        engine::Analytics::SetService(nullptr);
        engine::GameService::SetService(nullptr);
    }
    ServicesFixture(const ServicesFixture&) = delete;
    ServicesFixture& operator=(const ServicesFixture&) = delete;

    std::shared_ptr<engine::DesktopAds> ads;
    std::shared_ptr<engine::DesktopAnalytics> analytics;
    std::shared_ptr<engine::DesktopGameService> games;
};

}  // namespace vd::testing
