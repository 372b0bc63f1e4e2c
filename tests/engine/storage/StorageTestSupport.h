/*
 * Small helpers for the storage tests: a scratch folder that cleans up after itself, an
 * environment lookup backed by a map, and whole-file reads and writes in binary.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace engine::testing {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        // The process id keeps parallel test processes apart, the counter the folders within one
        // process.
        static std::atomic<int> counter{0};
        mPath = std::filesystem::temp_directory_path() /
                ("vd-storage-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // An earlier process with the same id may have died and left its folder behind.
        std::filesystem::remove_all(mPath);
        std::filesystem::create_directories(mPath);
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(mPath, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    std::filesystem::path operator/(const std::string& name) const { return mPath / name; }

private:
    std::filesystem::path mPath;
};

// An environment of these variables alone, for the settings that fall back on one.
inline std::function<std::optional<std::string>(const char*)> FakeEnv(std::map<std::string, std::string> vars) {
    // The function owns the map, so it may outlive the call.
    return [vars = std::move(vars)](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    // A missing file reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace engine::testing
