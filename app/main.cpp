#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "app/GameServices.h"
#include "app/Options.h"
#include "app/TestDriveScene.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/window/GameWindow.h"
#include "engine/platform/window/Window.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "race/controller/RaceRecording.h"

namespace {

std::string LocaleName() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return "en";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = vd::app::ParseOptions(args, error);
    if (!options) {
        std::cerr << "vantor-dash: " << error << "\n" << vd::app::UsageText();
        return 2;
    }
    if (options->help) {
        std::cout << vd::app::UsageText();
        return 0;
    }

    // The profile cipher's key and alphabet are settings; the built-in values are the defaults.
    if (std::string cipherError;
        !vd::app::UseProfileCipher(std::getenv("VANTOR_DASH_PROFILE_KEY"),
                                   std::getenv("VANTOR_DASH_PROFILE_ALPHABET"), cipherError)) {
        std::cerr << "vantor-dash: " << cipherError << "\n";
        return 1;
    }

    const auto dataDir = engine::DataFolder::Resolve(options->dataDir);
    if (!engine::DataFolder::SetPath(dataDir)) {
        std::cerr << "vantor-dash: cannot use the data folder " << dataDir << "\n";
        return 1;
    }
    if (auto store = engine::SqlitePreferenceStore::Open(dataDir / "preferences.db"))
        engine::PlayerPrefs::SetStore(std::move(store));
    else
        engine::Log::Warning("Preferences are kept in memory only for this run");
    vd::app::InstallGameService(dataDir / "preferences.db");

    // A window when there is a display and it gives OpenGL 3.3; headless otherwise.
    std::unique_ptr<engine::platform::Window> window;
    if (!options->headless) window = engine::platform::Window::Open({});
    if (options->screenshot && !window) {
        std::cerr << "vantor-dash: --screenshot needs a window, and none could be opened (see the log above)\n";
        return 1;
    }

    // The window steps on the real clock; a headless run on a fixed frame time.
    engine::FakeClock* fake = nullptr;
    std::unique_ptr<engine::Clock> clock;
    if (window) {
        clock = std::make_unique<engine::RealClock>();
    } else {
        auto fakeClock = std::make_unique<engine::FakeClock>();
        fake = fakeClock.get();
        clock = std::move(fakeClock);
    }
    engine::Engine engine(std::move(clock));
    engine.app().dataPath = dataDir.string();
    engine.app().systemLanguage = LocaleName();

    if (std::string contentError; !vd::app::RegisterGame(contentError)) {
        std::cerr << "vantor-dash: " << contentError << "\n";
        return 1;
    }

    std::unique_ptr<engine::platform::GameWindow> front;
    if (window) {
        std::string reason;
        front = engine::platform::GameWindow::Create(engine, std::move(window), {}, reason);
        if (!front) {
            std::cerr << "vantor-dash: the window cannot draw: " << reason << "\n";
            return 1;
        }
    }

    const char* recordSetting = std::getenv("VANTOR_DASH_RECORD");
    vd::RaceRecording::SetEnabled(options->record || (recordSetting && std::string(recordSetting) == "1"));
    if (options->testDrive) {
        if (std::string driveError; !vd::app::StartTestDrive(*options, driveError)) {
            std::cerr << "vantor-dash: " << driveError << "\n";
            return 1;
        }
    } else {
        engine.Boot();
    }
    int frames = 0;
    if (front) {
        const int limit = options->frames ? *options->frames : options->screenshot ? 1 : -1;
        engine::Texture2D shot;
        while (limit < 0 || frames < limit) {
            const bool capture = options->screenshot && frames + 1 == limit;
            const bool going = front->RunFrame(capture ? &shot : nullptr);
            if (front->framesDrawn() > frames) ++frames;
            if (!going) break;
        }
        if (options->screenshot) {
            const auto png = shot.EncodeToPNG();
            std::ofstream out(*options->screenshot, std::ios::binary);
            if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
                std::cerr << "vantor-dash: cannot write the screenshot " << *options->screenshot << "\n";
                engine.Quit();
                return 1;
            }
        }
    } else {
        const double frameTime = 1.0 / engine::Application::targetFrameRate();
        const int limit = options->frames ? *options->frames : vd::app::kHeadlessFrames;
        for (; frames < limit && !engine::Application::quitRequested(); ++frames) {
            fake->Advance(frameTime);
            engine.Step();
        }
    }
    const std::string lastScene = engine::SceneManager::GetActiveScene().name();
    // Closing the window ends here too: OnApplicationQuit runs and the profile is on disk.
    engine.Quit();
    std::cout << "Vantor Dash ran " << frames << " frames " << (front ? "in a window" : "headless")
              << ", ending in the scene \"" << lastScene << "\" (data folder: " << dataDir.string() << ")\n";
    return 0;
}
