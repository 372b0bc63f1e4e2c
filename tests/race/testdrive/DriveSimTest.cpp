#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The tool's trace of the scripted course, from a process of its own.
std::string RunDriveSim() {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(VD_DRIVESIM_PATH " --every 1", "r"), pclose);
    if (!pipe) return out;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
    return out;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool Has(const std::string& line, const char* part) { return line.find(part) != std::string::npos; }

// Through the gears, a stop, a slalom and a stop: the gears rise while accelerating, the car comes
// to rest, the two cones in its way are each hit once, and a second process gives the same trace
// byte for byte (the last line carries the final pose bit for bit).
TEST(DriveSim, TheScriptedCourseRunsTheSameInTwoProcesses) {
    const std::string first = RunDriveSim();
    const std::string second = RunDriveSim();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);

    const auto lines = Lines(first);
    std::vector<int> upshifts;
    std::map<std::string, int> touches;
    int coneHits = 0;
    float lastSpeed = -1;
    std::string leg, legs;
    for (const auto& line : lines) {
        if (Has(line, " leg ")) {
            leg = line.substr(line.rfind(' ') + 1);
            legs += leg + " ";
        }
        int gear = 0;
        if (leg == "accelerate" && std::sscanf(line.c_str(), "%*f shift %*s (%d)", &gear) == 1) upshifts.push_back(gear);
        char name[64];
        if (std::sscanf(line.c_str(), "%*f touch %63s", name) == 1) ++touches[name];
        if (Has(line, "cone hit")) ++coneHits;
        float speed = -1;
        if (std::sscanf(line.c_str(), "%*f %f %*f %*s %*f %*f |", &speed) == 1) lastSpeed = speed;
    }
    ASSERT_GE(upshifts.size(), 4u);
    for (std::size_t i = 1; i < upshifts.size(); ++i) EXPECT_EQ(upshifts[i], upshifts[i - 1] + 1);
    EXPECT_GE(upshifts.back(), 5);  // fourth gear
    // The braking leg ends only at a stop, and the course ends standing.
    EXPECT_EQ(legs, "accelerate brake slalom stop done ");
    EXPECT_LT(lastSpeed, 0.5f);
    EXPECT_GE(lastSpeed, 0.0f);
    EXPECT_EQ(coneHits, 2);
    EXPECT_EQ(touches.size(), 2u);
    for (const auto& [cone, n] : touches) EXPECT_EQ(n, 1) << cone;
    EXPECT_TRUE(Has(lines.back(), "final "));
}

}  // namespace
