/*
 * Keeps the one registered notification list in a shared slot that Register replaces and
 * Registered reads, filling it when empty.
 */
#include "services/notifications/NotificationData.h"

#include <utility>

namespace vd {
namespace {
// Built on first use, so it is ready even for calls made during static initialisation.
std::shared_ptr<NotificationData>& Slot() {
    static std::shared_ptr<NotificationData> sData;
    return sData;
}
}  // namespace

void NotificationData::AddNotification(std::string title, std::string message, float delay, bool repeat,
                                       float repeatInterval) {
    notifications.emplace_back(std::move(title), std::move(message), delay, repeat, repeatInterval);
}

std::shared_ptr<NotificationData> NotificationData::Registered() {
    if (!Slot()) Slot() = std::make_shared<NotificationData>();
    return Slot();
}

// Registering null empties the slot, and the next Registered call creates a new list.
void NotificationData::Register(std::shared_ptr<NotificationData> data) { Slot() = std::move(data); }

}  // namespace vd
