/*
 * Checks which folder ContentFolder picks to read content from, and what it says when none will
 * do. The ContentFolderFind tests lay out folders under a temporary root, hand Find a set of
 * places inside that root together with a fake environment, and compare the folder or the error
 * text that comes back. The last test uses neither: it holds the list of needed files against the
 * real content folder, then against a copy with one file taken out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "content/ContentFolder.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace vd {
namespace {

namespace fs = std::filesystem;
using engine::testing::FakeEnv;

// A machine in a folder: a build tree with its program, a source tree's content, an installed
// prefix with a space and a non-ASCII letter in its name, and folders named on the command line
// or in the environment.
class ContentFolderFind : public ::testing::Test {
protected:
    // The folders are made without files, so the cases that expect success rely on Find accepting
    // a place because its folder exists.
    void SetUp() override {
        for (const char* folder : {"build/app", "src/content", "opt/vd prefix é/bin",
                                   "opt/vd prefix é/share/vantor-dash/content", "flag", "env", "bare/bin"})
            fs::create_directories(root / folder);
    }
    // Only the flag and the program's path vary between tests. The program is a path and no file
    // is created for it, so Find has to judge by where it would lie.
    ContentFolder::Places Places(std::optional<std::string> flag, const std::string& executable) const {
        return {std::move(flag), root / executable, root / "build", root / "src/content"};
    }
    // gtest builds a new fixture for each test, so a test may delete folders here without touching
    // the next one.
    engine::testing::TempFolder root;
};

TEST_F(ContentFolderFind, TheFirstPlaceThatAppliesWins) {
    const std::map<std::string, std::string> env = {{"VANTOR_DASH_CONTENT_DIR", (root / "env").string()}};
    struct Case {
        const char* what;
        std::optional<std::string> flag;
        std::map<std::string, std::string> env;
        std::string executable;
        fs::path expected;
    };
    // Each row leaves the lower places on disk, so the winner is picked by rank. The second row,
    // for example, has the installed content present and still expects env. The source tree wins
    // in the rows whose program lies under build, where no build/share exists.
    const Case cases[] = {
        {"the flag over the setting", (root / "flag").string(), env, "build/app/vantor-dash", root / "flag"},
        {"the setting over the install", std::nullopt, env, "opt/vd prefix é/bin/vantor-dash", root / "env"},
        {"an empty setting is unset", std::nullopt, {{"VANTOR_DASH_CONTENT_DIR", ""}}, "build/app/vantor-dash",
         root / "src/content"},
        {"the installed prefix's", std::nullopt, {}, "opt/vd prefix é/bin/vantor-dash",
         root / "opt/vd prefix é/share/vantor-dash/content"},
        {"the source tree for a program of the build tree", std::nullopt, {}, "build/app/vantor-dash",
         root / "src/content"},
    };
    for (const Case& c : cases) {
        const auto choice = ContentFolder::Find(Places(c.flag, c.executable), FakeEnv(c.env));
        EXPECT_TRUE(choice.ok()) << c.what << ": " << choice.error;
        EXPECT_EQ(choice.folder, c.expected) << c.what;
    }
}

// The program lies in the build tree and src/content exists, so a fall back would succeed here. A
// refusal therefore shows that a named folder is final.
TEST_F(ContentFolderFind, AFolderNamedButMissingIsRefusedWithoutFallingBack) {
    const auto byFlag = ContentFolder::Find(Places((root / "nothing").string(), "build/app/vantor-dash"), FakeEnv({}));
    EXPECT_FALSE(byFlag.ok());
    EXPECT_NE(byFlag.error.find((root / "nothing").string()), std::string::npos) << byFlag.error;
    // The message has to carry the option's name as well as the path, so the user knows which
    // input to correct.
    EXPECT_NE(byFlag.error.find("--content-dir"), std::string::npos) << byFlag.error;

    const auto bySetting = ContentFolder::Find(Places(std::nullopt, "build/app/vantor-dash"),
                                               FakeEnv({{"VANTOR_DASH_CONTENT_DIR", (root / "gone").string()}}));
    EXPECT_FALSE(bySetting.ok());
    EXPECT_NE(bySetting.error.find("VANTOR_DASH_CONTENT_DIR"), std::string::npos) << bySetting.error;
}

TEST_F(ContentFolderFind, AnInstalledProgramNeverReadsTheSourceTree) {
    // Copied out of the build tree without its content: it must say where it looked.
    const auto choice = ContentFolder::Find(Places(std::nullopt, "bare/bin/vantor-dash"), FakeEnv({}));
    EXPECT_FALSE(choice.ok());
    // The place is derived from the program's path: bare/bin/vantor-dash goes up from bin to bare,
    // then down to share/vantor-dash/content.
    EXPECT_NE(choice.error.find((root / "bare/share/vantor-dash/content").string()), std::string::npos) << choice.error;
    EXPECT_EQ(choice.error.find("src"), std::string::npos) << choice.error;
    EXPECT_EQ(choice.error.find('\n'), std::string::npos) << choice.error;

    // A build tree whose source content is gone names both places.
    fs::remove_all(root / "src/content");
    // The same step from build/app gives build/share. src/content is removed only at this point,
    // because the first half needs it present to show that it was passed over.
    const auto built = ContentFolder::Find(Places(std::nullopt, "build/app/vantor-dash"), FakeEnv({}));
    EXPECT_FALSE(built.ok());
    EXPECT_NE(built.error.find((root / "build/share/vantor-dash/content").string()), std::string::npos) << built.error;
    EXPECT_NE(built.error.find((root / "src/content").string()), std::string::npos) << built.error;
}

TEST(ContentFolder, NeedsEveryDataFileOfTheSourceTreeAndNamesTheFirstMissing) {
    const auto& needed = ContentFolder::NeededFiles();
    for (const char* file : {"texts/GUITexts.json", "cars/Giulia.json", "ui/RaceHud.json", "traffic/traffic.json"})
        EXPECT_NE(std::find(needed.begin(), needed.end(), file), needed.end()) << file;
    // Compares the last two characters, "on" for a .json name, so a name must have at least two.
    for (const std::string& file : needed) EXPECT_NE(file.substr(file.size() - 2), ".h") << file;
    EXPECT_EQ(ContentFolder::FirstMissing(ContentFolder::Path(), needed), "");

    engine::testing::TempFolder copy;
    // The copy keeps the shipped folder untouched, and the recursive option is needed to bring the
    // files in subfolders such as texts along.
    fs::copy(ContentFolder::Path(), copy.Path(), fs::copy_options::recursive);
    fs::remove(copy / "texts/GUITexts.json");
    // The whole message is compared, so a change of its wording has to be made here too.
    EXPECT_EQ(ContentFolder::FirstMissing(copy.Path(), needed),
              "the content folder '" + copy.Path().string() + "' lacks texts/GUITexts.json");
}

}  // namespace
}  // namespace vd
