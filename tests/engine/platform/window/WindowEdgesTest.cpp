/*
 * Checks how the game's window behaves on an X display with no window manager, at the two levels
 * where that matters. One test runs a GameWindow inside the test process, feeds it key events
 * through SDL's queue and compares its size with what a second X connection reports. The other
 * starts the real game executable on an Xvfb display of its own, takes the window or the server
 * away, and judges the game by its exit status and its captured output. XServerView plays the
 * other client in both, so the results come from the X server rather than from SDL's idea of them.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/platform/window/GameWindow.h"
#include "engine/platform/window/Window.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Clock.h"
#include "XServerView.h"
#include "XvfbDisplay.h"

extern char** environ;

using namespace engine;
namespace fs = std::filesystem;

namespace {

// No window manager runs on the test display: nobody answers SDL's full-screen request, so the
// window must cover the display itself, and what is drawn must follow on the same frame.
TEST(WindowEdges, FullScreenWithoutAWindowManagerCoversTheDisplayOnTheSameFrame) {
    platform::WindowSettings settings;
    settings.width = 800;
    settings.height = 450;
    auto window = platform::Window::Open(settings);
    ASSERT_TRUE(window);
    Engine engine(std::make_unique<FakeClock>());
    platform::GameWindowSettings frontSettings;
    frontSettings.sound = false;
    std::string error;
    auto front = platform::GameWindow::Create(engine, std::move(window), frontSettings, error);
    ASSERT_TRUE(front) << error;
    testkit::XServerView server;
    ASSERT_TRUE(server.ok());
    std::optional<testkit::XServerView::WindowId> id;
    // A frame runs before each lookup, and the lookup finds nothing until the server reports the
    // window viewable, so up to 50 frames are allowed for it to appear.
    for (int i = 0; i < 50 && !id; ++i) {
        front->RunFrame();
        id = server.Find("Vantor Dash");
    }
    ASSERT_TRUE(id);
    // Kept as the baseline for position: the steps that leave full screen must bring the window
    // back to this x and y, wherever the server first put it.
    const testkit::XServerView::Geometry windowed = server.Of(*id);
    ASSERT_EQ(windowed.width, 800);
    ASSERT_EQ(windowed.height, 450);

    struct Step {
        SDL_Keycode key;
        bool fullscreen;
        int width, height;
    };
    // The steps are a chain, each starting from the state the one before left. Full screen is
    // entered once with F11 and once with Alt+Return, and F11 leaves it both times, so the two
    // shortcuts must share one state.
    for (const Step& step : {Step{SDLK_F11, true, 1280, 720}, Step{SDLK_F11, false, 800, 450},
                             Step{SDLK_RETURN, true, 1280, 720}, Step{SDLK_F11, false, 800, 450}}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = step.key;
        e.key.keysym.mod = step.key == SDLK_RETURN ? KMOD_LALT : KMOD_NONE;
        SDL_PushEvent(&e);
        Texture2D shot;
        // One frame has to take the key, resize the window and draw at the new size. A second
        // RunFrame here would hide a picture that lags a frame behind.
        ASSERT_TRUE(front->RunFrame(&shot));
        const std::string what = std::string(SDL_GetKeyName(step.key)) + (step.fullscreen ? " on" : " off");
        EXPECT_EQ(front->window().fullscreen(), step.fullscreen) << what;
        EXPECT_EQ(shot.width(), step.width) << what;
        EXPECT_EQ(shot.height(), step.height) << what;
        EXPECT_EQ(Screen::width(), step.width) << what;
        EXPECT_EQ(Screen::height(), step.height) << what;
        // Asked over the test's own connection, so this is the size the server holds at this
        // moment, not a value cached in the window object.
        const testkit::XServerView::Geometry now = server.Of(*id);
        EXPECT_EQ(now.width, step.width) << what;
        EXPECT_EQ(now.height, step.height) << what;
        if (step.fullscreen) {
            EXPECT_EQ(now.x, 0) << what;
            EXPECT_EQ(now.y, 0) << what;
        } else {
            EXPECT_EQ(now.x, windowed.x) << what;
            EXPECT_EQ(now.y, windowed.y) << what;
        }
    }
}

// Reads the file as raw bytes. A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The window goes from under the game with no window manager to ask first: another client
// destroys it (what xdotool's windowclose does), or the X server ends. Either way the game ends
// as when its window is closed: exit 0, the closing line, the profile and the sound device
// closed, no Xlib message.
TEST(WindowEdges, AWindowThatGoesFromUnderTheGameEndsItCleanly) {
    struct Case {
        const char* name;
        bool serverEnds;
        const char* said;
    };
    for (const Case& c : {Case{"destroyed by another client", false, "The window was destroyed from outside; quitting"},
                          Case{"the X server ends", true, "The connection to the X server was lost; quitting"}}) {
        SCOPED_TRACE(c.name);
        // With false, this process keeps its own $DISPLAY, and the game learns of the new display
        // through its environment alone. Stopping this server therefore leaves the display that
        // main() set up running.
        testkit::XvfbDisplay display(false);
        ASSERT_TRUE(display.ok()) << display.error();
        // The process id keeps test processes that run side by side apart. Both cases use the same
        // path, so it is emptied before use.
        const fs::path dir = fs::temp_directory_path() / ("vd-window-gone-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt", data = dir / "data";
        std::vector<std::string> args{VD_GAME_EXECUTABLE, "--data-dir", data.string()};
        // These are pointers into the strings of args, ended by a null as posix_spawn requires, so
        // args must stay unchanged until the spawn.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env{"DISPLAY=" + display.name()};
        // Matches at the start of the entry only: "DISPLAY=:5" is dropped in favour of the one
        // added above, while a variable whose name merely ends in DISPLAY is kept.
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("DISPLAY=", 0) != 0) env.emplace_back(*e);
        // Filled once env is complete, because a growing vector moves its strings and would leave
        // these pointers dangling.
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);

        testkit::XServerView server(display.name());
        ASSERT_TRUE(server.ok());
        using Clock = std::chrono::steady_clock;
        // One deadline covers both waits, so a slow start leaves less of the 60 seconds for the
        // game to end.
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        std::optional<testkit::XServerView::WindowId> id;
        // The profile is on disk once the first scene has started.
        while (Clock::now() < deadline && !(id && fs::exists(data / "preferences.db"))) {
            id = server.Find("Vantor Dash");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::optional<int> status;
        if (id) {
            if (c.serverEnds) {
                // The test's connection closes before the server stops. Xlib's default answer to a
                // lost connection is to exit the process, which here would be the test itself.
                server.Close();
                display.Stop();
            } else {
                server.Destroy(*id);
            }
            while (Clock::now() < deadline && !status) {
                int raw = 0;
                // With WNOHANG, waitpid returns 0 while the game still runs and its pid once it
                // has been reaped, so status is set at most once.
                if (waitpid(pid, &raw, WNOHANG) == pid) status = raw;
                else std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        // Comes before the assertions, since a failed ASSERT returns at once and would leave the
        // game running. It also covers a window that never showed, as status is empty then too.
        if (!status) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        ASSERT_TRUE(id) << "the game's window never showed";
        ASSERT_TRUE(status) << "the game kept running without its window";
        const std::string said = ReadAll(out), logged = ReadAll(err);
        // WEXITSTATUS means something only after a normal exit, so a game ended by a signal fails
        // on the first half.
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << logged;
        EXPECT_NE(said.find("Vantor Dash ran"), std::string::npos) << said;
        EXPECT_NE(logged.find(c.said), std::string::npos) << logged;
        EXPECT_EQ(logged.find("X Error of failed request"), std::string::npos) << logged;
        EXPECT_EQ(logged.find("XIO:"), std::string::npos) << logged;
        EXPECT_EQ(logged.find("device not closed"), std::string::npos) << logged;
        EXPECT_GT(fs::file_size(data / "preferences.db"), 0u);
        fs::remove_all(dir);
    }
}

}  // namespace
