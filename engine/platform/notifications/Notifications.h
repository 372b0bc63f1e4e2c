#pragma once

#include <memory>

#include "engine/platform/notifications/ILocalNotifications.h"

namespace engine {

// The local-notification service the game talks to. An empty one restores the desktop's.
class Notifications {
public:
    static void SetService(std::shared_ptr<ILocalNotifications> service);
    static ILocalNotifications& Service();
};

}  // namespace engine
