/*
 * Replaces a file in one step and reads a file back whole under a size cap. Write reports failure
 * by returning false, with the target left as it was; Read leaves out empty for every result but
 * Ok.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

bool AtomicFile::Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    // Kept in the target's own folder because rename cannot cross file systems.
    const std::filesystem::path temp = file.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("Cannot write " + temp.string());
        return false;
    }
    std::size_t done = 0;
    bool ok = true;
    // write may take fewer bytes than asked: if 6 of 10 go through, the next round starts at
    // offset 6 with 4 left. Empty input skips the loop and gives an empty file.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // Must come before the rename, or a crash could leave the new name pointing at data that never
    // reached the disk.
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), file.c_str()) != 0) ok = false;
    if (!ok) {
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        Log::Error("Cannot write " + file.string());
    }
    return ok;
}

AtomicFile::ReadResult AtomicFile::Read(const std::filesystem::path& file, std::size_t maxBytes,
                                        std::vector<std::uint8_t>& out) {
    out.clear();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return ReadResult::Missing;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return ReadResult::Failed;
    // A file of exactly maxBytes is accepted.
    if (size > maxBytes) return ReadResult::TooLarge;
    std::ifstream in(file, std::ios::binary);
    if (!in) return ReadResult::Failed;
    out.resize(static_cast<std::size_t>(size));
    // A file that shrank since it was measured gives a short read, which counts as Failed.
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size))) {
        out.clear();
        return ReadResult::Failed;
    }
    // Grown since the size was taken: refuse rather than read past the cap.
    if (in.peek() != std::char_traits<char>::eof()) {
        out.clear();
        return ReadResult::TooLarge;
    }
    return ReadResult::Ok;
}

}  // namespace engine
