#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

using vd::app::ParseOptions;

TEST(Options, FlagsAndValues) {
    std::string error;
    auto o = ParseOptions({"--headless", "--frames", "12", "--data-dir", "/tmp/x"}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 12);
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_TRUE(ParseOptions({"--help"}, error)->help);
    auto plain = ParseOptions({}, error);
    EXPECT_FALSE(plain->frames);  // a window runs until closed; headless takes its default
    EXPECT_EQ(ParseOptions({"--screenshot", "a.png", "--frames", "3"}, error)->screenshot, "a.png");
}

TEST(Options, BadArgumentsAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* fragment;
    };
    const Case cases[] = {
        {{"--frames"}, "needs a value"},     {{"--frames", "ten"}, "whole number"},
        {{"--frames", "-1"}, "whole number"}, {{"--frames", "5x"}, "whole number"},
        {{"--data-dir", ""}, "folder"},      {{"--fast"}, "unknown argument"},
        {{"--screenshot"}, "needs a value"}, {{"--screenshot", ""}, "file name"},
        {{"--screenshot", "a.png", "--headless"}, "needs a window"},
        {{"--screenshot", "a.png", "--frames", "0"}, "at least one frame"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseOptions(c.args, error)) << c.fragment;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

}  // namespace
