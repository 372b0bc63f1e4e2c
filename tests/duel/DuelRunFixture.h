#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "duel/DuelServerProcess.h"
#include "duel/GameProcess.h"

namespace vd::duel {

using Clock = std::chrono::steady_clock;

// A player's input as the game's --script plays it, written a step at a time: each line `after`
// frames of the script after the one before (a wait holds the script's frames until the widget
// can be tapped, so the steps need not know how long a match or a load takes).
struct Script {
    std::string text;
    int frame = 0;
    Script& Then(int after, const std::string& what) {
        frame += after;
        text += std::to_string(frame) + " " + what + "\n";
        return *this;
    }
};

inline constexpr const char* kReady = "RaceHud/MultiplayerStartMenu/Panel/Ready";
inline constexpr const char* kRaceAgain = "RaceHud/GameOver/Buttons/RaceAgain";
// From the menu to a quick match on the highway, into the lobby.
inline Script QuickMatch() {
    Script s;
    s.Then(0, "wait MainMenu/NextButton").Then(60, "tap MainMenu/NextButton");
    s.Then(0, "wait MainMenu/ModeSelectionMenu/Multiplayer").Then(60, "tap MainMenu/ModeSelectionMenu/Multiplayer");
    s.Then(0, "wait MainMenu/TrackSelectionMenu/HighWay").Then(60, "tap MainMenu/TrackSelectionMenu/HighWay");
    s.Then(0, "wait MainMenu/NextButton").Then(60, "tap MainMenu/NextButton");
    return s;
}
// Ready in the lobby; the driver holds the throttle from then until the game over, the other
// never touches it (its car rolls on at its idle pace, some 40 km/h). The traffic's bumps make
// two drivers' times differ by more than any handicap a script could give, so only a driver
// against an idler has a known winner.
inline Script& Race(Script& s, bool drives) {
    s.Then(0, std::string("wait ") + kReady).Then(30, std::string("tap ") + kReady);
    if (drives) s.Then(0, "down Up");
    s.Then(60, std::string("wait ") + kRaceAgain);
    if (drives) s.Then(60, "up Up");
    return s;
}
inline Script& Rematch(Script& s) { return s.Then(0, std::string("tap ") + kRaceAgain); }

// Two games and a server (and a proxy per game when the link is impaired), each in a scratch
// folder of its own, every process ended by its pid when the test ends.
class DuelRun : public ::testing::Test {
protected:
    void SetUp() override {
        mFolder = std::filesystem::temp_directory_path() /
                  ("vd-duel-" + std::to_string(Clock::now().time_since_epoch().count()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mFolder);
        std::string error;
        server = DuelServerProcess::Start(mFolder / "server", &error);
        ASSERT_TRUE(server) << error;
    }
    void TearDown() override {
        const bool failed = HasFailure();
        if (failed) {
            for (auto& g : games)
                ADD_FAILURE() << "game log:\n" << Tail(g.Log()) << (g.Process().Running() ? "" : "(the game had ended)\n");
            for (auto& p : proxies) ADD_FAILURE() << "proxy log:\n" << Tail(p.Log());
            if (server) ADD_FAILURE() << "server log:\n" << Tail(server->Log());
        }
        games.clear();
        proxies.clear();
        server.reset();
        // A failed run keeps its folder: every process's whole log and the games' data.
        if (failed) ADD_FAILURE() << "kept " << mFolder.string();
        else std::filesystem::remove_all(mFolder);
    }
    static std::string Tail(const std::string& log) { return log.size() > 4000 ? log.substr(log.size() - 4000) : log; }

    // A game of `name` playing `script`, through a proxy with these impairments when any.
    GameProcess& Game(const std::string& name, const Script& script, const std::vector<std::string>& impairment = {},
                      bool window = false) {
        engine::net::Address at = server->Address();
        std::string error;
        if (!impairment.empty()) {
            // Each link loses its own datagrams: a seed of its own.
            std::vector<std::string> args = impairment;
            args.insert(args.end(), {"--seed", std::to_string(proxies.size() + 1)});
            auto proxy = NetemProcess::Start(at, mFolder / (name + "-netem"), args, &error);
            EXPECT_TRUE(proxy) << error;
            if (proxy) {
                at = proxy->Address();
                proxies.push_back(std::move(*proxy));
            }
        }
        GameProcess::Options options{name, at, mFolder / name, script.text};
        options.window = window;
        auto game = GameProcess::Start(options, &error);
        EXPECT_TRUE(game) << error;
        games.push_back(std::move(*game));
        return games.back();
    }
    // Stops the server (it writes the open duels' records) and returns its log.
    std::string StopServer() {
        EXPECT_EQ(server->Stop(), 0);
        return server->Log();
    }

    // Both sides saw one duel alike: crossed ids, one leader, one seed and road, one winner.
    static void ExpectAgreement(const ResultLine& a, const ResultLine& b, bool aWins) {
        EXPECT_EQ(a["self"], b["opponent"]);
        EXPECT_EQ(a["opponent"], b["self"]);
        EXPECT_EQ(a["leader"], b["leader"]);
        EXPECT_TRUE(a["leader"] == a["self"] || a["leader"] == b["self"]);
        EXPECT_EQ(a["seed"], b["seed"]);
        EXPECT_EQ(a["road"], b["road"]);
        EXPECT_NE(a["road"], "0000000000000000");
        EXPECT_EQ(a.Flag("win"), aWins);
        EXPECT_EQ(b.Flag("win"), !aWins);
        const ResultLine& winner = aWins ? a : b;
        const ResultLine& loser = aWins ? b : a;
        EXPECT_GT(winner.Seconds("selfFinish"), 20.0) << "the winner drove to the line";
        EXPECT_NEAR(loser.Seconds("opponentFinish"), winner.Seconds("selfFinish"), 1e-3) << "the loser saw its time";
        for (const ResultLine* r : {&a, &b}) EXPECT_FALSE(r->Flag("cancelled") || r->Flag("penalty"));
    }
    // Nobody was dropped or lost the server on the way.
    void ExpectNoDisconnect(const std::string& serverLog) {
        EXPECT_EQ(serverLog.find("silent for"), std::string::npos) << serverLog;
        EXPECT_EQ(serverLog.find("kicked"), std::string::npos) << serverLog;
        for (auto& g : games) {
            const std::string log = g.Log();
            EXPECT_EQ(log.find("Duel server "), std::string::npos) << "a game lost the server:\n" << Tail(log);
        }
    }

    std::filesystem::path mFolder;
    std::optional<DuelServerProcess> server;
    std::vector<NetemProcess> proxies;
    std::deque<GameProcess> games;  // a deque: a game handed out stays where it is
};

// 20 % of the datagrams lost each way, each of the rest held 20 to 120 ms, reordering allowed.
inline const std::vector<std::string> kLossy = {"--loss", "0.2", "--delay", "20", "--jitter", "100"};

}  // namespace vd::duel
