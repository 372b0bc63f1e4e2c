#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "services/notifications/NotificationData.h"

namespace vd {

// Registers the game's one notification channel when the game starts, and schedules the
// notifications of its list, adds to the list and cancels everything scheduled (operations of
// scene controls; no flow of the game calls them). One instance lives across scene loads.
class NotificationManager : public engine::Behaviour {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr const char* kChannelId = "default_channel";

    static NotificationManager* Instance() { return sInstance.get(); }

    // The list asset (a scene value).
    std::shared_ptr<NotificationData> notificationData;
    // The local wall clock; tests set their own.
    Clock clock = [] { return std::chrono::system_clock::now(); };

    void Awake() override;
    void Start() override;
    void Update() override;

    void InitializeNotifications();
    void ScheduleNotificationsFromData();
    void ScheduleNotification(const std::string& title, const std::string& message,
                              std::chrono::system_clock::time_point fireTime, bool repeat, float repeatInterval);
    void TestNotifications() { ScheduleNotificationsFromData(); }
    void AddNotificationToData(const std::string& title, const std::string& message, float delay, bool repeat,
                               float repeatInterval);
    void ClearAllNotifications();

    // "YYYY-MM-DD HH:MM:SS" in local time.
    static std::string LocalTimeText(std::chrono::system_clock::time_point when);

private:
    static inline engine::Ref<NotificationManager> sInstance;
};

}  // namespace vd
