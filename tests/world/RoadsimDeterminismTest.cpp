#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/ChildProgram.h"

namespace {

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Roadsim : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("roadsim-" + std::to_string(std::random_device{}()) + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    int Run(const std::vector<std::string>& options, const std::string& log) {
        std::vector<std::string> argv{VD_ROADSIM_PATH};
        argv.insert(argv.end(), options.begin(), options.end());
        argv.push_back("--log");
        argv.push_back((folder / log).string());
        return engine::testkit::ChildProgram::Run(argv);
    }

    std::filesystem::path folder;

    // One run of the set-up with these seeds; its log.
    std::string Log(std::vector<std::string> setUp, int seed, int engineSeed) {
        setUp.insert(setUp.end(), {"--seed", std::to_string(seed), "--engine-seed", std::to_string(engineSeed)});
        const std::string log = "run" + std::to_string(++mRuns) + ".log";
        EXPECT_EQ(Run(setUp, log), 0);
        return Slurp(folder / log);
    }

private:
    int mRuns = 0;
};

// Both players of a multiplayer race build the same road and traffic from the shared seed, each
// on a machine whose own random source is seeded otherwise: two processes with the same shared
// seed and different engine seeds write the same log, byte for byte. Seeds that are alike modulo
// 21 agree; another seed gives another race.
TEST_F(Roadsim, MultiplayerRunsAgreeOnTheSharedSeedWhateverTheEngineSeeds) {
    const std::vector<std::string> setUp{"--level", "Desert", "--mode", "multi", "--way", "two",
                                         "--density", "20", "--speed", "200", "--seconds", "12"};
    struct Case {
        int seed, engineSeed, otherSeed, otherEngineSeed;
        bool same;
    };
    const Case cases[] = {{11, 1, 11, 2, true}, {0, 3, 21, 4, true}, {0, 5, 424242, 6, true}, {11, 7, 12, 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("shared seeds " + std::to_string(c.seed) + " and " + std::to_string(c.otherSeed));
        const std::string first = Log(setUp, c.seed, c.engineSeed);
        const std::string second = Log(setUp, c.otherSeed, c.otherEngineSeed);
        EXPECT_EQ(first == second, c.same);
        // The log is not trivially equal: it places road, spawns traffic both ways and meets it.
        for (const char* line : {" place ", " spawn car ", " oncoming", " contact ", " recycle ", " park car "})
            EXPECT_NE(first.find(line), std::string::npos) << line;
    }
}

// A single-player run repeats with the same engine seed, and the road and traffic follow the
// engine's source: another engine seed gives another race.
TEST_F(Roadsim, SinglePlayerRunsRepeatWithTheEngineSeed) {
    const std::vector<std::string> setUp{"--level", "Highway", "--mode", "single", "--way", "two",
                                         "--density", "20", "--speed", "200", "--seconds", "12"};
    const std::string first = Log(setUp, 5, 9);
    EXPECT_EQ(Log(setUp, 5, 9), first);
    EXPECT_NE(Log(setUp, 5, 10), first);
    EXPECT_NE(first.find(" spawn car "), std::string::npos);
    EXPECT_NE(first.find(" contact "), std::string::npos);
}

TEST_F(Roadsim, AnUnknownLevelDrivesOnHighway) {
    ASSERT_EQ(Run({"--level", "Moon", "--mode", "multi", "--seconds", "1"}, "moon.log"), 0);
    ASSERT_EQ(Run({"--level", "Highway", "--mode", "multi", "--seconds", "1"}, "highway.log"), 0);
    EXPECT_EQ(Slurp(folder / "moon.log"), Slurp(folder / "highway.log"));
    EXPECT_NE(Slurp(folder / "moon.log").find(" place Highway"), std::string::npos);
}

TEST_F(Roadsim, BadArgumentsAreRefusedWithExitCodeTwo) {
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--density", "31"}, {"--mode", "duel"}, {"--seconds", "0"}, {"--seed", "x"}, {"--speed"}, {"--what", "1"}})
        EXPECT_EQ(Run(bad, "bad.log"), 2) << bad[0];
}

}  // namespace
