#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vd::app {

struct Options {
    bool help = false;
    bool headless = false;
    int frames = 300;  // headless run length when not given
    std::optional<std::string> dataDir;
};

// Parses the command line; on a bad argument returns nothing and fills the error text.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

}  // namespace vd::app
