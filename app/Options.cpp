/*
 * Turns the command line into an Options value in one pass from left to right, then refuses
 * combinations that cannot work together. Every refusal returns nothing and puts one reason in
 * `error`, so the first problem found is the one reported. Values are mostly kept as the text
 * given, even where they are parsed here to check them. The profile cipher is set apart from this,
 * from two plain strings that may be null.
 */
#include "app/Options.h"

#include <charconv>

#include "engine/platform/ads/DesktopAds.h"
#include "engine/net/Address.h"
#include "profile/CipherSettings.h"

namespace vd::app {

const char* UsageText() {
    // One literal, joined from the pieces by the compiler. It is kept by hand: an option added to
    // ParseOptions has to be added here as well.
    return "Usage: vantor-dash [options]\n"
           "  --help            show this text and exit\n"
           "  --headless        run without a window (the default when there is no display)\n"
           "  --frames N        run N frames, then quit (headless runs default to 600; a window\n"
           "                    otherwise runs until it is closed)\n"
           "  --screenshot FILE\n"
           "                    write frame N (with --frames N, else the first) as a PNG, then quit\n"
           "  --gallery DIR     write PNGs of every screen and dialog of the menu, each car in the\n"
           "                    garage and a race on each map at each time of day, then quit\n"
           "  --data-dir DIR    keep the profile and records in DIR\n"
           "                    (default: $VANTOR_DASH_DATA_DIR, else $XDG_DATA_HOME/vantor-dash,\n"
           "                    else ~/.local/share/vantor-dash)\n"
           "  --content-dir DIR\n"
           "                    read the game's data (cars, roads, texts, screens) from DIR\n"
           "                    (default: $VANTOR_DASH_CONTENT_DIR, else share/vantor-dash/content\n"
           "                    of the prefix the game is installed in, else the source tree of a\n"
           "                    build that was never installed)\n"
           "  --record          record single-player races and test drives as ghosts in the data\n"
           "                    folder (also VANTOR_DASH_RECORD=1)\n"
           "  --test-drive [CAR]\n"
           "                    drive the wheel-collider car on the test ground instead of the game\n"
           "  --replay FILE     in the test drive, replay a recording (a file, or a record name such\n"
           "                    as Highway_Giulia_srvl in the data folder) as a ghost beside the car\n"
           "  --server HOST:PORT\n"
           "                    play online through this duel server (also VANTOR_DASH_SERVER);\n"
           "                    without it the game service is offline. The game's key is the file\n"
           "                    duel_key in the data folder: the server knows the player by it\n"
           "  --name NAME       the name other players see (default: the login name)\n"
           "  --accept-invites  with a server, say yes to every invitation\n"
           "  --invite NAME     with a server, \"invite a friend\" invites this signed-in player\n"
           "  --join CODE       with a server, \"invite a friend\" joins the room of this code\n"
           "                    (without --invite or --join it opens a room and logs its code)\n"
           "  --ads KINDS       also show these ad kinds as panels: all, none, or a comma list of\n"
           "                    banner, mrec, interstitial, appopen, native (default: $VANTOR_DASH_ADS,\n"
           "                    else none; rewarded videos always show)\n"
           "  --no-analytics    keep no analytics file (also VANTOR_DASH_ANALYTICS=off)\n"
           "  --realtime        headless, keep to the wall clock (60 frames a second) instead of\n"
           "                    running as fast as it can\n"
           "  --script FILE     play the player's input from FILE, one event a line: \"<frame> tap\n"
           "                    <widget path>\", \"<frame> hold <key> <frames>\", \"<frame> down|up <key>\",\n"
           "                    \"<frame> wait <widget path>\" (until it can be tapped), \"#\" comments\n"
           "  --result-json     print one line of JSON at each duel's game over (ids, leader, seed,\n"
           "                    road, both finish times, win, cancelled, penalty)\n";
}

// `args` must start at the first real argument, since a program name in front would be refused as
// unknown. When an option with a value is given twice the last one wins: "--frames 10 --frames 20"
// runs 20.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A reference to this element, not to "the current one": it still names the option after
        // value() has moved `i` on.
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, so "--name --headless" gives the name
        // "--headless" and does not turn headless on.
        auto value = [&](const char* flag) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = std::string(flag) + " needs a value";
                return std::nullopt;
            }
            // Steps `i` onto the value, and the loop's own step then passes it: with the option at
            // 2 the value is read at 3 and parsing goes on at 4.
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            // Parsing does not stop here, so "--help" followed by an unknown argument is still an
            // error.
            options.help = true;
        } else if (a == "--headless") {
            options.headless = true;
        } else if (a == "--record") {
            options.record = true;
        } else if (a == "--test-drive") {
            // The car's name is optional: the next argument, unless it is another option.
            options.testDrive = "";
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test. "--test-drive Giulia" takes the name, while "--test-drive --record"
            // leaves it empty and reads --record as an option of its own.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) options.testDrive = args[++i];
        } else if (a == "--replay") {
            auto v = value("--replay");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--replay needs a recording";
                return std::nullopt;
            }
            options.replay = *v;
        } else if (a == "--accept-invites") {
            options.acceptInvites = true;
        } else if (a == "--server" || a == "--name" || a == "--invite" || a == "--join") {
            auto v = value(a.c_str());
            if (!v) return std::nullopt;
            // Catches an argument that is there but empty, as in --name "", which value() lets
            // through.
            if (v->empty()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            // Parsed only to refuse a bad address early. The text itself is stored, and
            // InstallGameService takes an address as text and parses it again.
            if (a == "--server" && !engine::net::Address::Parse(*v)) {
                error = "--server takes HOST:PORT, not '" + *v + "'";
                return std::nullopt;
            }
            (a == "--server" ? options.server : a == "--name" ? options.name : a == "--invite" ? options.invite
                                                                                                : options.join) = *v;
        } else if (a == "--frames") {
            auto v = value("--frames");
            if (!v) return std::nullopt;
            int n = 0;
            auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            // All three tests are needed. "99999999999" does not fit an int and sets `ec`, "60fps"
            // stops at the "f" so `end` falls short, and "-5" parses well but is below zero. Zero
            // passes here.
            if (ec != std::errc() || end != v->data() + v->size() || n < 0) {
                error = "--frames takes a whole number of frames, not '" + *v + "'";
                return std::nullopt;
            }
            options.frames = n;
        } else if (a == "--data-dir") {
            auto v = value("--data-dir");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
            options.dataDir = *v;
        } else if (a == "--content-dir") {
            auto v = value("--content-dir");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--content-dir needs a folder";
                return std::nullopt;
            }
            options.contentDir = *v;
        } else if (a == "--screenshot") {
            auto v = value("--screenshot");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
            options.screenshot = *v;
        } else if (a == "--gallery") {
            auto v = value("--gallery");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--gallery needs a folder";
                return std::nullopt;
            }
            options.gallery = *v;
        } else if (a == "--ads") {
            auto v = value("--ads");
            if (!v) return std::nullopt;
            std::string problem;
            // The parsed kinds are dropped and the text is kept, to be parsed again by
            // InstallDesktopServices. Checking here reports a bad list together with the other
            // argument errors, under the option's name.
            if (!engine::DesktopAds::ParseKinds(*v, problem)) {
                error = "--ads: " + problem;
                return std::nullopt;
            }
            options.ads = *v;
        } else if (a == "--no-analytics") {
            options.noAnalytics = true;
        } else if (a == "--realtime") {
            options.realtime = true;
        } else if (a == "--result-json") {
            options.resultJson = true;
        } else if (a == "--script") {
            auto v = value("--script");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--script needs a file";
                return std::nullopt;
            }
            options.script = *v;
        } else {
            // A stray word ends up here too, since the only arguments accepted without an option
            // name are those an option has taken as its value.
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    // The combinations are checked after the loop so that the order of the options does not
    // matter: --replay may come before --test-drive. An empty car name still counts as a test
    // drive, because the test is whether a value was set, not what it holds.
    if (options.replay && !options.testDrive) {
        error = "--replay plays a recording in the test drive: add --test-drive";
        return std::nullopt;
    }
    if (options.screenshot && options.headless) {
        error = "--screenshot needs a window, not --headless";
        return std::nullopt;
    }
    // One message serves all four conflicts, so it does not tell which of them was given.
    if (options.gallery && (options.headless || options.screenshot || options.testDrive || options.script)) {
        error = "--gallery needs a window of its own: not with --headless, --screenshot, --test-drive or --script";
        return std::nullopt;
    }
    // Zero frames is accepted without --screenshot, but with it there would be no frame to write.
    if (options.screenshot && options.frames == 0) {
        error = "--screenshot needs at least one frame";
        return std::nullopt;
    }
    return options;
}

// Either string may be null or empty, and that part then keeps the CipherSettings default. The key
// and the alphabet are checked together, and nothing becomes current unless the pair passes.
bool UseProfileCipher(const char* key, const char* alphabet, std::string& error) {
    CipherSettings cipher;
    // The null test has to come first, before the first character is read.
    if (key && *key) cipher.Password = key;
    if (alphabet && *alphabet) cipher.Alphabet = alphabet;
    if (std::string problem = cipher.Problem(); !problem.empty()) {
        // The variable to blame is picked by looking for the word "key" in the problem's text; any
        // other wording is put down to the alphabet. Changing the messages of
        // CipherSettings::Problem can therefore change which variable the player is told to
        // correct.
        const bool keyProblem = problem.find("key") != std::string::npos;
        error =
            std::string(keyProblem ? "VANTOR_DASH_PROFILE_KEY" : "VANTOR_DASH_PROFILE_ALPHABET") +
            " is not usable: " + problem;
        return false;
    }
    return CipherSettings::SetCurrent(cipher);
}

}  // namespace vd::app
