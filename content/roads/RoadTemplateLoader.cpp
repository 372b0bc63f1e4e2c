/*
 * Turns the JSON text of the road files into checked RoadSceneData and RoadMarkerData. Parse and
 * ParseMarkers open the text with a FieldReader and pass that reader to the Read helpers, which
 * add faults to it and carry on, so one pass can report many faults. Data is handed out only when
 * the reader's fault list ends up empty, which lets the helpers store values that failed a check
 * in the meantime. LoadAll does this for each scene in RoadPieceTables and then for the markers,
 * gathering the faults in one list.
 */
#include "content/roads/RoadTemplateLoader.h"

#include <nlohmann/json.hpp>
#include <span>

#include "content/ContentFolder.h"
#include "content/fields/FieldReader.h"
#include "content/fields/FieldRow.h"
#include "profile/Config.h"
#include "world/road/RoadInfo.h"
#include "world/road/RoadPieceTables.h"

namespace vd {
namespace {

// ReadTunnel casts an index in this list to RoadTunnel, so the order must match the enum: "LeadIn"
// is at index 5, the value of eLeadIn. A new kind goes at the same place in both, and into
// ReadTunnel's fault text.
constexpr const char* kTunnelNames[] = {"None", "Entrance", "Inside", "Exit", "Through", "LeadIn", "LeadOut"};

// [r, g, b] or [r, g, b, a], each in [0, 1].
void ReadColor(FieldReader& r, const Field& parent, std::string_view key, engine::Color& out) {
    // The channels go into a local list first, so out keeps its old colour whenever a check fails.
    std::vector<float> values;
    if (!r.FloatArray(parent, key, values)) return;
    const std::string field = FaultList::Join(parent.path, key);
    if (values.size() != 3 && values.size() != 4) {
        r.Fault(field, "must list 3 or 4 channels (has " + std::to_string(values.size()) + ")");
        return;
    }
    bool inRange = true;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A fault list that has grown across the call means this channel was out of range. The
        // loop still goes on, so [2, 0, -1] gets a fault for channel 0 and another for channel 2.
        const std::size_t before = r.Faults().size();
        r.Between(FaultList::Index(field, i), values[i], 0.0f, 1.0f);
        inRange = inRange && r.Faults().size() == before;
    }
    if (!inRange) return;
    // Three channels make an opaque colour: [0.5, 0.5, 0.5] gets alpha 1.
    out = engine::Color(values[0], values[1], values[2], values.size() == 4 ? values[3] : 1.0f);
}

using Look = RoadLookData;
using Marker = RoadMarkerData;

// The road box must carry a car on each outer lane.
constexpr float kMinRoadWidth = 2.0f * (Config::Game::Lines.back() + 1.5f);

// The four colours are lists of channels, read on their own.
constexpr FieldRow<Look> kLook[] = {
    Row("Width", &Look::Width).Between(kMinRoadWidth, 30.0f),
    Row("Thickness", &Look::Thickness).Between(0.05f, 2.0f),
    Row("LineWidth", &Look::LineWidth).Between(0.05f, 1.0f),
    Row("BarrierHeight", &Look::BarrierHeight).Between(0.3f, 5.0f),
    Row("BarrierWidth", &Look::BarrierWidth).Between(0.1f, 2.0f),
    Row("TunnelHeight", &Look::TunnelHeight).Between(5.0f, 20.0f),
};

// The ranges also keep the shape sound: with Height at least 3 and BannerHeight at most 3 the
// banner cannot reach below the road, and with Width at least 10 and posts at most 2 wide a gap of
// 6 m or more stays between them.
constexpr FieldRow<Marker> kMarker[] = {
    Row("Width", &Marker::Width).Between(10.0f, 40.0f),
    Row("Height", &Marker::Height).Between(3.0f, 20.0f),
    Row("PostWidth", &Marker::PostWidth).Between(0.1f, 2.0f),
    Row("BannerHeight", &Marker::BannerHeight).Between(0.2f, 3.0f),
};

// The key is "Length" inside the DummyMultiplayer object, but the value lands in the scene's own
// DummyLength, so Parse passes the whole RoadSceneData as the target.
constexpr FieldRow<RoadSceneData> kDummy[] = {
    Row("Length", &RoadSceneData::DummyLength)
        .Between(RoadTemplateLoader::kMinDummyLength, RoadTemplateLoader::kMaxDummyLength),
};

// A name that is not in the list leaves out unchanged, which for a fresh piece means eNone.
void ReadTunnel(FieldReader& r, const Field& piece, RoadTunnel& out) {
    std::string name;
    if (!r.String(piece, "Tunnel", name)) return;
    for (std::size_t i = 0; i < std::size(kTunnelNames); ++i)
        if (name == kTunnelNames[i]) {
            out = static_cast<RoadTunnel>(i);
            return;
        }
    r.Fault(FaultList::Join(piece.path, "Tunnel"),
            "\"" + name + "\" is not one of None, Entrance, Inside, Exit, Through, LeadIn, LeadOut");
}

void ReadLook(FieldReader& r, const Field& root, RoadLookData& look) {
    const Field f = r.Object(root, "Road");
    if (!f) return;
    r.ReadCheckedRows(f, std::span(kLook), look,
                      {"RoadColor", "LineColor", "BarrierColor", "TunnelColor"});
    ReadColor(r, f, "RoadColor", look.RoadColor);
    ReadColor(r, f, "LineColor", look.LineColor);
    ReadColor(r, f, "BarrierColor", look.BarrierColor);
    ReadColor(r, f, "TunnelColor", look.TunnelColor);
}

// table is null when the scene's name was not recognised. The count and the names are then not
// compared, while the checks that need no table still run.
void ReadPieces(FieldReader& r, const Field& root, const RoadPieceTable* table,
                std::vector<RoadPieceData>& pieces) {
    const Field list = r.Array(root, "Pieces");
    if (!list) return;
    const std::size_t count = r.Size(list);
    if (table && count != table->Pieces.size())
        r.Fault(list.path, "must list the scene's " + std::to_string(table->Pieces.size()) +
                               " pieces (lists " + std::to_string(count) + ")");
    // Runs over what the file lists even if the count is wrong, so the name check below tests i
    // against the table's size before it indexes the table.
    for (std::size_t i = 0; i < count; ++i) {
        const Field p = r.Element(list, i);
        if (!p || !p.value->is_object()) {
            r.Fault(FaultList::Index(list.path, i), "must be an object");
            continue;
        }
        r.OnlyKnown(p, {"Id", "Name", "Length", "Tunnel"});
        RoadPieceData piece;
        // Ids equal the list index, counted from 0: the third piece must have Id 2.
        if (r.Int(p, "Id", piece.Id) && piece.Id != static_cast<int>(i))
            r.Fault(FaultList::Join(p.path, "Id"), "must be its place in the list, " +
                                                       std::to_string(i) + " (is " +
                                                       std::to_string(piece.Id) + ")");
        if (r.String(p, "Name", piece.Name) && table && i < table->Pieces.size() &&
            piece.Name != table->Pieces[i].Name)
            r.Fault(FaultList::Join(p.path, "Name"), "piece " + std::to_string(i) + " is \"" +
                                                         table->Pieces[i].Name + "\" (is \"" +
                                                         piece.Name + "\")");
        if (r.Int(p, "Length", piece.Length)) {
            const std::string field = FaultList::Join(p.path, "Length");
            r.IntBetween(field, piece.Length, RoadTemplateLoader::kMinPieceLength,
                         RoadTemplateLoader::kMaxPieceLength);
            // With 16 m segments a length of 200 leaves a remainder of 8 and is a fault, while 192
            // is 12 whole segments.
            if (piece.Length % RoadInfo::kSegmentLength != 0)
                r.Fault(field, "must be a multiple of " + std::to_string(RoadInfo::kSegmentLength) +
                                   " (is " + std::to_string(piece.Length) + ")");
        }
        ReadTunnel(r, p, piece.Tunnel);
        // Tunnel pieces are the ones named so; their roof and light zones depend on it. Open
        // road next to a tunnel may only carry its zones.
        const bool named = piece.Name.find("Tunnel") != std::string::npos;
        // Needs both Name and Tunnel read. A piece without a name is skipped, as there is nothing
        // to compare its tunnel kind with.
        if (!piece.Name.empty() && named != IsRoofed(piece.Tunnel))
            r.Fault(FaultList::Join(p.path, "Tunnel"),
                    named ? "a tunnel piece needs a tunnel kind (Entrance, Inside, Exit or Through)"
                          : "only a tunnel piece has a roof (open road takes None, LeadIn or LeadOut)");
        // A piece with faults is stored too; Parse then drops the whole scene because the fault
        // list is not empty.
        pieces.push_back(std::move(piece));
    }
}

}  // namespace

