/*
 * Works out each desktop service's setting from the options and the environment, then hands the
 * built services to the engine's static slots. The ad kinds are parsed before anything is
 * installed, so an unusable setting returns false with no service replaced. The analytics setting
 * cannot fail: it only decides whether there is a file.
 */
#include "app/DesktopServices.h"

#include <cstdlib>
#include <memory>

#include "content/services/RemoteConfigFile.h"
#include "engine/core/Log.h"
#include "engine/platform/ads/Ads.h"
#include "engine/platform/ads/DesktopAds.h"
#include "engine/platform/analytics/Analytics.h"
#include "engine/platform/analytics/DesktopAnalytics.h"
#include "engine/platform/analytics/DesktopRemoteConfig.h"

namespace vd::app {

bool InstallDesktopServices(const Options& options, const std::filesystem::path& dataDir, std::string& error) {
    std::string kindsText = "none";
    // Kept for the error message, which names the setting the bad kinds came from.
    const char* from = "--ads";
    if (options.ads) {
        kindsText = *options.ads;
    } else if (const char* env = std::getenv("VANTOR_DASH_ADS"); env && *env) {
        // Reached only without --ads; a variable set to an empty string counts as unset and leaves
        // "none".
        kindsText = env;
        from = "VANTOR_DASH_ADS";
    }
    std::string problem;
    auto kinds = engine::DesktopAds::ParseKinds(kindsText, problem);
    if (!kinds) {
        error = std::string(from) + ": " + problem;
        return false;
    }
    engine::Ads::SetProvider(std::make_shared<engine::DesktopAds>(*kinds));

    const char* analytics = std::getenv("VANTOR_DASH_ANALYTICS");
    const bool off = options.noAnalytics || (analytics && std::string(analytics) == "off");
    // The empty path stands for "no file"; the service itself is installed either way.
    const std::filesystem::path file = off ? std::filesystem::path() : dataDir / engine::DesktopAnalytics::kFileName;
    engine::Analytics::SetService(std::make_shared<engine::DesktopAnalytics>(file));
    engine::Log::Info(off ? "Analytics: off, no file is kept" : "Analytics: events are kept in " + file.string());
    engine::Analytics::SetRemoteConfig(std::make_shared<engine::DesktopRemoteConfig>(RemoteConfigFile::ReaderOf(dataDir)));
    return true;
}

}  // namespace vd::app
