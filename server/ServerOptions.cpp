/*
 * Turns the command line into a ServerOptions in one pass from left to right, starting from the
 * struct's defaults. The first bad argument ends the pass with an empty result and a one-line
 * reason, which main prints before it exits with 2. The environment is consulted last, and only
 * when no data folder was named. Nothing here creates the data folder or writes the port file;
 * main does that later.
 */
#include "server/ServerOptions.h"

#include <charconv>
#include <cstdlib>

namespace vdserver {

// The defaults and limits in this text are typed by hand: a change to ServerOptions' initial
// values or to the --max-peers range has to be repeated here.
const char* ServerUsageText() {
    return R"(Usage: vd-server [OPTIONS]

The duel server of Vantor Dash: signs players in by their key, pairs them for a one-against-one
race (quick match by variant, an invitation by name, or a room code), forwards their race frames
and referees the race, and keeps accounts, leaderboards, one saved game per account and the
record of every duel.

Options:
  --listen HOST:PORT  where to listen for games (default 127.0.0.1:0; port 0 picks a free
                      port). Traffic is not encrypted: listen on loopback unless the network
                      between the server and the games is trusted.
  --port-file FILE    write the port listened on to FILE once listening (for scripts and tests
                      that start the server on port 0)
  --data-dir DIR      keep the database (server.db: accounts, leaderboards, saved games, duel
                      records) in DIR, made when missing (default $XDG_DATA_HOME/vantor-dash-server,
                      else ~/.local/share/vantor-dash-server)
  --max-peers N       connections held at once (1 to 4095, default 4000)
  --help              show this text and exit

Logs go to standard error: sign-ins, rooms, duel results and every refusal by class (a frame
out of phase, of the wrong size, not finite, out of bounds, for another player's car or over
the rate; control records that do not decode or come out of order). A session with 32 refusals
within 10 s is dropped, and its opponent wins.

Signals: SIGTERM or SIGINT ends the server cleanly: open duels are recorded and every player is
told the server stops.

Exit status: 0 after a clean stop, 1 when it cannot listen or open its data, 2 for a bad argument.
)";
}

std::filesystem::path DefaultServerDataDir() {
    // A variable that is set but empty counts as unset, so the search moves on to HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "vantor-dash-server";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "vantor-dash-server";
    // A relative path: the folder then depends on the directory the server is started from.
    return "vantor-dash-server";
}

std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& error) {
    ServerOptions options;
    bool dataDirGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // It is taken as it stands: "--port-file --help" names a file called --help. An option
        // that comes last has no value, and the parse fails.
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so "--help --bogus" is still an error.
            options.help = true;
        } else if (a == "--listen") {
            auto v = value("--listen");
            if (!v) return std::nullopt;
            auto address = engine::net::Address::Parse(*v);
            if (!address) {
                error = "--listen takes HOST:PORT, not '" + *v + "'";
                return std::nullopt;
            }
            options.listen = *address;
        } else if (a == "--port-file") {
            auto v = value("--port-file");
            if (!v) return std::nullopt;
            options.portFile = *v;
        } else if (a == "--data-dir") {
            auto v = value("--data-dir");
            if (!v) return std::nullopt;
            options.dataDir = *v;
            dataDirGiven = true;
        } else if (a == "--max-peers") {
            auto v = value("--max-peers");
            if (!v) return std::nullopt;
            std::size_t n = 0;
            const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            // from_chars stops at the first non-digit, so for "40x" n is 40 but end falls short of
            // the string's end, and the value is refused. "-1" and numbers too large for size_t
            // fail through ec.
            if (ec != std::errc{} || end != v->data() + v->size() || n < 1 || n > 4095) {
                error = "--max-peers takes a number from 1 to 4095, not '" + *v + "'";
                return std::nullopt;
            }
            options.maxPeers = n;
        } else {
            error = "unknown argument '" + a + "' (see --help)";
            return std::nullopt;
        }
    }
    if (!dataDirGiven) options.dataDir = DefaultServerDataDir();
    return options;
}

}  // namespace vdserver
