/*
 * Checks the desktop's ad, analytics and remote configuration services at two levels. The first
 * fixture calls InstallDesktopServices with various options, environment settings and files, then
 * inspects what was installed. The second boots the loading screen on the services fixture and
 * follows the log and the simulated clock up to the hand-over. Providers and environment variables
 * are process-wide, so the first fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/DesktopServices.h"
#include "app/StartupScenes.h"
#include "content/texts/TextTables.h"
#include "content/ui/ScreenLayouts.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/platform/ads/Ads.h"
#include "engine/platform/ads/DesktopAds.h"
#include "engine/platform/analytics/Analytics.h"
#include "engine/platform/analytics/DesktopAnalytics.h"
#include "engine/scene/SceneManager.h"
#include "race/startup/LoadingScreen.h"
#include "services/analytics/FirebaseManager.h"
#include "services/startup/GameConfig.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/services/ServicesFixture.h"

namespace vd {
namespace {

class DesktopServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so tests do not read each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("vd-services-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Values inherited from the shell would otherwise change the defaults under test.
        unsetenv("VANTOR_DASH_ADS");
        unsetenv("VANTOR_DASH_ANALYTICS");
    }
    void TearDown() override {
        unsetenv("VANTOR_DASH_ADS");
        unsetenv("VANTOR_DASH_ANALYTICS");
        // The services were installed with this folder, so they are replaced before it is removed.
        engine::Ads::SetProvider(nullptr);
        engine::Analytics::SetService(nullptr);
        engine::Analytics::SetRemoteConfig(nullptr);
        std::filesystem::remove_all(folder);
    }
    // Null when the installed provider is of another type, which the first test asserts against
    // before using it.
    engine::DesktopAds* Ads() { return dynamic_cast<engine::DesktopAds*>(&engine::Ads::Provider()); }
    engine::DesktopAnalytics* Analytics() {
        return dynamic_cast<engine::DesktopAnalytics*>(&engine::Analytics::Service());
    }
    std::filesystem::path folder;
};

TEST_F(DesktopServicesTest, ByDefaultOnlyRewardedAdsShowAndEventsGoToTheDataFolder) {
    std::string error;
    ASSERT_TRUE(app::InstallDesktopServices({}, folder, error)) << error;
    ASSERT_NE(Ads(), nullptr);
    EXPECT_TRUE(Ads()->Displays(engine::AdFormat::Rewarded));
    EXPECT_FALSE(Ads()->Displays(engine::AdFormat::Interstitial));
    EXPECT_FALSE(Ads()->Displays(engine::AdFormat::Banner));
    ASSERT_NE(Analytics(), nullptr);
    EXPECT_EQ(Analytics()->File(), folder / "analytics.jsonl");
}

TEST_F(DesktopServicesTest, TheOptionOrTheSettingTurnKindsOnAndTheAnalyticsFileOff) {
    std::string error;
    app::Options options;
    options.ads = "interstitial";
    options.noAnalytics = true;
    ASSERT_TRUE(app::InstallDesktopServices(options, folder, error));
    EXPECT_TRUE(Ads()->Displays(engine::AdFormat::Interstitial));
    EXPECT_FALSE(Ads()->Displays(engine::AdFormat::Banner));
    EXPECT_TRUE(Analytics()->File().empty());
    setenv("VANTOR_DASH_ADS", "all", 1);
    setenv("VANTOR_DASH_ANALYTICS", "off", 1);
    // Empty options leave the choice to the environment: "all" turns banners on, and "off" empties
    // the analytics path just as noAnalytics did above.
    ASSERT_TRUE(app::InstallDesktopServices({}, folder, error));
    EXPECT_TRUE(Ads()->Displays(engine::AdFormat::Banner));
    EXPECT_TRUE(Analytics()->File().empty());
    // The option wins over the setting.
    options.ads = "none";
    // VANTOR_DASH_ADS still says "all" here, so banners can be off only because of the option.
    ASSERT_TRUE(app::InstallDesktopServices(options, folder, error));
    EXPECT_FALSE(Ads()->Displays(engine::AdFormat::Banner));
    setenv("VANTOR_DASH_ADS", "everything", 1);
    EXPECT_FALSE(app::InstallDesktopServices({}, folder, error));
    // rfind with position 0 matches only at the start, so the message must begin with this text
    // but may go on after it.
    EXPECT_EQ(error.rfind("VANTOR_DASH_ADS: 'everything' is not an ad kind", 0), 0u) << error;
}

TEST_F(DesktopServicesTest, RemoteConfigurationComesFromTheDataFoldersFileOrStaysAtTheDefaults) {
    std::ofstream(folder / "remote-config.json") << R"({"CountDownTime": 3, "InReview": false})";
    std::string error;
    ASSERT_TRUE(app::InstallDesktopServices({}, folder, error));
    auto& config = engine::Analytics::RemoteConfig();
    // Fetched values are read after Activate. Both calls finish before they return here, as no
    // engine step runs before Get.
    config.Fetch(0, {});
    config.Activate({});
    EXPECT_EQ(config.Get("CountDownTime"), engine::RemoteValue(std::int64_t{3}));
    std::ofstream(folder / "remote-config.json") << R"({"CountDownTime": "soon"})";
    // Capturing starts after the first round, so the single line counted below belongs to the
    // second fetch.
    engine::LogCapture log;
    config.Fetch(0, {});
    config.Activate({});
    // Text where a number belongs is dropped, and the 3 from the earlier fetch does not linger:
    // Get returns nothing.
    EXPECT_FALSE(config.Get("CountDownTime"));
    EXPECT_TRUE(log.Contains("remote-config.json: CountDownTime"));
    EXPECT_EQ(log.Lines().size(), 1u);
}

// The game's own loading screen, headless, on the services as the desktop installs them.
class LoadingStartUpTest : public ::testing::Test {
protected:
    // The formats must be known when the services member is built, before SetUp runs, so a derived
    // fixture chooses them through this constructor.
    explicit LoadingStartUpTest(std::set<engine::AdFormat> shown = engine::DesktopAds::RewardedFormats())
        : services(std::move(shown)) {}
    void SetUp() override {
        testing::StartOnEmptyStore();
        ScreenLayouts::RegisterBindings();
        ASSERT_TRUE(TextTables::RegisterAll());
        app::RegisterStartupScenes();
        app::RegisterStartupHooks();
    }
    // Gives the position of the first line containing the fragment, or -1 when there is none.
    int Index(const std::string& fragment) const {
        const auto& lines = log.Lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].second.find(fragment) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    LoadingScreen* Screen() const { return engine::FindObjectOfType<LoadingScreen>(); }

    testing::ServicesFixture services;
    engine::testkit::EngineFixture engine{0.02};
    engine::LogCapture log;
};

TEST_F(LoadingStartUpTest, LogsTheServicesStartUpInItsOrderAndHandsOverAtOnceWithTheOpeningAdOff) {
    engine.engine().Boot();
    // Screen() is tested first because the loading screen may not exist during the first steps.
    // The limit of 100 steps of 0.02 s is 2 s.
    ASSERT_TRUE(engine.StepUntil([&] { return Screen() && Screen()->isLoadNextScene; }, 100));
    EXPECT_LT(engine.clock().Now(), 0.3);  // no minimum wait for an ad that never shows
    // The flag marks the decision to hand over; the extra steps give the scene change time to take
    // effect.
    engine.Step(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Splash");
    std::vector<int> at;
    for (const char* step : {"[SDKManager] Analytics manager created", "[SDKManager] Ad manager created",
                             "[GoogleAdmobMediation] Gathering consent...", "[GoogleAdmobMediation] Starting the ad SDK...",
                             "Loading ad Rewarded with ID", "Loading ad RewardedInter with ID",
                             "Loading ad InterstitialOpen with ID"})
        at.push_back(Index(step));
    // Presence is checked apart from order, because a missing first step would give -1 and still
    // pass as ascending, as in -1, 4, 7.
    for (std::size_t i = 0; i < at.size(); ++i) EXPECT_GE(at[i], 0) << "step " << i;
    for (std::size_t i = 1; i < at.size(); ++i) EXPECT_LT(at[i - 1], at[i]) << "step " << i;
}

class LoadingStartUpAllAdsTest : public LoadingStartUpTest {
protected:
    LoadingStartUpAllAdsTest() : LoadingStartUpTest(engine::DesktopAds::AllFormats()) {}
};

TEST_F(LoadingStartUpAllAdsTest, WithTheOpeningAdOnTheHandOverWaitsItsFiveSecondsAndShowsIt) {
    engine.engine().Boot();
    // The limit is 20 s of simulated time, well beyond the expected five.
    ASSERT_TRUE(engine.StepUntil([&] { return Screen() && Screen()->isLoadNextScene; }, 1000));
    EXPECT_NEAR(engine.clock().Now(), 5.0, 0.1);
    // Comparing the whole list also proves that the ad was shown once and that no other ad was.
    EXPECT_EQ(services.ads->Shown(), std::vector<std::string>{testing::ServicesFixture::kInterstitialOpen});
}

}  // namespace
}  // namespace vd
