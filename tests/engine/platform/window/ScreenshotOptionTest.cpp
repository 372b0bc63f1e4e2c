/*
 * Runs the game as a separate process and checks that it exits with 0 and leaves a PNG of the
 * default window size that Texture2D can load.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

extern char** environ;

namespace {

// Returns the program's exit code, or -1 if it could not be started or was ended by a signal. The
// argument pointers refer to the strings in args, which live until the call returns. The first
// argument must be a path, since posix_spawn does not search PATH.
int RunProgram(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ScreenshotOption, TheGameWritesTheFrameItWasAskedForAsAPng) {
    const auto dir = std::filesystem::temp_directory_path() / ("vd-shot-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto png = dir / "frame.png";
    // The data folder lies inside the temporary one, so it is removed along with the picture.
    ASSERT_EQ(RunProgram({VD_GAME_EXECUTABLE, "--frames", "3", "--screenshot", png.string(), "--data-dir", (dir / "data").string()}), 0);
    std::ifstream in(png, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Texture2D image;
    ASSERT_TRUE(image.LoadImage(bytes));
    EXPECT_EQ(image.width(), 1280);
    EXPECT_EQ(image.height(), 720);
    std::filesystem::remove_all(dir);
}

}  // namespace
