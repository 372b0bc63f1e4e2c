#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/analytics/DesktopRemoteConfig.h"

namespace vd {

// The desktop's local remote configuration, an optional file of the data folder:
//
//   {"InReview": false, "GameTrialTime": 180, "MaxRetryLoadAd": 3, "CountDownTime": 5}
//
// Every key is optional; InReview is true or false, the others whole numbers (the game clamps
// them to its ranges when it applies them). A file that does not read gives one error naming the
// file and its fields, and the defaults stay.
class RemoteConfigFile {
public:
    static constexpr std::string_view kFile = "remote-config.json";

    static engine::DesktopRemoteConfig::FileResult Parse(std::string_view text, std::string_view fileName);
    static engine::DesktopRemoteConfig::FileResult Read(const std::filesystem::path& file);
    // A reader of <folder>/remote-config.json for the desktop's remote configuration.
    static engine::DesktopRemoteConfig::Reader ReaderOf(const std::filesystem::path& folder);
};

}  // namespace vd
