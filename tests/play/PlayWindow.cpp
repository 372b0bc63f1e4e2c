/*
 * Runs the whole game in a window for one test, on a profile folder of its own, and offers the
 * helpers that read its frames. The constructor points the process-wide stores at that folder
 * before it opens the window and boots; the destructor undoes this and deletes the folder. A
 * failed start leaves a message in mError and no mFront, which Shot needs, so tests check the
 * error first.
 */
#include "tests/play/PlayWindow.h"

#include <atomic>
#include <chrono>
#include <fstream>

#include "app/GameContent.h"
#include "app/GameServices.h"
#include "multiplayer/gameservice/NetworkUtils.h"
#include "engine/platform/window/Window.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "profile/CipherSettings.h"
#include "profile/PlayerData.h"
#include "profile/PlayerPrefsCryp.h"
#include "race/startup/GameLoader.h"

namespace vd::testing {

namespace {

// The clock stamp tells runs apart, and the counter separates two folders made within the same
// tick of one process.
std::filesystem::path FreshFolder() {
    static std::atomic<int> count{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    auto folder = std::filesystem::temp_directory_path() /
                  ("vd-play-" + std::to_string(stamp) + "-" + std::to_string(count++));
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

PlayWindow::PlayWindow(bool sound, bool boot) : mFolder(FreshFolder()) {
    engine::DataFolder::SetPath(mFolder);
    mFixture.engine().app().dataPath = mFolder.string();
    engine::PlayerPrefs::SetStore(engine::SqlitePreferenceStore::Open(mFolder / "preferences.db"));
    // Static state outlives a single PlayWindow, so what an earlier test left in the process is
    // reset before the game starts.
    CipherSettings::RestoreDefaults();
    PlayerPrefsCryp::ClearCache();
    GameScenario::ResetForTesting();
    // The desktop's game service, as the game installs it, on this run's profile database.
    NetworkUtils::ResetForTesting();
    app::InstallGameService(mFolder / "preferences.db");

    auto window = engine::platform::Window::Open({});
    if (!window) {
        mError = "no window on the test display";
        return;
    }
    engine::platform::GameWindowSettings settings;
    settings.sound = sound;
    settings.paced = false;
    mFront = engine::platform::GameWindow::Create(mFixture.engine(), std::move(window), settings, mError);
    if (!mFront) return;
    if (!app::RegisterGame(mError)) {
        mFront.reset();
        return;
    }
    if (boot) mFixture.engine().Boot();
}

// The engine quits while its window still exists, and the preference store is detached before the
// folder with its database goes. The error_code overload keeps a failed removal from throwing out
// of the destructor.
PlayWindow::~PlayWindow() {
    mFixture.engine().Quit();
    mFront.reset();
    NetworkUtils::ResetForTesting();
    engine::PlayerPrefs::SetStore(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(mFolder, ignored);
}

bool PlayWindow::RunToScene(const std::string& name, int maxFrames) {
    return mInput.RunUntil([&] { return engine::SceneManager::GetActiveScene().name() == name; }, maxFrames);
}

// Every call runs a frame, so objects switched off between two shots are missing from the second.
engine::Texture2D PlayWindow::Shot() {
    engine::Texture2D shot;
    mFront->RunFrame(&shot);
    return shot;
}

bool PlayWindow::StartRace(const std::string& map, GameScenario::ETimeOfDayType time, float density,
                           GameScenario::EModeType mode) {
    GameScenario& scenario = GameScenario::Instance();
    // The chain stops at the first refused setting; those accepted before it stay in the scenario.
    if (!scenario.SetModeType(mode) || !scenario.SetLevel(map) ||
        !scenario.SetTimeOfDayType(time) || !scenario.SetTrafficDensity(density))
        return false;
    GameLoader* loader = GameLoader::Instance();
    if (!loader || !loader->LoadGame({})) return false;
    // The scene depends on the hour as well as the map: Highway at eMIDNIGHT loads "HighwayNight".
    const std::string scene = GameLoader::SceneName(map, time);
    return RunToScene(scene, 60 * 10);
}

void PlayWindow::Keep(const engine::Texture2D& shot, const std::string& name) {
    const char* folder = std::getenv("VD_PLAY_SHOTS");
    // Pictures are written only when the variable names a folder, which must already exist, as the
    // stream creates none.
    if (!folder || !*folder) return;
    const auto png = shot.EncodeToPNG();
    std::ofstream out(std::filesystem::path(folder) / (name + ".png"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

engine::Color32 PixelAt(const engine::Texture2D& shot, int x, int yFromTop) {
    // Texture rows count from the bottom: in a frame 720 high, yFromTop 0 reads row 719.
    return shot.GetPixel32(x, shot.height() - 1 - yFromTop);
}

// The right and bottom edges are excluded, so 230 to 1050 by 130 to 160 covers 820 * 30 = 24600
// pixels. An empty rectangle gives 0 rather than a division by zero.
double Share(const engine::Texture2D& shot, int x0, int y0, int x1, int y1, const std::function<bool(engine::Color32)>& test) {
    int hits = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all)
            if (test(PixelAt(shot, x, y))) ++hits;
    return all ? static_cast<double>(hits) / all : 0.0;
}

// Each channel must lie within the tolerance, bounds included; alpha is ignored.
bool Near(engine::Color32 c, Rgb want, int tolerance) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance && std::abs(c.b - want.b) <= tolerance;
}

// A plain mean without weights for the eye: pure green comes to 85.
double Brightness(engine::Color32 c) { return (c.r + c.g + c.b) / 3.0; }

}  // namespace vd::testing
