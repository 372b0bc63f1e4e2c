/*
 * Routes both calls to one slot private to this translation unit, so the whole program shares a
 * single notification service, with DesktopNotifications as its default type.
 */
#include "engine/platform/notifications/Notifications.h"

#include "engine/platform/ServiceSlot.h"
#include "engine/platform/notifications/DesktopNotifications.h"

namespace engine {
namespace {
ServiceSlot<ILocalNotifications, DesktopNotifications> sService;
}  // namespace

void Notifications::SetService(std::shared_ptr<ILocalNotifications> service) { sService.Set(std::move(service)); }
ILocalNotifications& Notifications::Service() { return sService.Get(); }

}  // namespace engine
