/*
 * Drives the running game with short input scripts and a few direct calls, and saves one frame as
 * a picture at each stop. Run takes the garage, the menu screens and then the races, and each part
 * relies on the main menu being up when it starts. The parts share one FrameLoop, so the game
 * moves on only while one of them steps it. A picture that cannot be written or a menu that never
 * shows ends the run, while a race that cannot be started or found is logged and passed over.
 */
#include "app/Gallery.h"

#include <fstream>
#include <utility>
#include <vector>

#include "app/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/ScriptedInput.h"
#include "menus/garage/GarageManager.h"
#include "profile/CarCatalogue.h"
#include "race/controller/GameManager.h"
#include "race/controller/GameScenario.h"
#include "race/startup/GameLoader.h"

namespace vd::app {

namespace {

using Time = GameScenario::ETimeOfDayType;

// A screen of the menu: the taps that open it from the main menu and those that close it again.
struct MenuShot {
    // Also the picture's file name, without ".png".
    const char* name;
    // Frame numbers count from the start of this script, since each Play makes its own
    // ScriptedInput.
    const char* open;
    // Empty when the screen is to stay up for the next entry.
    const char* close;
};

// The order matters: an entry may start from the screen the one before left open. "menu-modes"
// closes nothing, so "menu-career" can tap inside ModeSelectionMenu.
constexpr MenuShot kMenuShots[] = {
    {"menu-settings", "0 tap MainMenu/MainDownMenu/Settings\n", "0 tap MainMenu/SettingsMenu/Close\n"},
    {"menu-cloud-save", "0 tap MainMenu/MainDownMenu/Settings\n30 tap MainMenu/SettingsMenu/SaveLoad\n",
     "0 tap CloudSaveScreen/SaveLoad/Panel/Close\n30 tap MainMenu/SettingsMenu/Close\n"},
    {"menu-driver-stats", "0 tap MainMenu/MainDownMenu/Stats\n", "0 tap MainMenu/StatsMenu/Close\n"},
    {"menu-daily-bonus", "0 tap MainMenu/MainDownMenu/DailyBonusButton\n", "0 tap MainMenu/DailyBonus/Panel/Close\n"},
    {"menu-gifts", "0 tap MainMenu/MainDownMenu/Gifts\n", "0 tap MainMenu/GiftsMenu/Close\n"},
    {"menu-achievements", "0 tap MainMenu/MainRightMenu/Achievements\n", "0 down Escape\n2 up Escape\n"},
    {"menu-more-games", "0 tap MainMenu/MainRightMenu/MoreGames\n", "0 tap MainMenu/MessageBox/Panel/Close\n"},
    {"menu-exit", "0 down Escape\n2 up Escape\n", "0 tap MainMenu/ExitDialog/Panel/Cancel\n"},
    {"menu-modes", "0 tap MainMenu/NextButton\n", ""},
    {"menu-career", "0 tap MainMenu/ModeSelectionMenu/Career\n", "0 tap MainMenu/BackButton\n"},
    {"menu-roads", "0 tap MainMenu/ModeSelectionMenu/Infinite\n", ""},
    {"menu-race-options", "0 tap MainMenu/TrackSelectionMenu/HighWay\n",
     "0 tap MainMenu/BackButton\n60 tap MainMenu/BackButton\n120 tap MainMenu/BackButton\n"},
};

// `level` is the name the scenario and the loader are given, `file` the part used in picture
// names, as in "race-highway-morning".
struct Map {
    const char* level;
    const char* file;
};
constexpr Map kMaps[] = {{"Highway", "highway"}, {"Desert", "desert"}, {"City", "city"}};
constexpr std::pair<Time, const char*> kTimes[] = {
    {Time::eMORNING, "morning"}, {Time::eEVENING, "evening"}, {Time::eMIDNIGHT, "midnight"}};

// Frames a screen takes to slide in and settle.
constexpr int kSettle = 45;

}  // namespace

// An empty script is the way to let frames pass without input. A script that does not load is
// logged and plays no frames at all; faults met while playing are logged after the run.
void Gallery::Play(const std::string& script, int frames) {
    engine::testkit::ScriptedInput input(mLoop);
    if (std::string why; !input.Load(script, &why)) {
        engine::Log::Warning("gallery: " + why);
        return;
    }
    input.Run(frames);
    for (const std::string& fault : input.faults()) engine::Log::Warning("gallery: " + fault);
}

// The scene is looked at before each step, so one that is already active costs no frame. The last
// look after the loop catches a scene that came in with the final step, and also gives the answer
// when the window was closed early.
bool Gallery::RunUntil(const std::string& scene, int maxFrames) {
    for (int i = 0; i < maxFrames && mLoop.Going(); ++i) {
        if (engine::SceneManager::GetActiveScene().name() == scene) return true;
        mLoop.StepFrame();
    }
    return engine::SceneManager::GetActiveScene().name() == scene;
}

bool Gallery::Shoot(const std::string& name, std::string& error) {
    engine::Texture2D shot;
    // Asked for before the step, as the loop writes the capture during the next window frame. It
    // drops the pointer after that frame, so the pointer does not outlive `shot`.
    mLoop.CaptureNextFrame(&shot);
    mLoop.StepFrame();
    const auto png = shot.EncodeToPNG();
    const auto file = mFolder / (name + ".png");
    std::ofstream out(file, std::ios::binary);
    // One message covers an empty picture and a file that did not open, since writing to a stream
    // that failed to open fails too.
    if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
        error = "cannot write " + file.string();
        return false;
    }
    ++mShots;
    return true;
}