RoadTemplateLoader::Result RoadTemplateLoader::Parse(std::string_view text,
                                                     std::string_view fileName) {
    Result result;
    FieldReader r{std::string(fileName)};
    const Field root = r.Parse(text);
    if (!root) {
        result.errors = r.TakeFaults();
        return result;
    }
    RoadSceneData d;
    r.OnlyKnown(root, {"Scene", "Road", "Pieces", "DummyMultiplayer"});
    const RoadPieceTable* table = nullptr;
    if (r.String(root, "Scene", d.Scene)) {
        table = RoadPieceTables::Find(d.Scene);
        // The table found must carry exactly the name in the file. The file name is compared only
        // once the scene is known, so a wrong scene name gives one fault here and not two.
        if (!table || table->Level != d.Scene)
            r.Fault("Scene", "\"" + d.Scene + "\" is not Highway, Desert or City");
        else if (std::string(fileName) != d.Scene + ".json")
            r.Fault("Scene", "\"" + d.Scene + "\" does not match the file name");
        // Without this the pieces would be checked against the table of a scene the file did not
        // name.
        if (table && table->Level != d.Scene) table = nullptr;
    }
    ReadLook(r, root, d.Look);
    ReadPieces(r, root, table, d.Pieces);
    if (const Field dummy = r.Object(root, "DummyMultiplayer")) {
        r.ReadCheckedRows(dummy, std::span(kDummy), d);
    }
    result.errors = r.TakeFaults();
    // The faults must be taken before this test, since result.errors is what decides whether the
    // data is handed out.
    if (result.errors.empty()) result.data = std::move(d);
    return result;
}

