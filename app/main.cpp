#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "content/CarTemplates.h"
#include "content/RoadTemplates.h"
#include "content/TextTables.h"
#include "content/TrafficTemplates.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SqlitePreferenceStore.h"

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

    // The windowed front-end is not built yet: every run steps the engine headless on a fixed
    // frame time.
    if (!options->headless) engine::Log::Info("No windowed front-end yet; running headless");

    auto clock = std::make_unique<engine::FakeClock>();
    engine::FakeClock* fake = clock.get();
    engine::Engine engine(std::move(clock));
    engine.app().dataPath = dataDir.string();
    engine.app().systemLanguage = LocaleName();

    // Every car's figures are checked before anything runs; a bad file names itself in the log.
    if (!vd::CarTemplates::RegisterAll()) {
        std::cerr << "vantor-dash: the car data is not usable (see the log above)\n";
        return 1;
    }
    if (!vd::TrafficTemplates::RegisterAll()) {
        std::cerr << "vantor-dash: the traffic data is not usable (see the log above)\n";
        return 1;
    }
    if (!vd::RoadTemplates::RegisterAll()) {
        std::cerr << "vantor-dash: the road data is not usable (see the log above)\n";
        return 1;
    }
    // The same for the text tables of the menus and the HUD.
    if (!vd::TextTables::RegisterAll()) {
        std::cerr << "vantor-dash: the text tables are not usable (see the log above)\n";
        return 1;
    }

    engine.Boot();
    const double frameTime = 1.0 / engine::Application::targetFrameRate();
    int frames = 0;
    for (; frames < options->frames && !engine::Application::quitRequested(); ++frames) {
        fake->Advance(frameTime);
        engine.Step();
    }
    engine.Quit();
    std::cout << "Vantor Dash ran " << frames
              << " frames headless (data folder: " << dataDir.string() << ")\n";
    return 0;
}
