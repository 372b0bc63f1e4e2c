/*
 * Checks which links and shared texts the desktop layer hands to the system's opener, and in what
 * exact form. The fixture's fake launcher records each argument list and answers with its result
 * flag, so the tests built on it start no process. The last test runs the real launcher with the
 * session variables removed, so that it has to refuse.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Launcher.h"
#include "engine/platform/WebUrl.h"
#include "engine/testing/PlatformFakes.h"

using engine::Desktop;
using Argv = std::vector<std::string>;

namespace {

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEchoLevel(engine::LogLevel::Error); }
    engine::testkit::PlatformFakes fakes;
};

TEST_F(DesktopTest, OpensWebLinksAsOneArgumentOfTheLauncher) {
    // Shell characters stay inside the one argument: there is no shell to read them.
    const std::string link = "https://example.com/app?id=com.vantor.dash&x=$(id);`ls`|true";
    EXPECT_TRUE(Desktop::OpenURL("http://example.com/privacy"));
    EXPECT_TRUE(Desktop::OpenURL(link));
    ASSERT_EQ(fakes.launcher->calls.size(), 2u);
    EXPECT_EQ(fakes.launcher->calls[0], (Argv{"xdg-open", "http://example.com/privacy"}));
    EXPECT_EQ(fakes.launcher->calls[1], (Argv{"xdg-open", link}));

    fakes.launcher->result = false;  // the launcher could not start
    EXPECT_FALSE(Desktop::OpenURL("https://example.com/"));
}

TEST_F(DesktopTest, RefusesEveryOtherLinkWithoutStartingAnything) {
    for (const char* url : {"file:///home/player/.bashrc", "javascript:alert(1)",
                            "mailto:someone@example.com", "market://details?id=x", "--help",
                            "-e http://example.com", "ftp://example.com/", "", "https://",
                            "http://example.com/a b", "http://example.com/\nsecond"}) {
        // The fake launcher answers true by default, so false has to come from the address check.
        // OpenUrlCommand signals the same refusal with an empty argument list.
        EXPECT_FALSE(Desktop::OpenURL(url)) << url;
        EXPECT_TRUE(Desktop::OpenUrlCommand(url).empty()) << url;
    }
    EXPECT_TRUE(fakes.launcher->calls.empty());
}

TEST_F(DesktopTest, SharesThroughAMailtoAddressWithEveryTextEncoded) {
    EXPECT_TRUE(Desktop::Share("Share via", "Vantor Dash & friends",
                               "Drive with me! https://example.com/?a=1&b=2\n; rm -rf ~"));
    ASSERT_EQ(fakes.launcher->calls.size(), 1u);
    // The ampersand in the subject becomes %26, so it cannot end the field and begin another, and
    // the newline becomes %0A. The first argument of Share appears nowhere in the command.
    EXPECT_EQ(fakes.launcher->calls[0],
              (Argv{"xdg-open",
                    "mailto:?subject=Vantor%20Dash%20%26%20friends&body=Drive%20with%20me%21%20"
                    "https%3A%2F%2Fexample.com%2F%3Fa%3D1%26b%3D2%0A%3B%20rm%20-rf%20~"}));
    // UTF-8 goes byte by byte.
    EXPECT_EQ(engine::PercentEncode("Ş-é"), "%C5%9E-%C3%A9");
}

TEST(DesktopLauncher, StartsNothingWithoutADesktopSession) {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    // Copies the value into a string, since the pointer from getenv may not survive unsetenv. An
    // unset variable gives nullopt, so it is left unset at the end instead of coming back as
    // empty.
    auto keep = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto display = keep("DISPLAY");
    const auto wayland = keep("WAYLAND_DISPLAY");
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");

    engine::LogCapture log;
    engine::DesktopLauncher launcher;
    EXPECT_FALSE(launcher.Launch({"xdg-open", "https://example.com/"}));
    EXPECT_TRUE(log.Contains("No desktop session"));
    EXPECT_FALSE(launcher.Launch({}));

    // The checks above are EXPECTs, which carry on after a failure, so the environment is put back
    // for later tests in this process either way.
    if (display) ::setenv("DISPLAY", display->c_str(), 1);
    if (wayland) ::setenv("WAYLAND_DISPLAY", wayland->c_str(), 1);
}

}  // namespace
