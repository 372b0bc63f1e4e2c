#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Address.h"
#include "engine/testing/SpawnedProcess.h"

namespace vd::duel {

// One line of a game's --result-json, its fields as written ("null" for a missing finish).
struct ResultLine {
    std::map<std::string, std::string> fields;

    const std::string& operator[](const std::string& key) const;
    bool Flag(const std::string& key) const { return (*this)[key] == "true"; }
    // A finish time, or a negative one for null.
    double Seconds(const std::string& key) const;
    // None when the line is not a duel result.
    static std::optional<ResultLine> Parse(const std::string& line);
};

// A game process, headless paced to the wall clock or in a window, signed in to a duel server as `name`,
// playing `script` (written to its folder) and printing each duel's result. Its log is
// folder/game.log; the process is ended by its pid when the object goes.
class GameProcess {
public:
    struct Options {
        std::string name;
        engine::net::Address server;
        std::filesystem::path folder;
        std::string script;
        int frames = 60 * 60 * 10;  // a bound: a test ends the process when it has what it needs
        bool window = false;        // in a window on $DISPLAY instead of headless
    };
    static std::optional<GameProcess> Start(const Options& options, std::string* error = nullptr);

    // The results printed so far.
    std::vector<ResultLine> Results() const;
    // Until `count` results are printed, the process ends or the deadline passes.
    bool WaitForResults(std::size_t count, std::chrono::seconds within);
    engine::testkit::SpawnedProcess& Process() { return mProcess; }
    std::string Log() const { return mProcess.Output(); }

private:
    explicit GameProcess(engine::testkit::SpawnedProcess process) : mProcess(std::move(process)) {}
    engine::testkit::SpawnedProcess mProcess;
};

// A vd_netem process in front of `server` for one client: the client connects to Address().
class NetemProcess {
public:
    static std::optional<NetemProcess> Start(const engine::net::Address& server, const std::filesystem::path& folder,
                                             const std::vector<std::string>& impairment, std::string* error = nullptr);
    const engine::net::Address& Address() const { return mAddress; }
    std::string Log() const { return mProcess.Output(); }
    int Stop() { return mProcess.Stop(); }

private:
    NetemProcess(engine::testkit::SpawnedProcess process, engine::net::Address address)
        : mProcess(std::move(process)), mAddress(std::move(address)) {}
    engine::testkit::SpawnedProcess mProcess;
    engine::net::Address mAddress;
};

std::filesystem::path GameProgram();
std::filesystem::path NetemProgram();
std::filesystem::path HostileProgram();

}  // namespace vd::duel
