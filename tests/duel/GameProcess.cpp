/*
 * Launches the game and the vd_netem proxy as child processes and reads the game's results back
 * out of its log. GameProcess stores no results: each query parses the whole log again, and
 * WaitForResults polls that query. NetemProcess learns its address from a port file, in the same
 * way as the duel server.
 */
#include "duel/GameProcess.h"

#include <fstream>
#include <sstream>
#include <thread>

#include "duel/DuelServerProcess.h"

namespace vd::duel {

std::filesystem::path GameProgram() { return VD_GAME_PATH; }
std::filesystem::path NetemProgram() { return VD_NETEM_PATH; }
std::filesystem::path HostileProgram() { return VD_HOSTILE_PATH; }

// An absent key gives a shared empty string instead of an exception, so Flag reads it as false and
// Seconds as -1.
const std::string& ResultLine::operator[](const std::string& key) const {
    static const std::string none;
    const auto it = fields.find(key);
    return it == fields.end() ? none : it->second;
}

double ResultLine::Seconds(const std::string& key) const {
    const std::string& v = (*this)[key];
    // Any other text goes to std::stod, which throws when it does not begin with a number.
    return v.empty() || v == "null" ? -1.0 : std::stod(v);
}

// The game writes flat objects of plain texts (ids and hex), numbers, flags and null.
std::optional<ResultLine> ResultLine::Parse(const std::string& line) {
    // An empty line already fails the prefix test, so back() is not reached on it.
    if (line.rfind("{\"duel\":\"result\"", 0) != 0 || line.back() != '}') return std::nullopt;
    ResultLine r;
    // Starts past the brace, on a key's opening quote. In {"duel":"result","win":true} the first
    // round has keyEnd 6, v 8 and vEnd 16 after the closing quote, so i becomes 17, the quote of
    // "win". There the bare value spans 23 to 26, and i ends at 28, the line's length.
    std::size_t i = 1;
    while (i < line.size() && line[i] == '"') {
        const auto keyEnd = line.find('"', i + 1);
        if (keyEnd == std::string::npos || line[keyEnd + 1] != ':') return std::nullopt;
        const std::string key = line.substr(i + 1, keyEnd - i - 1);
        std::size_t v = keyEnd + 2, vEnd;
        std::string value;
        if (line[v] == '"') {
            vEnd = line.find('"', v + 1);
            if (vEnd == std::string::npos) return std::nullopt;
            value = line.substr(v + 1, vEnd - v - 1);
            ++vEnd;
        } else {
            // The closing brace checked at the top guarantees that this search finds an end.
            vEnd = line.find_first_of(",}", v);
            value = line.substr(v, vEnd - v);
        }
        r.fields[key] = value;
        i = vEnd + 1;
    }
    return r;
}

std::optional<GameProcess> GameProcess::Start(const Options& options, std::string* error) {
    std::filesystem::create_directories(options.folder);
    const auto script = options.folder / "script.txt";
    std::ofstream(script) << options.script;
    std::vector<std::string> argv = {GameProgram().string(), "--frames", std::to_string(options.frames), "--server",
                                     options.server.ToString(), "--name", options.name, "--script", script.string(),
                                     "--result-json", "--no-analytics", "--data-dir", (options.folder / "data").string()};
    // Inserted at index 1 because the program's path must stay first.
    if (!options.window) argv.insert(argv.begin() + 1, {"--headless", "--realtime"});
    auto process = engine::testkit::SpawnedProcess::Start({argv, {}, options.folder / "game.log"});
    if (!process) {
        if (error) *error = "cannot start " + GameProgram().string();
        return std::nullopt;
    }
    return GameProcess(std::move(*process));
}

std::vector<ResultLine> GameProcess::Results() const {
    std::vector<ResultLine> results;
    std::istringstream in(Log());
    // A result still being written has no closing brace yet, so Parse drops it and a later call
    // picks it up.
    for (std::string line; std::getline(in, line);)
        if (auto r = ResultLine::Parse(line)) results.push_back(std::move(*r));
    return results;
}

bool GameProcess::WaitForResults(std::size_t count, std::chrono::seconds within) {
    const auto until = std::chrono::steady_clock::now() + within;
    while (Results().size() < count) {
        // Counted once more, because the game may print its last result and exit after the loop's
        // own count.
        if (std::chrono::steady_clock::now() > until || !mProcess.Running()) return Results().size() >= count;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return true;
}

std::optional<NetemProcess> NetemProcess::Start(const engine::net::Address& server, const std::filesystem::path& folder,
                                                const std::vector<std::string>& impairment, std::string* error) {
    std::filesystem::create_directories(folder);
    const auto portFile = folder / "port";
    // Proxies started one after another may share a folder, and the last one's port must not pass
    // for this one's.
    std::filesystem::remove(portFile);
    std::vector<std::string> argv = {NetemProgram().string(), "--to", server.ToString(), "--port-file", portFile.string()};
    argv.insert(argv.end(), impairment.begin(), impairment.end());
    auto process = engine::testkit::SpawnedProcess::Start({argv, {}, folder / "netem.log"});
    if (!process) {
        if (error) *error = "cannot start " + NetemProgram().string();
        return std::nullopt;
    }
    const auto port = WaitForPortFile(*process, portFile, std::chrono::seconds(10));
    if (!port) {
        if (error) *error = "vd_netem did not come up: " + process->Output();
        return std::nullopt;
    }
    return NetemProcess(std::move(*process), engine::net::Address{"127.0.0.1", *port});
}

}  // namespace vd::duel
