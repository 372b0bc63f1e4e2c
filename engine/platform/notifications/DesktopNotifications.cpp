/*
 * Keeps scheduled notifications in a list until Pump finds them due, then passes title and text to
 * a presenter chosen at construction. Time advances only through the argument of Pump, so nothing
 * shows unless the caller keeps calling it.
 */
#include "engine/platform/notifications/DesktopNotifications.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/notifications/LibnotifyService.h"

namespace engine {

bool DesktopNotifications::HasSessionBus() {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return bus && *bus;
}

DesktopNotifications::DesktopNotifications() {
    if (HasSessionBus()) {
        // The presenter and mService share ownership, so the service lives until both are gone.
        auto service = std::make_shared<LibnotifyService>("Vantor Dash");
        mService = service;
        mPresent = [service](const std::string& title, const std::string& text) { service->Show(title, text); };
    } else {
        mPresent = [](const std::string& title, const std::string& text) {
            Log::Info("Notification (no desktop notification service): " + title + ": " + text);
        };
    }
}

DesktopNotifications::DesktopNotifications(Presenter presenter) : mPresent(std::move(presenter)) {}

DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) { mChannels[channel.id] = channel; }

int DesktopNotifications::Send(const LocalNotification& notification, const std::string& channelId) {
    const int id = mNextId++;
    mScheduled.push_back({id, notification, channelId});
    return id;
}

void DesktopNotifications::CancelAll() { mScheduled.clear(); }

void DesktopNotifications::Pump(std::chrono::system_clock::time_point now) {
    // Due texts are copied out and shown after the walk, so a presenter that calls Send or
    // CancelAll cannot invalidate the iterator.
    std::vector<std::pair<std::string, std::string>> due;
    for (auto it = mScheduled.begin(); it != mScheduled.end();) {
        if (it->notification.fireTime > now) {
            ++it;
            continue;
        }
        due.emplace_back(it->notification.title, it->notification.text);
        const auto repeat = it->notification.repeatInterval;
        // A zero or negative interval counts as a single showing, since the loop below would never
        // get past now. With a fire time of 10:00, an hourly repeat and now at 12:30, it shows
        // once and moves to 13:00.
        if (repeat && repeat->count() > 0) {
            // Next showing after now: a long pause does not show a backlog.
            while (it->notification.fireTime <= now) it->notification.fireTime += *repeat;
            ++it;
        } else {
            it = mScheduled.erase(it);
        }
    }
    for (const auto& [title, text] : due)
        if (mPresent) mPresent(title, text);
}

}  // namespace engine
