/*
 * Runs the notification manager in a small engine scene against a notification service that
 * records what it receives, then checks those records and the log. Each test gets its manager from
 * Start, which pins the clock to a fixed noon so that fire times compare exactly. The tests then
 * schedule, clear or add items by hand, with a filled list or with none.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/notifications/NotificationManager.h"
#include "tests/services/ServicesFixture.h"

namespace vd {
namespace {

using namespace std::chrono_literals;

class NotificationManagerTest : public ::testing::Test {
protected:
    // A manager whose clock reads noon of a fixed day.
    NotificationManager* Start(std::shared_ptr<NotificationData> data) {
        // The scene callback writes to this local by reference, so the callback has to run before
        // Start returns. A null list is a valid argument and gives a manager with nothing
        // assigned.
        NotificationManager* manager = nullptr;
        engine.LoadScene(0, [&](engine::Scene) {
            manager = engine::GameObject::Create("Notifications")->AddComponent<NotificationManager>();
            manager->notificationData = std::move(data);
            manager->clock = [this] { return noon; };
        });
        engine.Step();
        return manager;
    }

    testing::ServicesFixture services;
    engine::testkit::EngineFixture engine{0.02};
    engine::LogCapture log;
    // 24 * 20000 hours are whole days, so the 12 hours added land on noon UTC, 20000 days after
    // the clock's epoch.
    std::chrono::system_clock::time_point noon{std::chrono::hours(24 * 20000 + 12)};
};

TEST_F(NotificationManagerTest, RegistersItsOneChannelWhenItStarts) {
    Start(std::make_shared<NotificationData>());
    ASSERT_EQ(services.notifications->channels.count("default_channel"), 1u);
    const auto& channel = services.notifications->channels.at("default_channel");
    EXPECT_EQ(channel.name, "Default Channel");
    EXPECT_EQ(channel.importance, engine::NotificationImportance::High);
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_TRUE(log.Contains("Android Notification Channel initialized."));
}

// The default item fires 10 s after the clock's reading and has no repeat. The second item's 60
// becomes noon + 60 s, and its 3600 becomes the repeat interval.
TEST_F(NotificationManagerTest, ItemsAreScheduledFromNowWithTheirIconsAndRepeats) {
    auto data = std::make_shared<NotificationData>();
    data->notifications.emplace_back();  // the defaults
    data->AddNotification("Hourly", "Again", 60, true, 3600);
    auto* manager = Start(data);
    manager->TestNotifications();
    const auto& sent = services.notifications->sent;
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first.title, "Default Title");
    EXPECT_EQ(sent[0].first.text, "Default Message");
    EXPECT_EQ(sent[0].first.fireTime, noon + 10s);
    EXPECT_FALSE(sent[0].first.repeatInterval);
    EXPECT_EQ(sent[0].first.smallIcon, "icon_small");
    EXPECT_EQ(sent[0].first.largeIcon, "icon_large");
    EXPECT_EQ(sent[0].second, "default_channel");
    EXPECT_EQ(sent[1].first.fireTime, noon + 60s);
    EXPECT_EQ(sent[1].first.repeatInterval, std::optional<std::chrono::seconds>(3600s));
    // The expected time is built with the manager's own formatter, so the test does not depend on
    // how a time is written out.
    EXPECT_TRUE(log.Contains("Scheduled Android Notification with ID: 1 at " +
                             NotificationManager::LocalTimeText(noon + 10s)));
    EXPECT_TRUE(log.Contains(" (Repeats every 3600s)"));
    manager->ClearAllNotifications();
    EXPECT_EQ(services.notifications->cancels, 1);
    EXPECT_TRUE(log.Contains("Cleared all Android notifications."));
}

TEST_F(NotificationManagerTest, WithoutItsListEachOperationSaysSoAndASecondManagerRemovesItself) {
    auto* manager = Start(nullptr);
    manager->ScheduleNotificationsFromData();
    manager->AddNotificationToData("T", "M", 1, false, 1);
    EXPECT_TRUE(log.Contains("NotificationData is not assigned in Inspector!"));
    EXPECT_TRUE(log.Contains("NotificationData is not assigned!"));
    EXPECT_TRUE(services.notifications->sent.empty());
    auto* second = engine::GameObject::Create("Again");
    second->AddComponent<NotificationManager>();
    // No step runs between the add and this check, so the second manager has to give up its object
    // during AddComponent itself.
    EXPECT_FALSE(second->IsAlive());
    EXPECT_EQ(NotificationManager::Instance(), manager);
    // A list assigned after the start is picked up by the next call, without restarting the
    // manager.
    manager->notificationData = std::make_shared<NotificationData>();
    manager->AddNotificationToData("T", "M", 1, false, 1);
    EXPECT_EQ(manager->notificationData->Notifications().size(), 1u);
    EXPECT_TRUE(log.Contains("Added new notification to NotificationData."));
}

}  // namespace
}  // namespace vd
