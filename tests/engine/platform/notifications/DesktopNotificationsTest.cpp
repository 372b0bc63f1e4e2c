/*
 * Drives scheduled notifications with made-up times: Send queues them, and Pump hands those due by
 * the given time to the callback from the constructor, so nothing waits on a real clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/notifications/DesktopNotifications.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(DesktopNotifications, ScheduledOnesShowWhenDueAndRepeatingOnesComeBackWithoutABacklog) {
    std::vector<std::string> shown;
    DesktopNotifications service([&](const std::string& title, const std::string& text) { shown.push_back(title + ":" + text); });
    const auto noon = std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000 + 12));
    LocalNotification once{"A", "once", "icon_small", "icon_large", noon + 10s, std::nullopt};
    LocalNotification hourly{"B", "hourly", "icon_small", "icon_large", noon + 10s, 3600s};
    EXPECT_EQ(service.Send(once, "default_channel"), 1);
    EXPECT_EQ(service.Send(hourly, "default_channel"), 2);
    service.Pump(noon + 9s);
    EXPECT_TRUE(shown.empty());
    // Due means at or after the set time, so the exact second counts.
    service.Pump(noon + 10s);
    EXPECT_EQ(shown, (std::vector<std::string>{"A:once", "B:hourly"}));
    EXPECT_EQ(service.ScheduledCount(), 1u);
    service.Pump(noon + 10s + 3h + 5s);  // three hours later: shown once, not three times
    EXPECT_EQ(shown.size(), 3u);
    // The repeat keeps to its original hours: it is due at 4h although the last one was shown 5s
    // late. Counted from that late showing, it would not be due until 4h 5s.
    service.Pump(noon + 10s + 4h);
    EXPECT_EQ(shown.size(), 4u);
    service.CancelAll();
    service.Pump(noon + 100h);
    EXPECT_EQ(shown.size(), 4u);
}

}  // namespace
}  // namespace engine
