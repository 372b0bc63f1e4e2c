#include "engine/platform/analytics/Analytics.h"

#include <mutex>

#include "engine/platform/analytics/DesktopAnalytics.h"
#include "engine/platform/analytics/DesktopMessaging.h"
#include "engine/platform/analytics/DesktopRemoteConfig.h"

namespace engine {
namespace {
std::mutex sMutex;
std::shared_ptr<IAnalyticsService> sService;
std::shared_ptr<IRemoteConfig> sConfig;
std::shared_ptr<IMessaging> sMessaging;

template <typename I, typename Desktop>
I& Get(std::shared_ptr<I>& slot) {
    std::lock_guard lock(sMutex);
    if (!slot) slot = std::make_shared<Desktop>();
    return *slot;
}
template <typename I>
void Put(std::shared_ptr<I>& slot, std::shared_ptr<I> value) {
    std::lock_guard lock(sMutex);
    slot = std::move(value);
}
}  // namespace

void Analytics::SetService(std::shared_ptr<IAnalyticsService> service) { Put(sService, std::move(service)); }
IAnalyticsService& Analytics::Service() { return Get<IAnalyticsService, DesktopAnalytics>(sService); }
void Analytics::SetRemoteConfig(std::shared_ptr<IRemoteConfig> config) { Put(sConfig, std::move(config)); }
IRemoteConfig& Analytics::RemoteConfig() { return Get<IRemoteConfig, DesktopRemoteConfig>(sConfig); }
void Analytics::SetMessaging(std::shared_ptr<IMessaging> messaging) { Put(sMessaging, std::move(messaging)); }
IMessaging& Analytics::Messaging() { return Get<IMessaging, DesktopMessaging>(sMessaging); }

}  // namespace engine
