/*
 * Turns links and shared text into argument vectors and passes them to the current launcher, which
 * is created on first use.
 */
#include "engine/platform/Desktop.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/WebUrl.h"

namespace engine {

namespace {

std::mutex sLauncherMutex;
std::shared_ptr<ILauncher> sLauncher;

// Returns a shared copy, so the launcher outlives a Launch call even if SetLauncher replaces it
// meanwhile. The lock is not held during the launch.
std::shared_ptr<ILauncher> CurrentLauncher() {
    std::lock_guard lock(sLauncherMutex);
    if (!sLauncher) sLauncher = std::make_shared<DesktopLauncher>();
    return sLauncher;
}

}  // namespace

std::vector<std::string> Desktop::OpenUrlCommand(std::string_view url) {
    if (!IsWebUrl(url)) return {};
    return {kOpener, std::string(url)};
}

std::vector<std::string> Desktop::ShareCommand(std::string_view subject, std::string_view text) {
    // Encoding keeps an & inside the text from starting another mailto field.
    return {kOpener, "mailto:?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(text)};
}

bool Desktop::OpenURL(std::string_view url) {
    auto command = OpenUrlCommand(url);
    // An empty vector is how OpenUrlCommand reports a refusal.
    if (command.empty()) {
        Log::Warning("Link refused: not an http or https address");
        return false;
    }
    return CurrentLauncher()->Launch(command);
}

bool Desktop::Share(std::string_view /*headline*/, std::string_view subject,
                    std::string_view text) {
    return CurrentLauncher()->Launch(ShareCommand(subject, text));
}

void Desktop::SetLauncher(std::shared_ptr<ILauncher> launcher) {
    std::lock_guard lock(sLauncherMutex);
    sLauncher = std::move(launcher);
}

ILauncher& Desktop::Launcher() { return *CurrentLauncher(); }

}  // namespace engine
