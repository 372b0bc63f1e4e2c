/*
 * Turns the text of the traffic file into checked car records or a list of faults. Parse reads the
 * classes first, so that each car can copy its class by name, then reads the cars and puts them in
 * the order of VehicleManager::kTrafficModels. The steps share one FieldReader, which gathers
 * faults instead of stopping at the first. Cars are handed out only when that reader holds no
 * fault.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <span>

#include "content/fields/FieldReader.h"
#include "content/ContentFolder.h"
#include "content/fields/FieldRow.h"
#include "content/meshes/BodyStyles.h"
#include "content/traffic/TrafficTemplates.h"
#include "world/traffic/VehicleManager.h"

namespace vd {
namespace {

// The probes start inside the body: the front rays 3.5 m behind the nose, the side rays 0.3 m
// in from each side and 0.7 m above the floor.
constexpr float kMinLength = 3.6f, kMaxLength = 20.0f;
// At the least width the side rays, 0.3 m in from each side, still start 0.4 m apart.
constexpr float kMinWidth = 1.0f, kMaxWidth = 3.0f;
constexpr float kMinHeight = 1.0f, kMaxHeight = 4.5f;

using TC = TrafficClassData;
using TM = TrafficCarData;

// "description" is only for the file's reader; "color" is a list of three channels. The top
// speed is also checked against the bottom one.
constexpr FieldRow<TC> kClass[] = {
    Row("name", &TC::Name).NotEmpty(),
    Row("minSpeed", &TC::MinSpeed).Positive(),
    Row("maxSpeed", &TC::MaxSpeed).Between(0.0f, 100.0f),
    Row("multiplayerSpeed", &TC::MultiplayerSpeed).Between(11.111f, 100.0f),
    Row("truckHorn", &TC::TruckHorn),
    Row("hornVolume", &TC::HornVolume).Between(0.0f, 1.0f),
    Row("hornClipLength", &TC::HornClipLength).Between(0.1f, 10.0f),
    Row("backFlares", &TC::BackFlares).Between(1, 8),
    Row("headFlares", &TC::HeadFlares).Between(1, 8),
    Row("signalFlares", &TC::SignalFlares).Between(1, 4),
    Row("otherWheelPairs", &TC::OtherWheelPairs).Between(0, 4),
};

// "class" names one of the classes.
constexpr FieldRow<TM> kCar[] = {
    Row("name", &TM::Name).NotEmpty(),
    Row("length", &TM::Length).Between(kMinLength, kMaxLength),
    Row("width", &TM::Width).Between(kMinWidth, kMaxWidth),
    Row("height", &TM::Height).Between(kMinHeight, kMaxHeight),
};

// Fills the plain fields through kClass, then handles what a row can't express: the colour list
// and the rule between the two speeds.
void ReadClass(FieldReader& r, const Field& f, TrafficClassData& c) {
    r.ReadRows(f, std::span(kClass), c, {"description", "color"});
    std::string description;
    r.String(f, "description", description);
    std::vector<float> color;
    if (r.FloatArray(f, "color", color)) {
        const std::string field = FaultList::Join(f.path, "color");
        if (color.size() != 3) {
            r.Fault(field, "needs three components (red, green, blue)");
        } else {
            // A channel out of range is still stored; the fault recorded for it makes Parse return
            // no cars.
            for (std::size_t i = 0; i < 3; ++i)
                r.Between(FaultList::Index(field, i), color[i], 0.0f, 1.0f);
            c.BodyColor = engine::Color(color[0], color[1], color[2], 1.0f);
        }
    }
    const std::string& p = f.path;
    // The speeds are compared only when both are finite, so a NaN doesn't also raise a fault about
    // their order. Equal speeds are refused: 20 and 20 fail, 20 and 21 pass.
    if (r.Finite(FaultList::Join(p, "maxSpeed"), c.MaxSpeed) && std::isfinite(c.MinSpeed) &&
        !(c.MaxSpeed > c.MinSpeed))
        r.Fault(FaultList::Join(p, "maxSpeed"),
                "must be above minSpeed (" + FaultList::Num(c.MinSpeed) + ")");
    r.CheckRows(p, std::span(kClass), c);
}

// The body the mesh generator makes: a style, and the paints a model comes in. Its wheels and
// shape follow from the style and the box, so a fault of theirs names the box's field.
void ReadBody(FieldReader& r, const Field& f, TrafficCarData& car) {
    const std::string& p = f.path;
    const std::string styleField = FaultList::Join(p, "style");
    // The name is looked up only after a successful read, so a field that can't be read doesn't
    // also draw a complaint about its style.
    if (r.String(f, "style", car.Style) && !BodyFigures::StyleNamed(car.Style))
        r.Fault(styleField, "must be one of hatchback, saloon, estate, coupe, sports, muscle, suv, pickup, van, bus "
                            "or truck (is \"" + car.Style + "\")");
    // The paints may be left out; the list then stays empty and the class's colour is used.
    if (r.Has(f, "colors")) {
        const Field colors = r.Array(f, "colors");
        for (std::size_t i = 0; i < r.Size(colors); ++i) {
            const std::string field = FaultList::Index(FaultList::Join(p, "colors"), i);
            const Field colour = r.Element(colors, i);
            std::vector<float> c(r.Size(colour));
            bool read = true;
            // The read stands to the left of && so that it runs for each channel, even after an
            // earlier one has failed.
            for (std::size_t k = 0; k < c.size(); ++k) read = r.ReadFloat(r.Element(colour, k), c[k]) && read;
            if (!read) continue;
            if (c.size() != 3) {
                r.Fault(field, "needs three components (red, green, blue)");
                continue;
            }
            // ok decides whether the colour is kept, while r.Between reports the channel. For 0.2,
            // 1.4, 0.5 the second channel is reported and the whole colour is dropped.
            bool ok = true;
            for (std::size_t k = 0; k < 3; ++k) {
                ok = ok && c[k] >= 0.0f && c[k] <= 1.0f;
                r.Between(FaultList::Index(field, k), c[k], 0.0f, 1.0f);
            }
            if (ok) car.Colors.emplace_back(c[0], c[1], c[2], 1.0f);
        }
    }
    // The figures are derived from the style and the box, so bad input would only bring follow-on
    // faults. The reader is shared, so a fault in an earlier class or car skips this check too.
    // car.Class is filled after this call, so BodyOf sees an empty class here.
    if (!r.Empty()) return;
    const std::string length = FaultList::Join(p, "length"), width = FaultList::Join(p, "width"),
                      height = FaultList::Join(p, "height");
    CheckBodyFigures(r, TrafficTemplates::BodyOf(car),
                     BodyFieldNames{styleField, length, width, height, length, width, height, width, height, length,
                                    length, height});
}

}  // namespace

TrafficTemplateLoader::Result TrafficTemplateLoader::Parse(std::string_view text,
                                                           std::string_view fileName) {
    FieldReader r{std::string(fileName)};
    Result result;
    const Field root = r.Parse(text);
    if (root) {
        r.OnlyKnown(root, {"classes", "cars"});
        std::map<std::string, TrafficClassData, std::less<>> classes;
        const Field classList = r.Array(root, "classes");
        for (std::size_t i = 0; i < r.Size(classList); ++i) {
            const Field f = r.Element(classList, i);
            TrafficClassData c;
            ReadClass(r, f, c);
            // emplace keeps the first class of a name and reports a second by returning false. An
            // empty name is left to the NotEmpty row.
            if (!c.Name.empty() && !classes.emplace(c.Name, c).second)
                r.Fault(FaultList::Join(f.path, "name"), "\"" + c.Name + "\" is given twice");
        }

        // Keyed by name, so the file may list the cars in any order; std::less<> allows lookups by
        // string_view.
        std::map<std::string, TrafficCarData, std::less<>> byName;
        const Field carList = r.Array(root, "cars");
        for (std::size_t i = 0; i < r.Size(carList); ++i) {
            const Field f = r.Element(carList, i);
            TrafficCarData car;
            r.ReadRows(f, std::span(kCar), car, {"class", "style", "colors"});
            std::string className;
            // Remembered so that an unreadable class field isn't also reported as an unknown
            // class.
            const bool classRead = r.String(f, "class", className);
            const std::string& p = f.path;
            r.CheckRows(p, std::span(kCar), car);
            ReadBody(r, f, car);
            // An empty class would give a car with no speed band and no lamps.
            if (auto it = classes.find(className); it != classes.end())
                car.Class = it->second;
            else if (classRead)
                r.Fault(FaultList::Join(p, "class"),
                        className.empty() ? std::string("must name one of the classes")
                                          : "\"" + className + "\" is not one of the classes");
            const auto& models = VehicleManager::kTrafficModels;
            // The NotEmpty row has already dealt with an empty name.
            if (car.Name.empty()) continue;
            if (std::find(models.begin(), models.end(), car.Name) == models.end())
                r.Fault(FaultList::Join(p, "name"), "\"" + car.Name + "\" is not a traffic model");
            else if (!byName.emplace(car.Name, car).second)
                r.Fault(FaultList::Join(p, "name"), "\"" + car.Name + "\" is given twice");
        }
        // Without a readable list, each model would be reported missing on top of the real fault.
        if (carList)
            for (std::string_view model : VehicleManager::kTrafficModels)
                if (!byName.contains(model))
                    r.Fault("cars", "\"" + std::string(model) + "\" is missing");
        // find is dereferenced without a test, which relies on the check above: a missing model
        // leaves a fault, and then this loop doesn't run.
        if (r.Empty())
            for (std::string_view model : VehicleManager::kTrafficModels)
                result.cars.push_back(byName.find(model)->second);
    }
    result.errors = r.TakeFaults();
    // ok() looks only at errors, so the faults must be moved into the result before this test.
    if (!result.ok()) result.cars.clear();
    return result;
}

// An unreadable file returns at once with the faults from ReadDataFile and no cars. Only the last
// part of the path goes on to Parse, so faults don't carry the whole folder path.
TrafficTemplateLoader::Result TrafficTemplateLoader::LoadFile(const std::filesystem::path& file) {
    Result result;
    std::string text;
    if (!ReadDataFile(file, text, result.errors)) return result;
    return Parse(text, file.filename().string());
}

std::filesystem::path TrafficTemplateLoader::DefaultFile() {
    return ContentFolder::Path() / "traffic" / "traffic.json";
}

}  // namespace vd
