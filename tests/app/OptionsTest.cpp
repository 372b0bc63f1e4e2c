/*
 * Checks how command-line arguments become start-up options, and how the profile key and alphabet
 * become the cipher's settings. Both calls under test report a refusal through their result and
 * put the reason in a caller's string. Tables pair each bad input with a fragment of the expected
 * reason, so the rest of the wording can change freely. Parsed options come back by value, but the
 * cipher settings are shared state that the last test must put back after each case.
 */
#include <gtest/gtest.h>

#include "app/Options.h"
#include "profile/CipherSettings.h"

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
    // Kept for the whole test as the baseline: the later checks on it show that an option not
    // given stays unset.
    auto plain = ParseOptions({}, error);
    EXPECT_FALSE(plain->frames);  // a window runs until closed; headless takes its default
    EXPECT_EQ(ParseOptions({"--screenshot", "a.png", "--frames", "3"}, error)->screenshot, "a.png");
    EXPECT_EQ(ParseOptions({"--gallery", "shots", "--data-dir", "/tmp/x"}, error)->gallery, "shots");
    auto ads = ParseOptions({"--ads", "banner,interstitial", "--no-analytics"}, error);
    ASSERT_TRUE(ads);
    EXPECT_EQ(ads->ads, "banner,interstitial");
    EXPECT_TRUE(ads->noAnalytics);
    EXPECT_FALSE(plain->ads);
    EXPECT_FALSE(plain->noAnalytics);
    // The name is expected back unchanged with its non-ASCII letter, whereas a profile key with
    // such a letter is refused.
    auto online = ParseOptions({"--server", "127.0.0.1:7777", "--name", "Zoë", "--accept-invites", "--join", "AB3K9Z"}, error);
    ASSERT_TRUE(online);
    EXPECT_EQ(online->server, "127.0.0.1:7777");
    EXPECT_EQ(online->name, "Zoë");
    EXPECT_TRUE(online->acceptInvites);
    EXPECT_EQ(online->join, "AB3K9Z");
    EXPECT_FALSE(plain->server);
    auto duel = ParseOptions({"--headless", "--realtime", "--script", "duel.txt", "--result-json"}, error);
    ASSERT_TRUE(duel);
    EXPECT_TRUE(duel->realtime);
    EXPECT_EQ(duel->script, "duel.txt");
    EXPECT_TRUE(duel->resultJson);
    EXPECT_FALSE(plain->realtime || plain->resultJson || plain->script);
}

TEST(Options, BadArgumentsAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* fragment;
    };
    // Some arguments fail only in combination: "--screenshot a.png" with "--frames 3" parses
    // above, but with "--frames 0" it must be refused, and for the frame count rather than as a
    // bad number.
    const Case cases[] = {
        {{"--frames"}, "needs a value"},      {{"--frames", "ten"}, "whole number"},
        {{"--frames", "-1"}, "whole number"}, {{"--frames", "5x"}, "whole number"},
        {{"--data-dir", ""}, "folder"},       {{"--fast"}, "unknown argument"},
        {{"--screenshot"}, "needs a value"},  {{"--screenshot", ""}, "file name"},
        {{"--screenshot", "a.png", "--headless"}, "needs a window"},
        {{"--screenshot", "a.png", "--frames", "0"}, "at least one frame"},
        {{"--ads"}, "needs a value"},         {{"--ads", "banner,popups"}, "'popups' is not an ad kind"},
        {{"--server", "nowhere"}, "HOST:PORT"}, {{"--server"}, "needs a value"},
        {{"--name", ""}, "needs a value"},
        {{"--script"}, "needs a value"},        {{"--script", ""}, "needs a file"},
        {{"--gallery"}, "needs a value"},       {{"--gallery", ""}, "needs a folder"},
        {{"--gallery", "g", "--headless"}, "needs a window of its own"},
        {{"--gallery", "g", "--screenshot", "a.png"}, "needs a window of its own"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so a reason left by the previous one cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(ParseOptions(c.args, error)) << c.fragment;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

// A key the cipher could not use with every value is refused before any profile is touched.
TEST(Options, AnUnusableProfileKeyIsRefusedAtStartUp) {
    struct Case {
        const char* key;
        const char* alphabet;
        // Doubles as the expected verdict: a null fragment means the call must return true.
        const char* fragment;  // nullptr: accepted
    };
    // The two strings straddle the length limit: exactly the maximum is accepted, one character
    // more is refused. They must outlive the table, which holds only their c_str() pointers.
    const std::string longest(vd::CipherSettings::kMaxPasswordLength, 'k');
    const std::string tooLong = longest + "k";
    const Case cases[] = {
        {nullptr, nullptr, nullptr},
        {"", "", nullptr},
        {"another key 1", nullptr, nullptr},
        {longest.c_str(), nullptr, nullptr},
        {"cl\u00e9", nullptr,
         "VANTOR_DASH_PROFILE_KEY is not usable: the profile key must be plain ASCII"},
        {"\u043a\u043b\u044e\u0447", nullptr, "ASCII"},
        {tooLong.c_str(), nullptr, "1 to 128 characters"},
        {nullptr, "abc", "VANTOR_DASH_PROFILE_ALPHABET is not usable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key ? c.key : "(none)");
        std::string error;
        const bool used = vd::app::UseProfileCipher(c.key, c.alphabet, error);
        EXPECT_EQ(used, c.fragment == nullptr);
        if (c.fragment) {
            EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
            // A refusal must leave the default password in force, not a half-applied key.
            EXPECT_EQ(vd::CipherSettings::Current().Password, vd::CipherSettings::kDefaultPassword);
        } else if (c.key && *c.key) {
            EXPECT_EQ(vd::CipherSettings::Current().Password, c.key);
        }
        // Without this, the longest key accepted in the fourth case would still be current in the
        // fifth, whose refusal expects the default password.
        vd::CipherSettings::RestoreDefaults();
    }
}

}  // namespace
