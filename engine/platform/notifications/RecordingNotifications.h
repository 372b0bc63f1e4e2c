#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/notifications/ILocalNotifications.h"

namespace engine {

// Keeps every channel and notification it is given and shows nothing: tests read what was
// scheduled.
class RecordingNotifications final : public ILocalNotifications {
public:
    void RegisterChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }
    int Send(const LocalNotification& notification, const std::string& channelId) override {
        sent.push_back({notification, channelId});
        return static_cast<int>(sent.size());
    }
    void CancelAll() override {
        ++cancels;
        sent.clear();
    }
    void Pump(std::chrono::system_clock::time_point) override {}

    std::map<std::string, NotificationChannel> channels;
    std::vector<std::pair<LocalNotification, std::string>> sent;
    int cancels = 0;
};

}  // namespace engine
