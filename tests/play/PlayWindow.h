#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/window/GameWindow.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ScriptedInput.h"
#include "race/controller/GameScenario.h"

namespace vd::testing {

// The whole game in a real window: a fresh profile in a temporary folder, the game's content and
// scenes registered as the game does at start-up, the window's renderer (and, when asked, its
// sound) on an engine stepped at 60 frames a second on a fake clock, with scripted input.
class PlayWindow {
public:
    // Without `boot` the engine waits, for a test that opens a scene of its own (the test drive).
    explicit PlayWindow(bool sound = false, bool boot = true);
    ~PlayWindow();
    PlayWindow(const PlayWindow&) = delete;
    PlayWindow& operator=(const PlayWindow&) = delete;

    // Empty when the window, the renderer or the content could not be set up.
    const std::string& error() const { return mError; }

    engine::testkit::EngineFixture& fixture() { return mFixture; }
    engine::testkit::ScriptedInput& input() { return mInput; }
    engine::platform::GameWindow& front() { return *mFront; }

    // Steps (with the script) until the active scene has this name.
    bool RunToScene(const std::string& name, int maxFrames);
    // Draws one more frame without moving the clock and returns it as drawn.
    engine::Texture2D Shot();
    // From the menu: a race (a free ride unless told) on the given map at the given time of day and traffic
    // density, started through the game's loader, stepped until its scene is loaded.
    bool StartRace(const std::string& map, GameScenario::ETimeOfDayType time, float density,
                   GameScenario::EModeType mode = GameScenario::EModeType::eFREE);
    // A copy of the frame under $VD_PLAY_SHOTS (a folder) when set, to look at.
    static void Keep(const engine::Texture2D& shot, const std::string& name);

private:
    std::filesystem::path mFolder;
    engine::testkit::EngineFixture mFixture{1.0 / 60.0, 1.0f};
    engine::testkit::ScriptedInput mInput{mFixture};
    std::unique_ptr<engine::platform::GameWindow> mFront;
    std::string mError;
};

// Pixel tests on a frame in screen coordinates from the top left.
struct Rgb {
    int r, g, b;
};
engine::Color32 PixelAt(const engine::Texture2D& shot, int x, int yFromTop);
// The share (0..1) of pixels in the rectangle for which the predicate holds.
double Share(const engine::Texture2D& shot, int x0, int y0, int x1, int y1, const std::function<bool(engine::Color32)>& test);
bool Near(engine::Color32 c, Rgb want, int tolerance = 30);
double Brightness(engine::Color32 c);

}  // namespace vd::testing
