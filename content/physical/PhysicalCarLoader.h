#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/physical/PhysicalCarData.h"

namespace vd {

// Reads a wheel-collider car's file; every fault names the file and the field
// ("Giulia.json: engine.gearRatios[1]: the neutral ratio must be 0 (is 1)"), and a file with any
// fault gives no car.
class PhysicalCarLoader {
public:
    struct Result {
        PhysicalCarData car;
        std::vector<std::string> errors;
        bool ok() const { return errors.empty(); }
    };

    static Result Parse(std::string_view text, std::string_view fileName, std::string name);
    static Result LoadFile(const std::filesystem::path& file);
    // content/physical/
    static std::filesystem::path Folder();
    // The names of the car files there, sorted.
    static std::vector<std::string> Available();
};

}  // namespace vd
