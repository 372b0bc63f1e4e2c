/*
 * Checks how the data folder is chosen, created and turned into file paths. Resolve works from the
 * flag and environment it is given, so a table of fake environments can drive it. SetPath changes
 * a current folder that Path and FileIn then use, so a test that needs one sets its own first.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/storage/DataFolder.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::FakeEnv;

TEST(DataFolder, ResolvePrecedence) {
    const std::map<std::string, std::string> all = {
        {"VANTOR_DASH_DATA_DIR", "/env/dir"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}};
    struct Case {
        const char* what;
        std::optional<std::string> flag;
        std::map<std::string, std::string> env;
        fs::path expected;
    };
    // The order is flag, VANTOR_DASH_DATA_DIR, XDG_DATA_HOME, HOME. The first two name the folder
    // itself, while the others are only a base: /xdg becomes /xdg/vantor-dash.
    const Case cases[] = {
        {"flag wins", "/flag/dir", all, "/flag/dir"},
        {"env over xdg", std::nullopt, all, "/env/dir"},
        {"empty flag ignored", "", all, "/env/dir"},
        {"xdg over home",
         std::nullopt,
         {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}},
         "/xdg/vantor-dash"},
        {"empty env ignored",
         std::nullopt,
         {{"VANTOR_DASH_DATA_DIR", ""}, {"XDG_DATA_HOME", "/xdg"}},
         "/xdg/vantor-dash"},
        {"relative xdg ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/p"}},
         "/home/p/.local/share/vantor-dash"},
        {"home default", std::nullopt, {{"HOME", "/home/p"}}, "/home/p/.local/share/vantor-dash"},
        {"relative flag made absolute", "some/dir", all, fs::current_path() / "some/dir"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataFolder::Resolve(c.flag, FakeEnv(c.env)), c.expected) << c.what;
    // With no flag and no variables the exact folder is left open, but it must not depend on the
    // working directory later on.
    EXPECT_TRUE(DataFolder::Resolve(std::nullopt, FakeEnv({})).is_absolute());
}

TEST(DataFolder, SetPathCreatesTheFolderOrRefuses) {
    testing::TempFolder temp;
    const fs::path nested = temp / "a/b/vantor-dash";
    ASSERT_TRUE(DataFolder::SetPath(nested));
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_EQ(DataFolder::Path(), nested);
    EXPECT_TRUE(DataFolder::SetPath(nested)) << "an existing folder is fine";

    testing::WriteFile(temp / "file", "x");
    EXPECT_FALSE(DataFolder::SetPath(temp / "file"));
    // A regular file cannot hold a folder, so creating one below it has to fail as well.
    EXPECT_FALSE(DataFolder::SetPath(temp / "file" / "below"));
    EXPECT_FALSE(DataFolder::SetPath(""));
    EXPECT_EQ(DataFolder::Path(), nested) << "a refused folder leaves the current one";
}

TEST(DataFolder, FileInStaysInsideTheFolder) {
    testing::TempFolder temp;
    ASSERT_TRUE(DataFolder::SetPath(temp.Path()));
    // The length of 8 keeps the zero byte inside the name (3 + 1 + 4 bytes), where a plain literal
    // would end at it. The last name has 129 bytes, one more than the longest accepted below.
    const std::string bad[] = {
        "",          ".",           "..",      ".hidden",        "../escape",
        "a/b",       "/etc/passwd", "a\\b",    "..\\up",         std::string("nul\0name", 8),
        "tab\there", "line\nbreak", "del\x7f", "c1\xc2\x85next", std::string(129, 'r')};
    for (const auto& name : bad)
        EXPECT_EQ(DataFolder::FileIn(name), std::nullopt) << "[" << name << "]";

    // Dots are refused only at the start or as a whole name, so a..b passes. UTF-8 bytes pass too,
    // and 128 bytes is still within the limit.
    const std::string good[] = {"record_bmw_1.txt",
                                "a..b",
                                "trailing.",
                                "name with spaces",
                                "\xe5\x90\x8d\xe5\x89\x8d.rec",
                                "caf\xc3\xa9",
                                std::string(128, 'r')};
    for (const auto& name : good) {
        auto path = DataFolder::FileIn(name);
        ASSERT_TRUE(path.has_value()) << name;
        EXPECT_EQ(path->parent_path(), temp.Path()) << name;
        EXPECT_EQ(path->filename(), name);
    }
}

}  // namespace
}  // namespace engine
