#include "engine/platform/notifications/Notifications.h"

#include <mutex>

#include "engine/platform/notifications/DesktopNotifications.h"

namespace engine {
namespace {
std::mutex sMutex;
std::shared_ptr<ILocalNotifications> sService;
}  // namespace

void Notifications::SetService(std::shared_ptr<ILocalNotifications> service) {
    std::lock_guard lock(sMutex);
    sService = std::move(service);
}

ILocalNotifications& Notifications::Service() {
    std::lock_guard lock(sMutex);
    if (!sService) sService = std::make_shared<DesktopNotifications>();
    return *sService;
}

}  // namespace engine