// Passes on only the last part of the path, because Parse compares it with "<Scene>.json". A file
// that cannot be read returns without data.
RoadTemplateLoader::Result RoadTemplateLoader::LoadFile(const std::filesystem::path& file) {
    Result result;
    std::string text;
    if (!ReadDataFile(file, text, result.errors)) return result;
    return Parse(text, file.filename().string());
}

RoadTemplateLoader::MarkersResult RoadTemplateLoader::ParseMarkers(std::string_view text,
                                                                   std::string_view fileName) {
    MarkersResult result;
    FieldReader r{std::string(fileName)};
    const Field root = r.Parse(text);
    if (!root) {
        result.errors = r.TakeFaults();
        return result;
    }
    r.OnlyKnown(root,
                {RoadPieceTables::kCheckPointTemplate, RoadPieceTables::kFinishCheckPointTemplate});
    // Collected apart from the result, so a fault in the second marker also holds back a good
    // first one.
    std::vector<RoadMarkerData> markers;
    for (const char* name :
         {RoadPieceTables::kCheckPointTemplate, RoadPieceTables::kFinishCheckPointTemplate}) {
        const Field m = r.Object(root, name);
        if (!m) continue;
        RoadMarkerData marker;
        marker.Name = name;
        r.ReadCheckedRows(m, std::span(kMarker), marker, {"Color"});
        ReadColor(r, m, "Color", marker.Color);
        markers.push_back(std::move(marker));
    }
    result.errors = r.TakeFaults();
    if (result.errors.empty()) result.markers = std::move(markers);
    return result;
}

// Does not stop at a bad file: its faults are added and the next file is read. The scenes
// therefore may be incomplete when errors is not empty, and a caller should test ok() first.
RoadTemplateLoader::Set RoadTemplateLoader::LoadAll(const std::filesystem::path& roadsFolder) {
    Set set;
    for (const RoadPieceTable& table : RoadPieceTables::All()) {
        // The file name comes from the table, and Parse ties the name to the "Scene" field, so a
        // City.json that says "Desert" is a fault and cannot supply a second Desert.
        Result result = LoadFile(roadsFolder / (table.Level + ".json"));
        for (auto& error : result.errors) set.errors.push_back(std::move(error));
        if (result.data) set.scenes.push_back(std::move(*result.data));
    }
    std::string text;
    // A read failure writes straight into set.errors and leaves the markers empty.
    if (ReadDataFile(roadsFolder / kMarkersFile, text, set.errors)) {
        MarkersResult markers = ParseMarkers(text, kMarkersFile);
        for (auto& error : markers.errors) set.errors.push_back(std::move(error));
        set.markers = std::move(markers.markers);
    }
    return set;
}

std::filesystem::path RoadTemplateLoader::DefaultRoadsFolder() {
    return ContentFolder::Path() / "roads";
}

}  // namespace vd
