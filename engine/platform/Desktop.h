#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Launcher.h"

namespace engine {

// Link opening and sharing through the desktop's launcher ("xdg-open"), in place of the phone's
// intents and share sheet.
class Desktop {
public:
    static constexpr const char* kOpener = "xdg-open";

    // Opens an http or https page in the browser; any other address is refused (false) and
    // nothing is started.
    static bool OpenURL(std::string_view url);

    // Hands the text to the desktop's mail composer as a mailto: address built here, every
    // text percent-encoded. The headline titles a phone's share sheet; a composer has none.
    static bool Share(std::string_view headline, std::string_view subject, std::string_view text);

    // The argument vectors the two above launch (empty when refused).
    static std::vector<std::string> OpenUrlCommand(std::string_view url);
    static std::vector<std::string> ShareCommand(std::string_view subject, std::string_view text);

    // An empty launcher restores the desktop one.
    static void SetLauncher(std::shared_ptr<ILauncher> launcher);
    static ILauncher& Launcher();
};

}  // namespace engine
