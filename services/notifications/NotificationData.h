#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vd {

// The notification list asset: what the notification manager schedules, in list order. The
// game's list is read from its data file at start-up and registered here.
class NotificationData {
public:
    class NotificationItem {
    public:
        NotificationItem() = default;
        NotificationItem(std::string title, std::string message, float delay, bool repeat, float repeatInterval)
            : notificationTitle(std::move(title)), notificationMessage(std::move(message)), delayInSeconds(delay),
              repeat(repeat), repeatInterval(repeatInterval) {}

        const std::string& Title() const { return notificationTitle; }
        const std::string& Message() const { return notificationMessage; }
        float Delay() const { return delayInSeconds; }
        bool Repeat() const { return repeat; }
        float RepeatInterval() const { return repeatInterval; }

        std::string notificationTitle = "Default Title";
        std::string notificationMessage = "Default Message";
        // Seconds from scheduling to the first showing.
        float delayInSeconds = 10;
        bool repeat = false;
        // Seconds between showings when it repeats.
        float repeatInterval = 60;
    };

    const std::vector<NotificationItem>& Notifications() const { return notifications; }
    void AddNotification(std::string title, std::string message, float delay, bool repeat, float repeatInterval);
    void ClearNotifications() { notifications.clear(); }

    std::vector<NotificationItem> notifications;

    // The registered list (a new empty one until one is registered).
    static std::shared_ptr<NotificationData> Registered();
    static void Register(std::shared_ptr<NotificationData> data);
};

}  // namespace vd
