#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/environment/LightingSet.h"

namespace vd {

// The lighting of every race scene, one file per scene under content/lighting/: six presets
// (ambient, fog, sun colour and intensity, sky colours), the materials that swap to a
// self-illuminated shader at night and the up to 25 materials whose colour follows the preset.
// The sky cube maps and the night illumination textures are generated plain.
class LightingTemplates {
public:
    static constexpr std::string_view kScenes[] = {"Highway", "Desert", "City"};

    struct Result {
        std::shared_ptr<LightingSet> lighting;
        std::vector<std::string> errors;
        bool ok() const { return errors.empty() && lighting != nullptr; }
    };
    // Every fault names the file and the field.
    static Result Parse(std::string_view text, std::string_view fileName, std::string_view scene);
    static Result LoadFile(const std::filesystem::path& file, std::string_view scene);

    // Loads every scene's file; on any fault nothing is registered, every fault is logged and
    // false is returned (start-up stops on it).
    static bool RegisterAll(const std::filesystem::path& folder);
    static bool RegisterAll();
    static std::filesystem::path DefaultFolder();
};

}  // namespace vd
