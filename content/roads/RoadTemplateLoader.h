#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/roads/RoadTemplateData.h"

namespace vd {

// Reads and validates the road files. Every fault names its file and field
// ("City.json: Pieces[3].Length: must be a multiple of 16 (is 200)").
class RoadTemplateLoader {
public:
    static constexpr int kMinPieceLength = 144;
    static constexpr int kMaxPieceLength = 2048;
    static constexpr int kMinDummyLength = 3200;
    static constexpr int kMaxDummyLength = 4800;
    static constexpr const char* kMarkersFile = "Markers.json";

    struct Result {
        std::optional<RoadSceneData> data;  // set only when there was no fault
        std::vector<std::string> errors;
        bool ok() const { return data.has_value(); }
    };
    struct MarkersResult {
        std::vector<RoadMarkerData> markers;  // CheckPoint, FinishCheckPoint; empty on a fault
        std::vector<std::string> errors;
        bool ok() const { return errors.empty(); }
    };

    // One scene's file; fileName must be "<Scene>.json" of a race scene.
    static Result Parse(std::string_view text, std::string_view fileName);
    static Result LoadFile(const std::filesystem::path& file);
    static MarkersResult ParseMarkers(std::string_view text, std::string_view fileName);

    // Every scene's file and the markers from one folder; a missing file is a fault too.
    struct Set {
        std::vector<RoadSceneData> scenes;  // Highway, Desert, City
        std::vector<RoadMarkerData> markers;
        std::vector<std::string> errors;
        bool ok() const { return errors.empty(); }
    };
    static Set LoadAll(const std::filesystem::path& roadsFolder);

    // <content folder>/roads.
    static std::filesystem::path DefaultRoadsFolder();
};

}  // namespace vd
