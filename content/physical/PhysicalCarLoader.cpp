/*
 * Turns a car's JSON file into a PhysicalCarData and a list of faults. LoadFile reads the text and
 * hands it to Parse, which goes through the sections in turn: plain fields through the row tables,
 * values with rules of their own through Vec3, Slips, GearRatios and Clip. One FieldReader gathers
 * the faults along the way, so a single load can report many. The car may be only partly filled
 * when there are errors, so look at errors before using it.
 */
#include "content/physical/PhysicalCarLoader.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>

#include "content/ContentFolder.h"
#include "content/fields/FieldReader.h"
#include "content/fields/FieldRow.h"

namespace vd {
namespace {

using C = PhysicalCarData;
using K = PhysicalCarClip;

// Each section's plain fields, described once: key, member and range.
constexpr FieldRow<C> kBody[] = {
    Row("mass", &C::Mass).Between(200.0f, 10000.0f),
    Row("drag", &C::Drag).Between(0.0f, 1.0f),
    Row("angularDrag", &C::AngularDrag).Between(0.0f, 10.0f),
};
// The two slip pairs are missing here because their numbers are checked against each other; Slips
// reads them. The ranges of frontZ and rearZ keep the axles at least 0.6 apart.
constexpr FieldRow<C> kWheels[] = {
    Row("radius", &C::WheelRadius).Between(0.15f, 1.0f),
    Row("width", &C::WheelWidth).Between(0.05f, 1.0f),
    Row("mass", &C::WheelMass).Between(1.0f, 200.0f),
    Row("dampingRate", &C::WheelDampingRate).Between(0.0f, 10.0f),
    Row("frontZ", &C::FrontZ).Between(0.3f, 5.0f),
    Row("rearZ", &C::RearZ).Between(-5.0f, -0.3f),
    Row("halfTrack", &C::HalfTrack).Between(0.3f, 2.0f),
    Row("height", &C::WheelHeight).Between(0.1f, 2.0f),
    Row("suspensionDistance", &C::SuspensionDistance).Between(0.02f, 1.0f),
    Row("spring", &C::Spring).Between(1000.0f, 1000000.0f),
    Row("damper", &C::Damper).Between(0.0f, 100000.0f),
    Row("targetPosition", &C::TargetPosition).Between(0.0f, 1.0f),
    Row("forceAppPointDistance", &C::ForceAppPointDistance).Between(0.0f, 1.0f),
    Row("lonGrip", &C::LonGrip).Between(100.0f, 100000.0f),
    Row("lonDrift", &C::LonDrift).Between(100.0f, 100000.0f),
    Row("latGrip", &C::LatGrip).Between(100.0f, 100000.0f),
    Row("latDrift", &C::LatDrift).Between(100.0f, 100000.0f),
    Row("skidStartLateralSlip", &C::SkidStartLateralSlip).Between(0.0f, 50.0f),
};
// gearRatios has no range because the allowed values depend on the index; GearRatios checks them.
// The ranges of minRPM and maxRPM overlap, so Parse compares the two as well.
constexpr FieldRow<C> kEngine[] = {
    Row("maxRPM", &C::MaxEngineRPM).Between(2000.0f, 20000.0f),
    Row("minRPM", &C::MinEngineRPM).Between(300.0f, 3000.0f),
    Row("maxTorque", &C::MaxEngineTorque).Between(10.0f, 5000.0f),
    Row("torqueConstant", &C::EngineTorqueConstant).Between(0.01f, 100.0f),
    Row("friction", &C::EngineFriction).Between(0.0f, 10.0f),
    Row("inertia", &C::EngineInertia).Between(0.01f, 100.0f),
    Row("gearRatios", &C::GearRatio),
    Row("finalRatio", &C::FinalGearRatio).Between(0.5f, 20.0f),
    Row("automatic", &C::Automatic),
    Row("rwd", &C::Rwd),
    Row("fwd", &C::Fwd),
};
constexpr FieldRow<C> kHandling[] = {
    Row("steerAngle", &C::SteerAngle).Between(1.0f, 60.0f),
    Row("steerSpeedReducement", &C::SteerSpeedReducement).Between(0.0f, 5.0f),
    Row("brakeTorque", &C::BrakeTorque).Between(10.0f, 100000.0f),
    Row("handlingCoefficient", &C::HandlingCoefficient).Between(0.1f, 10.0f),
    Row("antiRoll", &C::AntiRoll).Between(0.0f, 100000.0f),
    Row("antiRollCorrection", &C::AntiRollCorrection).Between(0.0f, 10.0f),
    Row("driftCoefficient", &C::DriftCoefficient).Between(0.0f, 100.0f),
    Row("brakeLightStartValue", &C::BrakeLightStartValue).Between(0.0f, 10.0f),
};
constexpr FieldRow<C> kSoundLevels[] = {
    Row("engineLevel", &C::EngineLevel).Between(0.0f, 1.0f),
    Row("wheelLevel", &C::WheelLevel).Between(0.0f, 1.0f),
    Row("otherLevel", &C::OtherLevel).Between(0.0f, 1.0f),
};
// A layer that follows the revolutions or the speed, a one-shot with its pitch, a plain clip.
constexpr FieldRow<K> kRampClip[] = {
    Row("minPitch", &K::minPitch).Between(0.05f, 3.0f),
    Row("maxPitch", &K::maxPitch).Between(0.05f, 3.0f),
    Row("minVolume", &K::minVolume).Between(0.0f, 1.0f),
    Row("maxVolume", &K::maxVolume).Between(0.0f, 1.0f),
    Row("length", &K::length).Between(0.05f, 30.0f),
};
// The key "volume" lands in maxVolume; minVolume has no key here and keeps its default.
constexpr FieldRow<K> kPitchedClip[] = {
    Row("pitch", &K::pitch).Between(0.05f, 3.0f),
    Row("volume", &K::maxVolume).Between(0.0f, 1.0f),
    Row("length", &K::length).Between(0.05f, 30.0f),
};
constexpr FieldRow<K> kPlainClip[] = {
    Row("volume", &K::maxVolume).Between(0.0f, 1.0f),
    Row("length", &K::length).Between(0.05f, 30.0f),
};

// Writes out only when the array holds exactly three numbers; otherwise the caller's value stays
// as it was. The return value tells a caller that converts the result whether there is one.
bool Vec3(FieldReader& r, const Field& f, std::string_view key, engine::Vector3& out) {
    std::vector<float> v;
    if (!r.FloatArray(f, key, v)) return false;
    if (v.size() != 3) {
        r.Fault(FaultList::Join(f.path, key), "needs three numbers (x, y, z)");
        return false;
    }
    out = {v[0], v[1], v[2]};
    return true;
}

// The table's length is deduced from the array, so tables of different sizes share this code.
// alsoKnown names keys that the rows don't cover but that are read elsewhere. Without the object
// the clip keeps its defaults.
template <std::size_t N>
void Clip(FieldReader& r, const Field& parent, std::string_view key, const FieldRow<K> (&rows)[N], K& clip,
          std::initializer_list<std::string_view> alsoKnown = {}) {
    if (const Field f = r.Object(parent, key)) r.ReadCheckedRows(f, std::span<const FieldRow<K>, N>(rows), clip, alsoKnown);
}

// Reads a pair such as [1, 3] into the two slips; [3, 1] is a fault and leaves both unchanged.
void Slips(FieldReader& r, const Field& w, std::string_view key, float& extremum, float& asymptote) {
    std::vector<float> v;
    if (!r.FloatArray(w, key, v)) return;
    // The size is tested first, as the other tests index the array. The comparisons are negated so
    // that a NaN, which fails every comparison, counts as a fault too.
    if (v.size() != 2 || !(v[0] > 0.01f) || !(v[1] > v[0]) || !(v[1] < 100.0f))
        r.Fault(FaultList::Join(w.path, key), "needs the extremum and the asymptote slip, 0.01 < extremum < asymptote < 100 (m/s)");
    else
        extremum = v[0], asymptote = v[1];
}

// A list such as -3.2, 0, 3.6, 2.1, 1.4 passes.
void GearRatios(FieldReader& r, const std::string& field, const std::vector<float>& g) {
    // Returns at once because the checks below index the first two entries; those checks then run
    // on after a fault.
    if (g.size() < 3 || g.size() > 12) return r.Fault(field, "needs reverse, neutral and 1 to 10 forward ratios");
    if (!(g[0] < 0.0f) || !(g[0] > -20.0f))
        r.Fault(FaultList::Index(field, 0), "the reverse ratio must lie in (-20, 0) (is " + FaultList::Num(g[0]) + ")");
    if (g[1] != 0.0f) r.Fault(FaultList::Index(field, 1), "the neutral ratio must be 0 (is " + FaultList::Num(g[1]) + ")");
    for (std::size_t i = 2; i < g.size(); ++i) {
        r.Between(FaultList::Index(field, i), g[i], 0.1f, 20.0f);
        // The first forward gear has only neutral before it, so comparing starts at index 3. Equal
        // neighbours are a fault too.
        if (i > 2 && !(g[i] < g[i - 1])) r.Fault(FaultList::Index(field, i), "forward ratios must fall from gear to gear");
    }
}

}  // namespace

std::filesystem::path PhysicalCarLoader::Folder() { return ContentFolder::Path() / "physical"; }

// Lists the cars by file stem. The error code makes a folder that can't be opened give an empty
// list instead of an exception.
std::vector<std::string> PhysicalCarLoader::Available() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) {
        const auto& p = entry.path();
        // TestDrive is kept off the list, yet LoadFile takes its path like any other.
        if (p.extension() == ".json" && p.stem() != "TestDrive") names.push_back(p.stem().string());
    }
    // Directory order is unspecified, so sorting keeps the list steady.
    std::sort(names.begin(), names.end());
    return names;
}

