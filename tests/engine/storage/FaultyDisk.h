#pragma once

#include <sqlite3.h>

namespace engine::testing {

// SQLite's file layer with a disk that can fill up or turn read-only under it: while it lives
// it is the default layer, passing everything on to the system's ("unix") except the faults
// switched on, which fail as the system's layer fails on a real disk.
class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // No space left: writes fail with SQLITE_FULL (errno ENOSPC), growing the -shm index with
    // SQLITE_IOERR_SHMSIZE, as on a full disk.
    bool full = false;
    // Files open read-only, as when the process may not write them.
    bool readOnly = false;

private:
    sqlite3_vfs mVfs{};
};

}  // namespace engine::testing
