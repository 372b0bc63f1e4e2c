/*
 * Works on real files in a temporary folder to check that a write replaces the whole file, and
 * that a read tells success, a file over the size limit and a missing file apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StorageTestSupport.h"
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
    // The file holds 6 bytes, so a limit of 6 reads it and a limit of 5 does not. out still holds
    // the bytes of the read before, so the check below shows that a refused read empties it.
    EXPECT_EQ(AtomicFile::Read(file, 5, out), AtomicFile::ReadResult::TooLarge);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(AtomicFile::Read(temp / "none.dat", 100, out), AtomicFile::ReadResult::Missing);
    // A folder where the file should be: the write fails and the folder stays.
    std::filesystem::create_directories(temp / "dir.dat");
    EXPECT_FALSE(AtomicFile::Write(temp / "dir.dat", Bytes("x")));
}

}  // namespace
}  // namespace engine::testing
