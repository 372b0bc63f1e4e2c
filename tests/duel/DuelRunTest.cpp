#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "duel/DuelRunFixture.h"
#include "profile/Config.h"

namespace vd::duel {
namespace {

using namespace std::chrono_literals;

// Quitting the lobby early costs the quitter the penalty and the race; the other wins 1500.
TEST_F(DuelRun, UnderLossAQuitInTheLobbyCostsThePenaltyAndTheOtherWins) {
    Script stays = QuickMatch(), quits = QuickMatch();
    Race(stays, true);
    quits.Then(0, std::string("wait ") + kReady).Then(180, "tap RaceHud/MultiplayerStartMenu/Panel/Quit");
    GameProcess& a = Game("Alma", stays, kLossy);
    GameProcess& b = Game("Bruno", quits, kLossy);
    ASSERT_TRUE(b.WaitForResults(1, 200s));
    ASSERT_TRUE(a.WaitForResults(1, 120s));
    const ResultLine ra = a.Results()[0], rb = b.Results()[0];
    EXPECT_FALSE(rb.Flag("win"));
    EXPECT_TRUE(rb.Flag("penalty"));
    EXPECT_FALSE(rb.Flag("cancelled"));
    EXPECT_TRUE(ra.Flag("win")) << "the one left in the room wins";
    EXPECT_FALSE(ra.Flag("penalty"));
    EXPECT_LT(ra.Seconds("selfFinish"), 0.0);
    EXPECT_LT(ra.Seconds("opponentFinish"), 0.0);
    const std::string log = StopServer();
    EXPECT_NE(log.find("recorded, winner " + ra["account"]), std::string::npos) << log;
}

// A game killed by its pid mid-race (no goodbye on the wire): the other wins within the 10 s the
// server waits on silence, and a little more.
TEST_F(DuelRun, AGameKilledMidRaceGivesTheOtherAWinWithinTenSeconds) {
    Script s1 = QuickMatch(), s2 = QuickMatch();
    GameProcess& a = Game("Alma", Race(s1, true));
    GameProcess& b = Game("Bruno", Race(s2, true));
    // The room formed; some 8 s later both are racing.
    const auto until = std::chrono::steady_clock::now() + 200s;
    while (server->Log().find(" formed: ") == std::string::npos && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(200ms);
    std::this_thread::sleep_for(20s);
    ASSERT_TRUE(b.Results().empty());
    ASSERT_TRUE(a.Process().Signal(SIGKILL));
    const auto killed = std::chrono::steady_clock::now();
    ASSERT_TRUE(b.WaitForResults(1, 30s));
    EXPECT_LT(std::chrono::steady_clock::now() - killed, 13s);
    const ResultLine rb = b.Results()[0];
    EXPECT_TRUE(rb.Flag("win"));
    EXPECT_LT(rb.Seconds("opponentFinish"), 0.0);
    EXPECT_FALSE(rb.Flag("penalty") || rb.Flag("cancelled"));
}

// vd_hostile against an honest game: every refused frame stays at the server, the game never
// reloads nor ends early, and it wins once the server kicks the cheat.
TEST_F(DuelRun, AHostileClientIsKickedAndTheHonestGameWins) {
    Script honest = QuickMatch();
    GameProcess& a = Game("Alma", Race(honest, true));
    auto hostile = engine::testkit::SpawnedProcess::Start(
        {{HostileProgram().string(), "--server", server->Address().ToString(), "--version",
          std::to_string(Config::Game::SoftwareVersion), "--seconds", "200"},
         {},
         mFolder / "hostile.log"});
    ASSERT_TRUE(hostile);
    EXPECT_EQ(hostile->Wait(250s), 0) << hostile->Output();
    ASSERT_TRUE(a.WaitForResults(1, 120s));
    std::this_thread::sleep_for(1s);
    const auto results = a.Results();
    ASSERT_EQ(results.size(), 1u) << "one race, never reloaded";
    EXPECT_TRUE(results[0].Flag("win"));
    EXPECT_LT(results[0].Seconds("opponentFinish"), 0.0) << "no forged finish counted";
    EXPECT_FALSE(results[0].Flag("penalty") || results[0].Flag("cancelled"));
    const std::string log = StopServer();
    for (const char* line : {"refused (foreign view)", "refused (non-finite)", "refused (out of range)",
                             "refused (implausible advance)", "refused (wrong channel)", "refused (out of phase)",
                             "kicked after"})
        EXPECT_NE(log.find(line), std::string::npos) << line << " in\n" << log;
}

}  // namespace
}  // namespace vd::duel