bool Gallery::ToMenu(std::string& error) {
    // 3600 frames, a minute at 60 frames a second.
    if (!RunUntil("Menu", 60 * 60)) {
        error = "the menu never showed";
        return false;
    }
    // The load that brought the menu has finished before the next is asked for.
    for (int i = 0; i < 600 && GameLoader::Instance() && GameLoader::Instance()->IsLoading(); ++i) mLoop.StepFrame();
    return true;
}

bool Gallery::Menu(std::string& error) {
    Play("", 120);
    if (!Shoot("menu-main", error)) return false;
    for (const MenuShot& s : kMenuShots) {
        // 75 frames: the second tap of "menu-cloud-save" falls on frame 30, which leaves it the 45
        // frames of kSettle before the picture.
        Play(s.open, kSettle + 30);
        if (!Shoot(s.name, error)) return false;
        Play(s.close, kSettle);
    }
    return true;
}

bool Gallery::Garage(std::string& error) {
    Play("0 tap MainMenu/MainDownMenu/Garage\n", kSettle + 30);
    auto* showroom = engine::FindObjectOfType<GarageManager>();
    if (!showroom) {
        engine::Log::Warning("gallery: no showroom in the menu; the cars are left out");
        // Not a failure: true lets Run go on to the menu and the races.
        return true;
    }
    for (const CarCatalogueEntry& car : CarCatalogue::Entries()) {
        showroom->LoadVehicle(car.name, false);
        Play("", 40);
        if (!Shoot("garage-" + std::string(car.name), error)) return false;
    }
    Play("0 tap MainMenu/BackButton\n", kSettle);
    return true;
}

bool Gallery::Races(std::string& error) {
    // Stays true until a race has been photographed to its end, so if the first combination cannot
    // start, the next one becomes the endless race.
    bool first = true;
    for (const Map& map : kMaps)
        for (const auto& [time, timeName] : kTimes) {
            if (!ToMenu(error)) return false;
            GameScenario& scenario = GameScenario::Instance();
            // The first race is endless: its count-down shows over the nitro offer, and its crash
            // brings the extra-life offer and the game over.
            const auto mode = first ? GameScenario::EModeType::eINFINITE : GameScenario::EModeType::eFREE;
            GameLoader* loader = GameLoader::Instance();
            // The chain stops at the first refusal, so LoadGame is asked only once the mode,
            // level, time of day and traffic were all accepted.
            if (!scenario.SetModeType(mode) || !scenario.SetLevel(map.level) || !scenario.SetTimeOfDayType(time) ||
                !scenario.SetTrafficDensity(30) || !loader || !loader->LoadGame({})) {
                engine::Log::Warning(std::string("gallery: the race on ") + map.level + " could not start");
                continue;
            }
            const std::string scene = GameLoader::SceneName(map.level, time);
            // 1200 frames, 20 seconds at 60 frames a second.
            if (!RunUntil(scene, 60 * 20)) {
                engine::Log::Warning("gallery: the scene " + scene + " never loaded");
                continue;
            }
            const std::string stem = std::string("race-") + map.file + "-" + timeName;
            if (first) {
                Play("", 70);
                if (!Shoot("race-countdown", error)) return false;
            }
            GameManager* race = nullptr;
            // The controller is looked up again before each step, as it may not be there in the
            // first frames. After 600 frames the wait ends, and the picture is taken as long as a
            // controller was found, whatever its state.
            for (int i = 0; i < 600 && !(race && race->GameState() == GameManager::EGameState::eRacing); ++i) {
                race = engine::FindObjectOfType<GameManager>();
                mLoop.StepFrame();
            }
            if (!race) {
                engine::Log::Warning("gallery: no race controller in " + scene);
                continue;
            }
            // Shot while the throttle is held: the touch controls have stepped aside for the keys.
            Play("0 down Up\n", 240);
            // The result is held back so that the key is released before a failed picture ends the
            // walk.
            const bool shot = Shoot(stem, error);
            Play("0 up Up\n", 2);
            if (!shot) return false;
            if (first && !Ending(*race, error)) return false;
            first = false;
            // Only asks for the menu; the wait for it is the ToMenu at the top of the next round.
            race->LoadMainMenu();
        }
    return true;
}

bool Gallery::Ending(GameManager& race, std::string& error) {
    Play("0 tap RaceHud/TopButtons/Pause\n", kSettle);
    if (!Shoot("race-pause", error)) return false;
    Play("0 tap RaceHud/PauseMenu/Resume\n", 60 * 4);
    // The race ends where it is, as a crash without a life left would end it.
    race.EndRaceNow();
    // Waits at most 360 frames and stops as soon as the state is reached.
    for (int f = 0; f < 60 * 6 && race.GameState() != GameManager::EGameState::eGameOver; ++f) mLoop.StepFrame();
    Play("", 60 * 8);  // the figures count up, then the buttons come
    return Shoot("race-game-over", error);
}

bool Gallery::Run(std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(mFolder, ec);
    // Creating a folder that already exists is no error, so a gallery can be written again into
    // the same place.
    if (ec || !std::filesystem::is_directory(mFolder)) {
        error = "cannot make the gallery folder " + mFolder.string() + (ec ? ": " + ec.message() : "");
        return false;
    }
    // The first step to return false stops the rest and leaves its reason in `error`; pictures
    // already written stay in the folder.
    if (!ToMenu(error) || !Garage(error) || !Menu(error) || !Races(error)) return false;
    engine::Log::Info("gallery: " + std::to_string(mShots) + " pictures in " + mFolder.string());
    return true;
}

}  // namespace vd::app
