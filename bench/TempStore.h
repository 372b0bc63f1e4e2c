/*
 * Keeps a SQLite store in a temp folder named by tag and process id, emptied on construction and
 * deleted on destruction.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/storage/SqlitePreferenceStore.h"

namespace vd::bench {

// A SQLite store in a folder of its own, removed when the benchmark ends.
class TempStore {
public:
    explicit TempStore(const char* tag)
        : mFolder(std::filesystem::temp_directory_path() /
                  ("vd-bench-" + std::string(tag) + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder);
        store = engine::SqlitePreferenceStore::Open(mFolder / "prefs.db");
    }
    ~TempStore() {
        store.reset();
        // With an error_code a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(mFolder, ec);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    // A caller may move the store out. It must then close it before this object dies, since the
    // reset in the destructor finds only null.
    std::unique_ptr<engine::SqlitePreferenceStore> store;

private:
    std::filesystem::path mFolder;
};

}  // namespace vd::bench
