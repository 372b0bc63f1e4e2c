#pragma once

#include <memory>

#include "engine/platform/analytics/IAnalyticsService.h"
#include "engine/platform/analytics/IMessaging.h"
#include "engine/platform/analytics/IRemoteConfig.h"

namespace engine {

// The cloud analytics, remote-configuration and push-messaging service the game talks to. An
// empty one restores the desktop's (analytics kept in memory only, the defaults, no pushes).
class Analytics {
public:
    static void SetService(std::shared_ptr<IAnalyticsService> service);
    static IAnalyticsService& Service();
    static void SetRemoteConfig(std::shared_ptr<IRemoteConfig> config);
    static IRemoteConfig& RemoteConfig();
    static void SetMessaging(std::shared_ptr<IMessaging> messaging);
    static IMessaging& Messaging();
};

}  // namespace engine
