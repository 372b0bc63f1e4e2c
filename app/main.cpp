/*
 * Turns the command line and a few environment variables into a running game, then drives its
 * frames until a limit, a quit request or a signal ends them. Set-up runs in order of dependence:
 * content and data folder, services and preferences, window, clock, engine, then the frame loop
 * that uses them all. After that the run is either a gallery, a windowed loop or a headless loop.
 * The exit code is 2 for bad arguments, scripts or desktop services and 1 for other failures.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DesktopServices.h"
#include "app/FrameLoop.h"
#include "app/Gallery.h"
#include "app/GameContent.h"
#include "app/GameServices.h"
#include "app/Options.h"
#include "app/TestDriveScene.h"
#include "content/ContentFolder.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/window/GameWindow.h"
#include "engine/platform/window/Window.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/testing/ScriptedInput.h"
#include "multiplayer/race/MultiplayerRace.h"
#include "race/controller/RaceRecording.h"

namespace {

// SIGTERM or SIGINT: the game quits at the end of the frame, as when the window is closed.
volatile std::sig_atomic_t sStopAsked = 0;
// A signal handler may do very little, so it only sets the flag; the frame loops below test it
// between steps and leave by their normal end.
extern "C" void AskToStop(int) { sStopAsked = 1; }

// Takes the first variable that is set and not empty, in the usual order of precedence, and
// returns it whole. With LC_ALL="" and LANG="de_DE.UTF-8" the result is "de_DE.UTF-8", suffix
// included.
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

    // The data files come first: without them nothing else is worth setting up.
    if (std::string contentError; !vd::ContentFolder::Use(options->contentDir, contentError)) {
        std::cerr << "vantor-dash: " << contentError << "\n";
        return 1;
    }

    // The text is read here so that a wrong path fails before anything is set up; it is parsed
    // only once the frame loop exists, since the scripted input is built on that loop.
    std::string scriptText;
    if (options->script) {
        std::ifstream in(*options->script, std::ios::binary);
        if (!in) {
            std::cerr << "vantor-dash: cannot read the script " << *options->script << "\n";
            return 2;
        }
        scriptText.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::signal(SIGTERM, AskToStop);
    std::signal(SIGINT, AskToStop);

    const auto dataDir = engine::DataFolder::Resolve(options->dataDir);
    if (!engine::DataFolder::SetPath(dataDir)) {
        std::cerr << "vantor-dash: cannot use the data folder " << dataDir << "\n";
        return 1;
    }
    // The phone's services, as the desktop serves them: nothing leaves the machine.
    if (std::string servicesError; !vd::app::InstallDesktopServices(*options, dataDir, servicesError)) {
        std::cerr << "vantor-dash: " << servicesError << "\n";
        return 2;
    }
    // A store that cannot be written runs on its values in memory; the menu says so.
    engine::PlayerPrefs::SetStore(engine::SqlitePreferenceStore::OpenOrKeepInMemory(dataDir / "preferences.db"));
    std::optional<vd::app::DuelServerChoice> duel;
    const char* serverSetting = std::getenv("VANTOR_DASH_SERVER");
    if (options->server || (serverSetting && *serverSetting)) {
        // --server wins over the environment variable. The inner null test is needed even then:
        // value_or's argument is evaluated in either case, and a string cannot be made from a null
        // pointer.
        duel = vd::app::DuelServerChoice{options->server.value_or(serverSetting ? serverSetting : ""),
                                         options->name.value_or(""), options->acceptInvites,
                                         options->invite.value_or(""), options->join.value_or("")};
    }
    vd::app::InstallGameService(dataDir / "preferences.db", duel);

    // A window when there is a display and it gives OpenGL 3.3; headless otherwise.
    std::unique_ptr<engine::platform::Window> window;
    if (!options->headless) window = engine::platform::Window::Open({});
    // Testing --headless would not be enough, because opening a window can also fail and leave the
    // pointer null.
    if ((options->screenshot || options->gallery) && !window) {
        std::cerr << "vantor-dash: " << (options->gallery ? "--gallery" : "--screenshot")
                  << " needs a window, and none could be opened (see the log above)\n";
        return 1;
    }

    // The window steps on the real clock; a headless run on a fixed frame time, or on the real
    // clock when it keeps to the wall clock.
    engine::FakeClock* fake = nullptr;
    std::unique_ptr<engine::Clock> clock;
    // So a plain window gets the real clock, a gallery or a plain headless run the fake one, and
    // --realtime forces the real one for each of them. `fake` stays null with a real clock;
    // otherwise it points into the clock the engine owns, so it must not be used after the engine
    // is gone.
    if ((window && !options->gallery) || options->realtime) {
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
        // The gallery draws as fast as it can, silent.
        engine::platform::GameWindowSettings settings;
        if (options->gallery) settings.sound = false, settings.paced = false;
        // The window is moved away here, so from now on `front`, not `window`, tells a windowed
        // run from a headless one.
        front = engine::platform::GameWindow::Create(engine, std::move(window), settings, reason);
        if (!front) {
            std::cerr << "vantor-dash: the window cannot draw: " << reason << "\n";
            return 1;
        }
    }

    if (options->resultJson)
        vd::MultiplayerRace::SetResultListener([](const vd::DuelResult& result) {
            // endl flushes, so a program reading through a pipe gets each result at once and not
            // when the run ends.
            std::cout << result.ToJson() << std::endl;
        });
    vd::app::FrameLoop loop(engine, front.get(), fake, options->realtime);
    std::optional<engine::testkit::ScriptedInput> script;
    if (options->script) {
        script.emplace(loop);
        if (std::string why; !script->Load(scriptText, &why)) {
            std::cerr << "vantor-dash: the script " << *options->script << ": " << why << "\n";
            return 2;
        }
    }
    std::size_t faultsShown = 0;
    // One step of either loop below. A script drives the frame loop itself, so StepFrame must not
    // be called as well. `faultsShown` lives outside the lambda, so each fault is logged once: if
    // two are listed after one step and three after the next, the second call logs just the third.
    auto step = [&] {
        if (script) script->Run(1);
        else loop.StepFrame();
        // A step a player could not take is told as it happens; the run goes on.
        for (; script && faultsShown < script->faults().size(); ++faultsShown)
            engine::Log::Warning("script " + script->faults()[faultsShown]);
    };

    const char* recordSetting = std::getenv("VANTOR_DASH_RECORD");
    // This comes before the test drive starts, because StartTestDrive reads the switch. Of the
    // variable's values only exactly "1" turns recording on.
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
    if (options->gallery) {
        vd::app::Gallery gallery(loop, *options->gallery);
        std::string galleryError;
        const bool done = gallery.Run(galleryError);
        // Quit comes before the result is looked at, so a failed gallery shuts the engine down
        // too.
        engine.Quit();
        if (!done) {
            std::cerr << "vantor-dash: the gallery: " << galleryError << "\n";
            return 1;
        }
        std::cout << "Vantor Dash wrote " << gallery.shots() << " pictures to " << *options->gallery << "\n";
        return 0;
    }
    if (front) {
        // An explicit --frames wins, a screenshot alone needs one frame, and -1 means no limit.
        const int limit = options->frames ? *options->frames : options->screenshot ? 1 : -1;
        engine::Texture2D shot;
        while ((limit < 0 || frames < limit) && !sStopAsked) {
            // With --frames 5 the capture is asked for when `frames` is 4. If that step draws
            // nothing, framesDrawn() stays at 4, `frames` does not advance and the next pass asks
            // again, so the picture is of a frame that was really drawn.
            const bool capture = options->screenshot && frames + 1 == limit;
            loop.CaptureNextFrame(capture ? &shot : nullptr);
            step();
            if (front->framesDrawn() > frames) ++frames;
            if (!loop.Going()) break;
        }
        if (options->screenshot) {
            const auto png = shot.EncodeToPNG();
            std::ofstream out(*options->screenshot, std::ios::binary);
            // An image that encodes to nothing, as when no frame was captured, is reported like a
            // failed write.
            if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
                std::cerr << "vantor-dash: cannot write the screenshot " << *options->screenshot << "\n";
                engine.Quit();
                return 1;
            }
        }
    } else {
        const int limit = options->frames ? *options->frames : vd::app::kHeadlessFrames;
        // With no window to count drawn frames, each step counts as one.
        for (; frames < limit && !engine::Application::quitRequested() && !sStopAsked; ++frames) step();
    }
    const std::string lastScene = engine::SceneManager::GetActiveScene().name();
    // Closing the window ends here too: OnApplicationQuit runs and the profile is on disk.
    engine.Quit();
    std::cout << "Vantor Dash ran " << frames << " frames " << (front ? "in a window" : "headless")
              << ", ending in the scene \"" << lastScene << "\" (data folder: " << dataDir.string() << ")\n";
    return 0;
}
