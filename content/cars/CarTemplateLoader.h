#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/cars/CarTemplateData.h"

namespace vd {

// Reads and validates car data files. Every fault names its file and field
// ("MiniCooper.json: engine.MaxEngineRPM: must be above engine.MinEngineRPM").
class CarTemplateLoader {
public:
    struct Result {
        std::optional<CarTemplateData> data;  // set only when there was no fault
        std::vector<std::string> errors;
        bool ok() const { return data.has_value(); }
    };

    // One file's text; fileName is used for the messages and must be "<catalogue name>.json".
    static Result Parse(std::string_view text, std::string_view fileName);
    static Result LoadFile(const std::filesystem::path& file);
    // The faults of figures already read (also checked by Parse).
    static std::vector<std::string> Validate(const CarTemplateData& data,
                                             std::string_view fileName);

    // Every catalogue car from <folder>/<name>.json; a missing file is a fault too.
    struct Catalogue {
        std::map<std::string, CarTemplateData, std::less<>> cars;
        std::vector<std::string> errors;
        bool ok() const { return errors.empty(); }
    };
    static Catalogue LoadCatalogue(const std::filesystem::path& carsFolder);

    // The folder of the car files: <content folder>/cars.
    static std::filesystem::path DefaultCarsFolder();
};

}  // namespace vd
