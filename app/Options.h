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
    // Write the last frame drawn as a PNG here, then quit (needs a window).
    std::optional<std::string> screenshot;
};

// Parses the command line; on a bad argument returns nothing and fills the error text.
constexpr int kHeadlessFrames = 300;

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

}  // namespace vd::app
