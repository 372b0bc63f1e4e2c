#pragma once

#include <filesystem>
#include <string>

#include "app/Options.h"

namespace vd::app {

// Installs the desktop's phone services for a run: the ad panels with the kinds the options or
// $VANTOR_DASH_ADS turn on, the analytics file in the data folder (none with --no-analytics or
// $VANTOR_DASH_ANALYTICS=off), the remote configuration from the data folder's
// remote-config.json. False, with the reason in `error`, for an unusable setting.
bool InstallDesktopServices(const Options& options, const std::filesystem::path& dataDir, std::string& error);

}  // namespace vd::app
