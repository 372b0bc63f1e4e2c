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
    // Where the game's data files are read from (see vd::ContentFolder for the default).
    std::optional<std::string> contentDir;
    // Write the last frame drawn as a PNG here, then quit (needs a window).
    std::optional<std::string> screenshot;
    // Record the player's single-player races (and the test drive) as ghosts.
    bool record = false;
    // Open the test drive instead of the game: the wheel-collider car of that name (empty: the
    // first there is), and a recording (a file, or a record name of the data folder) as a ghost.
    std::optional<std::string> testDrive;
    std::optional<std::string> replay;
    // The duel server to play online with (HOST:PORT; also VANTOR_DASH_SERVER); without one the
    // game service is the offline one.
    std::optional<std::string> server;
    // The name other players see (default: the login name).
    std::optional<std::string> name;
    // With a server: say yes to every invitation; whom "invite a friend" invites (a player's
    // name), or the room code it joins.
    bool acceptInvites = false;
    std::optional<std::string> invite;
    std::optional<std::string> join;
    // The ad kinds shown besides the rewarded ones ("all", "none" or a comma list); unset:
    // $VANTOR_DASH_ADS, else none.
    std::optional<std::string> ads;
    // No analytics file (also $VANTOR_DASH_ANALYTICS=off).
    bool noAnalytics = false;
    // A headless run paced to the wall clock (a duel's network time is real).
    bool realtime = false;
    // Player input played from this file (taps on named widgets through the hit test, keys,
    // waits for a widget), as the tests' scripted input driver plays it.
    std::optional<std::string> script;
    // One line of JSON on the standard output at each duel's game over.
    bool resultJson = false;
    // Photograph every screen, car and race into this folder, then quit (needs a window).
    std::optional<std::string> gallery;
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
