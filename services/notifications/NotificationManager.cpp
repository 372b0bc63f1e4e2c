/*
 * Turns entries of a notification list into local notifications sent through the engine's service,
 * and logs the results. Start registers the channel that every Send here names, so scheduling
 * belongs after Start. Fire times for the list come from the same clock that Update pumps the
 * service with, so a replaced clock moves both together.
 */
#include "services/notifications/NotificationManager.h"

#include <cmath>
#include <ctime>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/platform/notifications/Notifications.h"

namespace vd {
namespace {

// Whole seconds of a delay from the list (a negative or non-finite one counts as 0).
std::chrono::seconds Seconds(float value) {
    // NaN, infinities, zero and negatives give 0 s, so a listed delay cannot put a fire time in
    // the past.
    if (!std::isfinite(value) || value <= 0) return std::chrono::seconds(0);
    // The cap comes before the cast because converting a float too large for long long is
    // undefined. The cast drops the fraction: 2.9 gives 2 s.
    return std::chrono::seconds(static_cast<long long>(std::fmin(value, 3.0e9f)));
}

}  // namespace

std::string NotificationManager::LocalTimeText(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    // localtime_r fills the caller's own struct, where localtime would use a shared buffer.
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

void NotificationManager::Awake() {
    // A second instance destroys its own object and returns before it touches sInstance, so the
    // first one stays registered.
    if (sInstance && sInstance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    sInstance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void NotificationManager::Start() { InitializeNotifications(); }

void NotificationManager::Update() { engine::Notifications::Service().Pump(clock()); }

void NotificationManager::InitializeNotifications() {
    engine::Notifications::Service().RegisterChannel(
        {kChannelId, "Default Channel", engine::NotificationImportance::High, "Generic notifications"});
    engine::Log::Info("Android Notification Channel initialized.");
}

void NotificationManager::ScheduleNotificationsFromData() {
    if (!notificationData) {
        engine::Log::Error("NotificationData is not assigned in Inspector!");
        return;
    }
    // Delays count from this call, not from the previous entry: 10 and 60 fire 10 s and 60 s from
    // now. Nothing here cancels what an earlier call sent.
    for (const auto& item : notificationData->Notifications())
        ScheduleNotification(item.Title(), item.Message(), clock() + Seconds(item.Delay()), item.Repeat(),
                             item.RepeatInterval());
}

void NotificationManager::ScheduleNotification(const std::string& title, const std::string& message,
                                               std::chrono::system_clock::time_point fireTime, bool repeat,
                                               float repeatInterval) {
    engine::LocalNotification n;
    n.title = title;
    n.text = message;
    n.smallIcon = "icon_small";
    n.largeIcon = "icon_large";
    n.fireTime = fireTime;
    // The interval stays unset for a one-time notification. The log line below dereferences it
    // under the same test of repeat, so the two conditions must change together.
    if (repeat) n.repeatInterval = Seconds(repeatInterval);
    const int id = engine::Notifications::Service().Send(n, kChannelId);
    std::string line = "Scheduled Android Notification with ID: " + std::to_string(id) + " at " + LocalTimeText(fireTime);
    if (repeat) line += " (Repeats every " + std::to_string(n.repeatInterval->count()) + "s)";
    engine::Log::Info(line);
}

void NotificationManager::AddNotificationToData(const std::string& title, const std::string& message, float delay,
                                                bool repeat, float repeatInterval) {
    if (!notificationData) {
        engine::Log::Error("NotificationData is not assigned!");
        return;
    }
    notificationData->AddNotification(title, message, delay, repeat, repeatInterval);
    engine::Log::Info("Added new notification to NotificationData.");
}

void NotificationManager::ClearAllNotifications() {
    engine::Notifications::Service().CancelAll();
    engine::Log::Info("Cleared all Android notifications.");
}

}  // namespace vd
