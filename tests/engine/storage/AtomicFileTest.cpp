#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StorageTestSupport.h"
#include "engine/platform/GameService.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace engine::testing {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    TempFolder temp;
    const auto file = temp / "save.dat";
    ASSERT_TRUE(AtomicFile::Write(file, Bytes("first")));
    ASSERT_TRUE(AtomicFile::Write(file, Bytes("second")));
    EXPECT_EQ(ReadFile(file), "second");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

    std::vector<std::uint8_t> out;
    EXPECT_EQ(AtomicFile::Read(file, 6, out), AtomicFile::ReadResult::Ok);
    EXPECT_EQ(out, Bytes("second"));
    EXPECT_EQ(AtomicFile::Read(file, 5, out), AtomicFile::ReadResult::TooLarge);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(AtomicFile::Read(temp / "none.dat", 100, out), AtomicFile::ReadResult::Missing);
    // A folder where the file should be: the write fails and the folder stays.
    std::filesystem::create_directories(temp / "dir.dat");
    EXPECT_FALSE(AtomicFile::Write(temp / "dir.dat", Bytes("x")));
}

TEST(DesktopSavedGames, LiveInTheDataFolderAndRefuseMoreThanOneMebibyte) {
    TempFolder temp;
    const auto previous = DataFolder::Path();
    ASSERT_TRUE(DataFolder::SetPath(temp.Path()));
    DesktopGameService service;
    EXPECT_TRUE(service.SavedGamesAvailable());
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(service.ReadSavedGame(bytes), IGameService::SavedGameRead::None);
    ASSERT_TRUE(service.WriteSavedGame(Bytes("abc"), "Cash : 1"));
    EXPECT_EQ(service.ReadSavedGame(bytes), IGameService::SavedGameRead::Ok);
    EXPECT_EQ(bytes, Bytes("abc"));

    EXPECT_FALSE(service.WriteSavedGame(std::vector<std::uint8_t>(IGameService::kMaxSavedGameBytes + 1, 'a'), ""));
    EXPECT_EQ(service.ReadSavedGame(bytes), IGameService::SavedGameRead::Ok) << "the old save stays";
    WriteFile(temp / DesktopGameService::kSavedGameFileName, std::string(IGameService::kMaxSavedGameBytes + 2, 'b'));
    EXPECT_EQ(service.ReadSavedGame(bytes), IGameService::SavedGameRead::Refused);
    EXPECT_TRUE(bytes.empty());
    if (!previous.empty()) DataFolder::SetPath(previous);
}

}  // namespace
}  // namespace engine::testing
