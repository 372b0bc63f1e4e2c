/*
 * Turns the JSON text of the ad-unit list into AdUnitConfig entries and hands the finished list to
 * AdConfigList. RegisterAll calls LoadFile, which reads the text and passes it to Parse; a failed
 * read and a bad field both come back through Result::errors. Parse goes on after a fault, so one
 * run can report several, and a single fault empties the list, so a half-good file is not
 * registered.
 */
#include "content/services/AdConfigListLoader.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/ContentFolder.h"
#include "content/fields/FieldReader.h"
#include "engine/core/Log.h"

namespace vd {
namespace {

constexpr std::array<std::pair<std::string_view, engine::AdPosition>, 7> kPositions{{
    {"Top", engine::AdPosition::Top},
    {"Bottom", engine::AdPosition::Bottom},
    {"TopLeft", engine::AdPosition::TopLeft},
    {"TopRight", engine::AdPosition::TopRight},
    {"BottomLeft", engine::AdPosition::BottomLeft},
    {"BottomRight", engine::AdPosition::BottomRight},
    {"Center", engine::AdPosition::Center},
}};

}  // namespace

AdConfigListLoader::Result AdConfigListLoader::Parse(std::string_view text, std::string_view fileName) {
    Result result;
    FieldReader r{std::string(fileName)};
    const Field root = r.Parse(text);
    r.OnlyKnown(root, {"adUnits"});
    const Field list = r.Array(root, "adUnits");
    for (std::size_t i = 0; i < r.Size(list); ++i) {
        const Field e = r.Element(list, i);
        // The field reads below need an object; an entry such as 5 costs one fault and the loop
        // moves on to the next.
        if (!e.value->is_object()) {
            r.Fault(e.path, "must be an object");
            continue;
        }
        r.OnlyKnown(e, {"adName", "priority", "adType", "adUnitId", "autoLoad", "position", "useCustomPosition",
                        "mrecCoordinates"});
        AdUnitConfig c;
        if (r.String(e, "adName", c.adName)) r.NotEmpty(FaultList::Join(e.path, "adName"), c.adName);
        r.Int(e, "priority", c.priority);
        std::string type;
        if (r.String(e, "adType", type)) {
            if (auto kind = AdUnitConfig::FromName(type)) c.adType = *kind;
            else
                r.Fault(FaultList::Join(e.path, "adType"),
                        "must be Banner, MREC, Interstitial, InterstitialOpen, Rewarded, AppOpen, Native, "
                        "NativeOverlay or RewardedInter");
        }
        r.String(e, "adUnitId", c.adUnitId);
        r.Bool(e, "autoLoad", c.autoLoad, true);
        std::string position;
        if (r.String(e, "position", position, "Bottom")) {
            bool known = false;
            // Names match exactly, case included: "TopLeft" gives AdPosition::TopLeft, while
            // "topleft" fits no row and is a fault.
            for (const auto& [name, value] : kPositions)
                if (name == position) {
                    c.position = value;
                    known = true;
                }
            if (!known)
                r.Fault(FaultList::Join(e.path, "position"),
                        "must be Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight or Center");
        }
        r.Bool(e, "useCustomPosition", c.useCustomPosition, false);
        // An entry without the key keeps the coordinates AdUnitConfig starts with.
        if (r.Has(e, "mrecCoordinates")) {
            std::vector<float> xy;
            if (r.FloatArray(e, "mrecCoordinates", xy)) {
                // The count is tested before xy[0] and xy[1] are read: [320] has one number and
                // ends in the fault, not in a read past the end of the vector.
                if (xy.size() != 2) r.Fault(FaultList::Join(e.path, "mrecCoordinates"), "must be [x, y]");
                else c.mrecCoordinates = {xy[0], xy[1]};
                for (float v : xy) r.Finite(FaultList::Join(e.path, "mrecCoordinates"), v);
            }
        }
        // Entries with faults are added too, as the clear after the loop drops the whole list. A
        // repeated adName is not checked here; both entries go in, in file order.
        result.list.adUnits.push_back(std::move(c));
    }
    result.errors = r.TakeFaults();
    if (!result.errors.empty()) result.list.adUnits.clear();
    return result;
}

AdConfigListLoader::Result AdConfigListLoader::LoadFile(const std::filesystem::path& file) {
    Result result;
    std::string text;
    if (!ReadDataFile(file, text, result.errors)) return result;
    return Parse(text, file.filename().string());
}

bool AdConfigListLoader::RegisterAll(const std::filesystem::path& folder) {
    Result result = LoadFile(folder / std::string(kFile));
    for (const auto& fault : result.errors) engine::Log::Error(fault);
    if (!result.ok()) return false;
    AdConfigList::Register(std::move(result.list));
    return true;
}

bool AdConfigListLoader::RegisterAll() { return RegisterAll(ContentFolder::Path() / "services"); }

}  // namespace vd