// The car's name comes from the file, not from its text: Bolt.json gives "Bolt". When reading
// fails, the result holds just the errors and a default car.
PhysicalCarLoader::Result PhysicalCarLoader::LoadFile(const std::filesystem::path& file) {
    Result result;
    std::string text;
    if (!ReadDataFile(file, text, result.errors)) return result;
    return Parse(text, file.filename().string(), file.stem().string());
}

// Works on text alone, so it needs no file; fileName goes to the reader and name into the car.
PhysicalCarLoader::Result PhysicalCarLoader::Parse(std::string_view text, std::string_view fileName, std::string name) {
    FieldReader r{std::string(fileName)};
    Result result;
    // A reference into the result, so each value read is already in what gets returned.
    PhysicalCarData& c = result.car;
    c.Name = std::move(name);
    const Field root = r.Parse(text);
    // Without a root there are no sections to read, so the faults so far are handed over here.
    if (!root) {
        result.errors = r.TakeFaults();
        return result;
    }
    // A new section has to be added to this list as well as read below.
    r.OnlyKnown(root, {"description", "body", "wheels", "engine", "handling", "sounds"});
    std::string description;
    // Read into a local and dropped; the car doesn't carry it.
    r.String(root, "description", description, "");

    if (const Field b = r.Object(root, "body")) {
        // The extra names are the keys the table leaves to the Vec3 calls below.
        r.ReadCheckedRows(b, std::span(kBody), c, {"size", "center", "cabinSize", "cabinCenter", "centerOfMass", "color"});
        Vec3(r, b, "size", c.BodySize);
        Vec3(r, b, "center", c.BodyCenter);
        Vec3(r, b, "cabinSize", c.CabinSize);
        Vec3(r, b, "cabinCenter", c.CabinCenter);
        Vec3(r, b, "centerOfMass", c.CenterOfMass);
        engine::Vector3 color;
        // The file gives three numbers; alpha is set to 1.
        if (Vec3(r, b, "color", color)) c.BodyColor = engine::Color(color.x, color.y, color.z, 1);
        // The pairs copy the sizes, so this check has to come after both have been read.
        for (auto [key, v] : {std::pair{"size", c.BodySize}, std::pair{"cabinSize", c.CabinSize}})
            for (std::size_t i = 0; i < 3; ++i)
                r.Between(FaultList::Index(FaultList::Join(b.path, key), i), v[static_cast<int>(i)], 0.1f, 20.0f);
        for (std::size_t i = 0; i < 3; ++i)
            r.Between(FaultList::Index(FaultList::Join(b.path, "color"), i), color[static_cast<int>(i)], 0.0f, 1.0f);
    }
    if (const Field w = r.Object(root, "wheels")) {
        r.ReadCheckedRows(w, std::span(kWheels), c, {"forwardSlip", "sidewaysSlip"});
        Slips(r, w, "forwardSlip", c.ForwardExtremumSlip, c.ForwardAsymptoteSlip);
        Slips(r, w, "sidewaysSlip", c.SidewaysExtremumSlip, c.SidewaysAsymptoteSlip);
    }
    if (const Field e = r.Object(root, "engine")) {
        r.ReadCheckedRows(e, std::span(kEngine), c);
        // Compared only when minRPM is finite, since the limit is built from it. With 900 the
        // maximum must be above 1400; exactly 1400 is a fault.
        if (std::isfinite(c.MinEngineRPM) && !(c.MaxEngineRPM > c.MinEngineRPM + 500.0f))
            r.Fault(FaultList::Join(e.path, "maxRPM"), "must lie 500 above minRPM (" + FaultList::Num(c.MinEngineRPM) + ")");
        // Tested after the rows, when both flags have their final values.
        if (!c.Rwd && !c.Fwd) r.Fault(FaultList::Join(e.path, "rwd"), "one axle must be driven (rwd, fwd or both)");
        // The ratios start empty, so without this test a missing key would also be reported as a
        // list of the wrong length.
        if (r.Has(e, "gearRatios")) GearRatios(r, FaultList::Join(e.path, "gearRatios"), c.GearRatio);
    }
    if (const Field h = r.Object(root, "handling")) r.ReadCheckedRows(h, std::span(kHandling), c);
    if (const Field s = r.Object(root, "sounds")) {
        // These names must match the keys of the Clip calls below; a new clip needs both.
        r.ReadCheckedRows(s, std::span(kSoundLevels), c,
                          {"throttle", "lowRpm", "highRpm", "gearShift", "turbo", "gravel", "asphalt", "grass",
                           "skidAsphalt", "skidGravel", "crash1", "crash2", "crash3", "transmission"});
        Clip(r, s, "throttle", kRampClip, c.Throttle);
        Clip(r, s, "lowRpm", kRampClip, c.LowRpm);
        Clip(r, s, "highRpm", kRampClip, c.HighRpm);
        Clip(r, s, "gearShift", kPitchedClip, c.GearShift);
        Clip(r, s, "turbo", kPitchedClip, c.Turbo);
        // The pairs hold pointers, so Clip fills the car's own clips and not copies.
        for (auto [key, clip] : {std::pair{"gravel", &c.Gravel}, std::pair{"asphalt", &c.Asphalt}, std::pair{"grass", &c.Grass},
                                 std::pair{"skidAsphalt", &c.SkidAsphalt}, std::pair{"skidGravel", &c.SkidGravel},
                                 std::pair{"crash1", &c.Crash1}, std::pair{"crash2", &c.Crash2}, std::pair{"crash3", &c.Crash3}})
            Clip(r, s, key, kPlainClip, *clip);
        // This object is read twice. The rows reach only members of the clip, while the two speeds
        // belong to the car, so Clip is told of their keys and the block below reads them.
        Clip(r, s, "transmission", kRampClip, c.Transmission, {"minSpeed", "maxSpeed"});
        if (const Field t = r.Object(s, "transmission")) {
            r.Float(t, "minSpeed", c.TransmissionMinSpeed);
            r.Float(t, "maxSpeed", c.TransmissionMaxSpeed);
            r.Between(FaultList::Join(t.path, "minSpeed"), c.TransmissionMinSpeed, 0.0f, 400.0f);
            // The two speeds must differ, with the maximum higher; the negated test also catches a
            // NaN maximum.
            if (std::isfinite(c.TransmissionMinSpeed) && !(c.TransmissionMaxSpeed > c.TransmissionMinSpeed))
                r.Fault(FaultList::Join(t.path, "maxSpeed"), "must be above minSpeed (" + FaultList::Num(c.TransmissionMinSpeed) + ")");
        }
    }
    // Taken last, so that the faults of every section are included.
    result.errors = r.TakeFaults();
    return result;
}

}  // namespace vd
