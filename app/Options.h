#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vd::app {

struct Options {
    bool help = false;
    bool headless = false;
    // Frames to run; without it a headless run takes 300 and a window runs until it is closed.
    std::optional<int> frames;
    std::optional<std::string> dataDir;
    // Write the last frame drawn as a PNG here, then quit (needs a window).
    std::optional<std::string> screenshot;
    // Record the player's single-player races (and the test drive) as ghosts.
    bool record = false;
    // Open the test drive instead of the game: the wheel-collider car of that name (empty: the
    // first there is), and a recording (a file, or a record name of the data folder) as a ghost.
    std::optional<std::string> testDrive;
    std::optional<std::string> replay;
};

// A headless run without --frames: ten seconds, through the start-up scenes to the menu.
constexpr int kHeadlessFrames = 600;

// Parses the command line; on a bad argument returns nothing and fills the error text.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

// Installs the profile cipher given by VANTOR_DASH_PROFILE_KEY and VANTOR_DASH_PROFILE_ALPHABET
// (null or empty: the built-in value). On an unusable value the built-in cipher stays, the
// result is false and `error` names the variable and what is wrong with it.
bool UseProfileCipher(const char* key, const char* alphabet, std::string& error);

}  // namespace vd::app
