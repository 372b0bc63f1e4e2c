#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/notifications/ILocalNotifications.h"

namespace engine {

// The desktop's local notifications. Scheduled ones wait inside the game and show when due:
// through the desktop's notification service when a session bus is there (never waiting on it:
// it is called off the main thread), otherwise written to the log. A repeating one is scheduled
// again after each showing. Nothing survives the end of the run.
class DesktopNotifications final : public ILocalNotifications {
public:
    // Shows one notification; the default is the desktop's service, or the log.
    using Presenter = std::function<void(const std::string& title, const std::string& text)>;

    DesktopNotifications();
    explicit DesktopNotifications(Presenter presenter);
    ~DesktopNotifications() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAll() override;
    void Pump(std::chrono::system_clock::time_point now) override;

    std::size_t ScheduledCount() const { return mScheduled.size(); }
    // Whether the desktop's notification service is used (a session bus is set).
    static bool HasSessionBus();

private:
    struct Scheduled {
        int id;
        LocalNotification notification;
        std::string channel;
    };
    Presenter mPresent;
    std::shared_ptr<void> mService;  // the notification service's worker, when there is one
    std::map<std::string, NotificationChannel> mChannels;
    std::vector<Scheduled> mScheduled;
    int mNextId = 1;
};

}  // namespace engine
