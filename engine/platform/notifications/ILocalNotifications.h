#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace engine {

enum class NotificationImportance { Low, Default, High };

// A channel notifications are sent on.
struct NotificationChannel {
    std::string id;
    std::string name;
    NotificationImportance importance = NotificationImportance::Default;
    std::string description;
};

// One notification to show at its fire time (local wall-clock time), again every repeat
// interval when it has one.
struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
    std::optional<std::chrono::seconds> repeatInterval;
};

// The device's local-notification service.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules the notification on the channel; returns its id.
    virtual int Send(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
    // Shows what is due at `now` (the service of a desktop runs inside the game).
    virtual void Pump(std::chrono::system_clock::time_point now) = 0;
};

}  // namespace engine
