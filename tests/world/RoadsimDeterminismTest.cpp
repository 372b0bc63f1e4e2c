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
};

// Both players of a multiplayer race build the same road and traffic from the shared seed: two
// separate processes with the same set-up write the same log, byte for byte.
TEST_F(Roadsim, TwoMultiplayerRunsWithTheSameSeedInSeparateProcessesLogTheSame) {
    const std::vector<std::string> setUp{"--level", "Desert", "--mode", "multi", "--way", "two", "--density",
                                         "20", "--speed", "200", "--seconds", "12", "--seed", "11"};
    ASSERT_EQ(Run(setUp, "first.log"), 0);
    ASSERT_EQ(Run(setUp, "second.log"), 0);
    const std::string first = Slurp(folder / "first.log");
    const std::string second = Slurp(folder / "second.log");
    EXPECT_EQ(first, second);
    // The log is not trivially equal: it places road, spawns traffic and meets it.
    EXPECT_NE(first.find(" place "), std::string::npos);
    EXPECT_NE(first.find(" spawn car "), std::string::npos);
    EXPECT_NE(first.find(" contact "), std::string::npos);
    EXPECT_NE(first.find(" recycle "), std::string::npos);
    EXPECT_NE(first.find(" park car "), std::string::npos);

    // Another seed gives another race.
    std::vector<std::string> other = setUp;
    other.back() = "12";
    ASSERT_EQ(Run(other, "third.log"), 0);
    EXPECT_NE(Slurp(folder / "third.log"), first);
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
