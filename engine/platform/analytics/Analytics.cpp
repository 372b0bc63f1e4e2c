/*
 * Forwards the static calls of Analytics to three file-local slots, one per service, each pairing
 * an interface with its desktop class. The slots are independent: setting one leaves the other two
 * as they are. Getters hand back a plain reference, which shares no ownership, so fetch it again
 * after a Set.
 */
#include "engine/platform/analytics/Analytics.h"

#include "engine/platform/ServiceSlot.h"
#include "engine/platform/analytics/DesktopAnalytics.h"
#include "engine/platform/analytics/DesktopMessaging.h"
#include "engine/platform/analytics/DesktopRemoteConfig.h"

namespace engine {
namespace {
ServiceSlot<IAnalyticsService, DesktopAnalytics> sService;
ServiceSlot<IRemoteConfig, DesktopRemoteConfig> sConfig;
ServiceSlot<IMessaging, DesktopMessaging> sMessaging;
}  // namespace

void Analytics::SetService(std::shared_ptr<IAnalyticsService> service) { sService.Set(std::move(service)); }
IAnalyticsService& Analytics::Service() { return sService.Get(); }
void Analytics::SetRemoteConfig(std::shared_ptr<IRemoteConfig> config) { sConfig.Set(std::move(config)); }
IRemoteConfig& Analytics::RemoteConfig() { return sConfig.Get(); }
void Analytics::SetMessaging(std::shared_ptr<IMessaging> messaging) { sMessaging.Set(std::move(messaging)); }
IMessaging& Analytics::Messaging() { return sMessaging.Get(); }

}  // namespace engine
