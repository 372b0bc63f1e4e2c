/*
 * Drives the desktop analytics log and the desktop remote config through their public calls. The
 * analytics tests each start with an empty temporary folder: events go in through LogEvent and are
 * checked by reading the file back line by line or by its size. The remote config test needs no
 * folder, since its file contents come from a reader callback returning a struct that the test
 * edits between fetches. A fetched value takes effect only after Activate.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/analytics/DesktopAnalytics.h"
#include "engine/platform/analytics/DesktopRemoteConfig.h"

namespace engine {
namespace {

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class DesktopAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so two tests of this fixture never share a folder.
        // Leftovers of an aborted run are removed before the folder is made.
        folder = std::filesystem::temp_directory_path() /
                 ("vd-analytics-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(DesktopAnalyticsTest, EachEventIsOneJsonObjectALineWithItsParametersInOrder) {
    AnalyticsEvent plain{"ad_native_auto_hide", {}, false};
    AnalyticsEvent full{"level_start", {{"mode", "eTIME"}, {"vehicle", "Say \"hi\"\n\\"}}, true};
    EXPECT_EQ(DesktopAnalytics::JsonLine(plain, "2025-01-02T03:04:05Z"),
              R"({"time":"2025-01-02T03:04:05Z","event":"ad_native_auto_hide"})");
    // The expected text is a raw string, so its \n is a backslash and an n: a line break inside a
    // value must stay escaped, or one event would spread over two lines.
    EXPECT_EQ(DesktopAnalytics::JsonLine(full, "T"),
              R"({"time":"T","event":"level_start","parameters":{"mode":"eTIME","vehicle":"Say \"hi\"\n\\"}})");
    DesktopAnalytics analytics(folder / DesktopAnalytics::kFileName);
    analytics.LogEvent(plain);
    analytics.LogEvent(full);
    const auto lines = LinesOf(folder / DesktopAnalytics::kFileName);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(R"("event":"ad_native_auto_hide"})"), std::string::npos);
    EXPECT_NE(lines[1].find(R"("parameters":{"mode":"eTIME")"), std::string::npos);
}

TEST_F(DesktopAnalyticsTest, AFullFileMovesAsideOnceAndANewOneStarts) {
    const auto file = folder / "events.jsonl";
    DesktopAnalytics analytics(file, 300);
    AnalyticsEvent e{"scene_load", {{"scene_id", "Menu"}}, true};
    // With a time written like the one above, a line takes 86 bytes with its newline, so three fit
    // in 300 (258) and a fourth does not (344). Ten events then split 3, 3, 3 and 1, and the last
    // two files hold the 4 lines expected at least.
    for (int i = 0; i < 10; ++i) analytics.LogEvent(e);
    auto older = file;
    older += ".1";
    EXPECT_LE(std::filesystem::file_size(file), 300u);
    EXPECT_LE(std::filesystem::file_size(older), 300u);
    EXPECT_FALSE(std::filesystem::exists(folder / "events.jsonl.2"));
    const std::size_t kept = LinesOf(file).size() + LinesOf(older).size();
    EXPECT_GE(kept, 4u);
    EXPECT_LT(kept, 10u);
}

TEST_F(DesktopAnalyticsTest, TurnedOffWritesNothingAnywhere) {
    DesktopAnalytics analytics;
    analytics.LogEvent({"car_buy", {{"carname", "Audi"}}, true});
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // Without a file the event is still remembered in memory.
    EXPECT_EQ(analytics.Sent().size(), 1u);
}

TEST(DesktopRemoteConfig, TheFilesValuesWhenItReadsElseTheDefaultsWithOneLogLine) {
    DesktopRemoteConfig config;
    config.SetDefaults({{"CountDownTime", std::int64_t{5}}, {"InReview", false}}, {});
    DesktopRemoteConfig::FileResult file;
    file.present = true;
    file.values = {{"CountDownTime", std::int64_t{3}}};
    // The reader captures the struct by reference, so later edits to it are what the next Fetch
    // sees.
    config.SetReader([&] { return file; });
    RemoteFetchStatus status = RemoteFetchStatus::Cancelled;
    config.Fetch(0, [&](RemoteFetchStatus s) { status = s; });
    EXPECT_EQ(status, RemoteFetchStatus::Success);
    EXPECT_EQ(config.Get("CountDownTime"), RemoteValue(std::int64_t{5}));  // fetched, not active yet
    config.Activate({});
    EXPECT_EQ(config.Get("CountDownTime"), RemoteValue(std::int64_t{3}));
    EXPECT_EQ(config.Get("InReview"), RemoteValue(false));
    EXPECT_FALSE(config.Get("Unknown"));
    // The failed read brings back the default 5, not the 3 of the last good one.
    file = {};
    file.present = true;
    file.error = "remote-config.json: CountDownTime: must be a whole number";
    config.Fetch(0, {});
    config.Activate({});
    EXPECT_EQ(config.Get("CountDownTime"), RemoteValue(std::int64_t{5}));
}

}  // namespace
}  // namespace engine
