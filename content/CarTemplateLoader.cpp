/*
 * Turns the JSON file of a car into a checked CarTemplateData and reports what is wrong as lines
 * of text instead of throwing. LoadCatalogue calls LoadFile for each catalogue entry, LoadFile
 * hands the text to Parse, and Parse calls Validate once the fields have been read. Reading and
 * range checking are separate phases: FieldReader reports missing, mistyped and unknown fields,
 * and Checker looks at the figures only if that phase found nothing. Both write into one error
 * vector owned by the calling function, and that vector being empty is what decides whether a car
 * is handed out.
 */
#include "content/CarTemplateLoader.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "profile/CarCatalogue.h"
#include "vehicle/PlayerVehicleSetup.h"
#include "vehicle/WheelController.h"

namespace vd {
namespace {

using json = nlohmann::json;

// Prints with the stream's default six significant digits, so 0.05 reads "0.05" and 10000000 reads
// "1e+07". A value just past a bound can therefore print as the bound itself.
std::string Num(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// The faults of one file, each as "<file>: <field>: <what>".
class FaultList {
public:
    // Keeps a reference to the caller's vector, so the vector must outlive this object. The file
    // name is copied.
    FaultList(std::string file, std::vector<std::string>& errors) : mFile(std::move(file)), mErrors(errors) {}

    // Only appends and never stops the caller, so one pass can gather several faults of a file.
    void Fault(const std::string& field, const std::string& what) {
        mErrors.push_back(mFile + ": " + field + ": " + what);
    }

private:
    std::string mFile;
    std::vector<std::string>& mErrors;
};

// Reads typed fields from a JSON object and records a fault for anything missing, mistyped or
// unknown. Every value is required: a default silently standing in for a typo is what the
// loader exists to prevent.
class FieldReader : public FaultList {
public:
    using FaultList::FaultList;

    // Returns a pointer into parent, valid only while parent lives unchanged. Null means the fault
    // is already recorded, so callers just skip the section; a missing section then gives one
    // fault instead of one for each of its fields.
    const json* Object(const json& parent, const std::string& prefix, const char* key) {
        const std::string field = Join(prefix, key);
        auto it = parent.find(key);
        if (it == parent.end()) {
            Fault(field, "missing");
            return nullptr;
        }
        if (!it->is_object()) {
            Fault(field, "must be an object");
            return nullptr;
        }
        return &*it;
    }

    // Checks one level only: nested objects need their own call with their own prefix. The key
    // list has to stay in step with the reads that follow it. A field that is read but not listed
    // would be reported as unknown, and one listed but not read would be accepted and ignored.
    void OnlyKnown(const json& obj, const std::string& prefix, std::initializer_list<const char*> keys) {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool known = false;
            for (const char* k : keys) known = known || it.key() == k;
            if (!known) Fault(Join(prefix, it.key().c_str()), "unknown field");
        }
    }

    // On a fault, out keeps its earlier value; the recorded fault is what keeps that value from
    // being used.
    void Float(const json& obj, const std::string& prefix, const char* key, float& out) {
        const json* v = Value(obj, prefix, key);
        if (v) ReadFloat(*v, Join(prefix, key), out);
    }

    // Accepts only numbers written as integers: 6 passes, while 6.0 is stored by the JSON library
    // as floating point and is refused. On any fault, out is left as it was.
    void Int(const json& obj, const std::string& prefix, const char* key, int& out) {
        const json* v = Value(obj, prefix, key);
        if (!v) return;
        const std::string field = Join(prefix, key);
        if (!v->is_number_integer()) {
            Fault(field, "must be a whole number");
            return;
        }
        // The library stores non-negative integers as unsigned, so they are compared in that type
        // first. Read as signed, 18446744073709551615 would turn into -1 and slip through a range
        // test; here it is out of range, as is 3000000000 with a 32-bit int.
        if (v->is_number_unsigned()) {
            const auto u = v->get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                Fault(field, "out of range");
                return;
            }
            out = static_cast<int>(u);
            return;
        }
        // Reached by negative numbers. The comparison is made in 64 bits before the narrowing
        // cast, which could otherwise change the value unnoticed.
        const auto i = v->get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
            Fault(field, "out of range");
            return;
        }
        out = static_cast<int>(i);
    }

    // Takes only the JSON literals true and false; 0, 1 and "true" are faults.
    void Bool(const json& obj, const std::string& prefix, const char* key, bool& out) {
        const json* v = Value(obj, prefix, key);
        if (!v) return;
        if (!v->is_boolean()) {
            Fault(Join(prefix, key), "must be true or false");
            return;
        }
        out = v->get<bool>();
    }

    // An empty text is accepted here; Validate decides which texts must be filled.
    void String(const json& obj, const std::string& prefix, const char* key, std::string& out) {
        const json* v = Value(obj, prefix, key);
        if (!v) return;
        if (!v->is_string()) {
            Fault(Join(prefix, key), "must be a text");
            return;
        }
        out = v->get<std::string>();
    }

    void FloatArray(const json& obj, const std::string& prefix, const char* key, std::vector<float>& out) {
        const json* v = Value(obj, prefix, key);
        if (!v) return;
        const std::string field = Join(prefix, key);
        if (!v->is_array()) {
            Fault(field, "must be a list of numbers");
            return;
        }
        // Clears first, so the file's list replaces what was there instead of extending it. An
        // empty list is not a fault at this stage; Validate checks the lengths.
        out.clear();
        for (std::size_t i = 0; i < v->size(); ++i) {
            float f = 0.0f;
            // A bad element is reported with its index, such as "engine.GearRatio[2]", and left
            // out, so later elements move down one place. That shortened list never reaches
            // Validate, because Parse returns on the recorded fault.
            if (ReadFloat((*v)[i], field + "[" + std::to_string(i) + "]", f)) out.push_back(f);
        }
    }

private:
    // An empty prefix stands for the top level and adds no dot: "" with "Name" gives "Name",
    // "engine" with "GearRatio" gives "engine.GearRatio".
    static std::string Join(const std::string& prefix, const char* key) {
        return prefix.empty() ? std::string(key) : prefix + "." + key;
    }

    // Finds the field whatever its type; the type test is left to the caller. A JSON null counts
    // as present and so fails as mistyped, not as missing.
    const json* Value(const json& obj, const std::string& prefix, const char* key) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            Fault(Join(prefix, key), "missing");
            return nullptr;
        }
        return &*it;
    }

    // Writes out only on success. Both widths are tested because a number such as 1e39 is finite
    // as a double but becomes infinite as an IEEE float.
    bool ReadFloat(const json& v, const std::string& field, float& out) {
        if (!v.is_number()) {
            Fault(field, "must be a number");
            return false;
        }
        const double d = v.get<double>();
        const auto f = static_cast<float>(d);
        if (!std::isfinite(d) || !std::isfinite(f)) {
            Fault(field, "not a finite number");
            return false;
        }
        out = f;
        return true;
    }
};

// Range checks over figures already read, with the same message form.
class Checker : public FaultList {
public:
    using FaultList::FaultList;

    // Returns whether the value is usable, so the other float checks can stop after this fault and
    // a NaN is reported once, not twice.
    bool Finite(const std::string& field, float v) {
        if (std::isfinite(v)) return true;
        Fault(field, "not a finite number");
        return false;
    }
    void Positive(const std::string& field, float v) {
        if (Finite(field, v) && !(v > 0.0f)) Fault(field, "must be above 0 (is " + Num(v) + ")");
    }
    void NonNegative(const std::string& field, float v) {
        if (Finite(field, v) && v < 0.0f) Fault(field, "must not be negative (is " + Num(v) + ")");
    }
    // Both ends are allowed: with [0.5, 1], 0.5 and 1 pass.
    void Between(const std::string& field, float v, float lo, float hi) {
        if (Finite(field, v) && !(v >= lo && v <= hi))
            Fault(field, "must lie in [" + Num(lo) + ", " + Num(hi) + "] (is " + Num(v) + ")");
    }
    void IntBetween(const std::string& field, int v, int lo, int hi) {
        if (v < lo || v > hi)
            Fault(field, "must lie in [" + std::to_string(lo) + ", " + std::to_string(hi) + "] (is " +
                             std::to_string(v) + ")");
    }
    void NotEmpty(const std::string& field, const std::string& v) {
        if (v.empty()) Fault(field, "must not be empty");
    }
};

// Both speeds are in km/h and each is tied to one gear in Validate: 40 km/h to GearRatio[2] and
// 61.2 km/h, exactly 17 m/s, to GearRatio[3].
constexpr float kResetFirstGearKmh = 40.0f;   // the speed floor: a reset with speed
constexpr float kResetSecondGearKmh = 61.2f;  // the pre-race floor: a reset keeping speed

}  // namespace

// Collects all the faults it can find instead of stopping at the first, and an empty result means
// the data passed. Checks that depend on other figures are skipped when those figures are already
// faulty, so one mistake does not set off a chain of misleading messages.
std::vector<std::string> CarTemplateLoader::Validate(const CarTemplateData& d, std::string_view fileName) {
    std::vector<std::string> errors;
    Checker c(std::string(fileName), errors);

    if (!CarCatalogue::IsKnownVehicle(d.Name)) c.Fault("Name", "\"" + d.Name + "\" is not a catalogue car");
    // Compares the exact text, including upper and lower case. A wrong Name can record two faults,
    // one for the catalogue and one for the file.
    if (std::string(fileName) != d.Name + ".json")
        c.Fault("Name", "\"" + d.Name + "\" does not match the file name");

    const auto& e = d.engine;
    // Gears: reverse, neutral 0, then at least two forward gears (a reset selects second).
    const auto& g = e.GearRatio;
    // Finite stands before && in the loop so that it runs for every entry; the other way round,
    // the first bad entry would silence the reports for the rest.
    bool gearsFinite = true;
    for (std::size_t i = 0; i < g.size(); ++i)
        gearsFinite = c.Finite("engine.GearRatio[" + std::to_string(i) + "]", g[i]) && gearsFinite;
    // The size test must come first, since the branch below reads g[0] and g[1] directly.
    if (g.size() < 4) {
        c.Fault("engine.GearRatio", "needs reverse, neutral and at least two forward gears (has " +
                                        std::to_string(g.size()) + " entries)");
    } else if (gearsFinite) {
        if (!(g[0] < 0.0f)) c.Fault("engine.GearRatio[0]", "reverse must be below 0 (is " + Num(g[0]) + ")");
        if (g[1] != 0.0f) c.Fault("engine.GearRatio[1]", "neutral must be 0 (is " + Num(g[1]) + ")");
        // Forward ratios must fall strictly from gear to gear: {-3, 0, 3.2, 2.1} passes, and {-3,
        // 0, 2.1, 2.1} fails at index 3. Index 2 is not compared with its neighbour, because that
        // is neutral at 0 and no positive ratio could be below it.
        for (std::size_t i = 2; i < g.size(); ++i) {
            const std::string field = "engine.GearRatio[" + std::to_string(i) + "]";
            if (!(g[i] > 0.0f))
                c.Fault(field, "a forward ratio must be above 0 (is " + Num(g[i]) + ")");
            else if (i > 2 && !(g[i] < g[i - 1]))
                c.Fault(field, "must be below the gear before it (" + Num(g[i - 1]) + ")");
        }
    }
    c.Positive("engine.FinalGearRatio", e.FinalGearRatio);
    c.Between("engine.GearChangeTime", e.GearChangeTime, 0.01f, 2.0f);
    c.Positive("engine.MinEngineRPM", e.MinEngineRPM);
    c.Positive("engine.MaxEngineRPM", e.MaxEngineRPM);
    // Guards the later checks that compare against the rev limits. When it is false, one of the
    // Positive checks above has already recorded a fault, so skipping those comparisons cannot let
    // the file pass.
    const bool revsOk = std::isfinite(e.MinEngineRPM) && std::isfinite(e.MaxEngineRPM) && e.MinEngineRPM > 0.0f;
    // The gap must be strictly more than 100: with a minimum of 1000, a maximum of 1100 fails and
    // 1101 passes.
    if (revsOk && !(e.MaxEngineRPM > e.MinEngineRPM + 100.0f))
        c.Fault("engine.MaxEngineRPM", "must be more than 100 above engine.MinEngineRPM (" + Num(e.MinEngineRPM) + ")");

    const auto& curve = e.EngineTorqueCurve;
    // Curve entry i stands for the torque at i * step rpm, so the flag changes the rev range that
    // the same list covers.
    const float step = e.TorqueCurve500 ? 500.0f : 1000.0f;
    bool curveFinite = true;
    bool peak = false;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const std::string field = "engine.EngineTorqueCurve[" + std::to_string(i) + "]";
        if (!c.Finite(field, curve[i])) {
            curveFinite = false;
            continue;
        }
        // A negative point leaves curveFinite true, so the checks on the curve as a whole still
        // run and report in the same pass.
        if (curve[i] < 0.0f) c.Fault(field, "torque must not be negative (is " + Num(curve[i]) + ")");
        // Entry 0 is torque at 0 rpm, where power is zero whatever the torque, so it cannot count
        // as a peak.
        if (i >= 1 && curve[i] > 0.0f) peak = true;
    }
    if (curve.size() < 2) {
        c.Fault("engine.EngineTorqueCurve", "needs at least two points (has " + std::to_string(curve.size()) + ")");
    } else if (curveFinite) {
        if (!peak) c.Fault("engine.EngineTorqueCurve", "has no torque above 0 rpm (no power peak)");
        // The last index, not the number of points, gives the reach: 9 points end at 8000 rpm with
        // a step of 1000, or at 4000 with 500. The cast from size_t cannot wrap below zero, as the
        // list has at least two points here.
        const float reach = static_cast<float>(curve.size() - 1) * step;
        if (revsOk && reach < e.MaxEngineRPM)
            c.Fault("engine.EngineTorqueCurve", "ends at " + Num(reach) + " rpm, below engine.MaxEngineRPM (" +
                                                    Num(e.MaxEngineRPM) + ")");
    }
    c.Positive("engine.TorqueCoefficient", e.TorqueCoefficient);
    c.Between("engine.EngineToWheelTorqueLoseRatio", e.EngineToWheelTorqueLoseRatio, 0.5f, 1.0f);
    c.NonNegative("engine.EngineFriction", e.EngineFriction);
    c.Positive("engine.EngineInertia", e.EngineInertia);
    c.Between("engine.NitroConstant", e.NitroConstant, 1.0f, 3.0f);
    // The red line may equal the maximum but not the minimum: with limits of 1000 and 7000, 7000
    // passes and 1000 fails. Finite sits in the condition so that a NaN gets its own message and
    // no second one.
    if (revsOk && c.Finite("engine.RedLineRPM", e.RedLineRPM) &&
        !(e.RedLineRPM > e.MinEngineRPM && e.RedLineRPM <= e.MaxEngineRPM))
        c.Fault("engine.RedLineRPM", "must lie above engine.MinEngineRPM and at most engine.MaxEngineRPM (is " +
                                         Num(e.RedLineRPM) + ")");
    if (revsOk && c.Finite("engine.MaxGaugeRPM", e.MaxGaugeRPM) && !(e.MaxGaugeRPM >= e.MaxEngineRPM))
        c.Fault("engine.MaxGaugeRPM", "must be at least engine.MaxEngineRPM (is " + Num(e.MaxGaugeRPM) + ")");
    c.NotEmpty("engine.PowerRPM", e.PowerRPM);
    c.NotEmpty("engine.TorqueRPM", e.TorqueRPM);
    c.NotEmpty("engine.EngineType", e.EngineType);
    c.NotEmpty("engine.EngineCylinder", e.EngineCylinder);
    c.NotEmpty("engine.EngineSize", e.EngineSize);
    c.IntBetween("engine.EngineCylinderType", e.EngineCylinderType, 0, 9);
    c.IntBetween("engine.EngineCylinderCount", e.EngineCylinderCount, 1, 16);

    const auto& s = d.setup;
    c.Between("setup.StandartBrakeForce", s.StandartBrakeForce, 10.0f, 1000.0f);
    c.Between("setup.StandartHandlingAcc", s.StandartHandlingAcc, 0.1f, 3.0f);
    c.Between("setup.Mass", s.Mass, 100.0f, 10000.0f);
    c.Between("setup.WheelRadius", s.WheelRadius, 0.1f, 1.0f);
    // Zero drag would let the car run away: nothing would hold its top speed.
    c.Between("setup.StandartFrictionCefficient", s.StandartFrictionCefficient, 0.05f, 5.0f);
    // A count of 0 is accepted, but the gain must still be at least 1 in that case.
    c.IntBetween("setup.EngineUpgradeCount", s.EngineUpgradeCount, 0, 20);
    c.IntBetween("setup.EngineUpgradeGain", s.EngineUpgradeGain, 1, 500);
    c.IntBetween("setup.EngineUpgradeCost", s.EngineUpgradeCost, 0, 10000000);
    c.IntBetween("setup.BrakeUpgradeCount", s.BrakeUpgradeCount, 0, 20);
    c.IntBetween("setup.BrakeUpgradeGain", s.BrakeUpgradeGain, 1, 500);
    c.IntBetween("setup.BrakeUpgradeCost", s.BrakeUpgradeCost, 0, 10000000);
    c.IntBetween("setup.HandlingUpgradeCount", s.HandlingUpgradeCount, 0, 20);
    c.Between("setup.HandlingUpgradeGain", s.HandlingUpgradeGain, 0.005f, 0.2f);
    c.IntBetween("setup.HandlingUpgradeCost", s.HandlingUpgradeCost, 0, 10000000);
    c.IntBetween("setup.PaintUpgradeCost", s.PaintUpgradeCost, 0, 10000000);

    c.Between("body.Width", d.body.Width, 0.5f, 4.0f);
    c.Between("body.Height", d.body.Height, 0.5f, 4.0f);
    c.Between("body.Length", d.body.Length, 1.0f, 10.0f);

    c.Between("sounds.GearChange", d.sounds.GearChange, 0.01f, 60.0f);
    c.Between("sounds.NitrousStart", d.sounds.NitrousStart, 0.01f, 60.0f);
    c.Between("sounds.NitrousMiddle", d.sounds.NitrousMiddle, 0.01f, 60.0f);
    c.Between("sounds.NitrousEnd", d.sounds.NitrousEnd, 0.01f, 60.0f);
    c.Between("sounds.EngineLoop", d.sounds.EngineLoop, 0.01f, 60.0f);

    // The two reset gears must pull cleanly over the whole final-drive tuning range: a reset
    // right into the limiter (or below idle) would cut or stall the car.
    const bool gearsOk = gearsFinite && g.size() >= 4 && g[2] > 0.0f && g[3] > 0.0f;
    // This step combines figures from several sections, so it waits until nothing else is wrong:
    // the wheel radius, ratios and rev limits it uses are then known to be in range.
    if (errors.empty() && gearsOk) {
        // gear is an index into GearRatio, not a gear's spoken number: 2 is the first forward
        // gear, as 0 is reverse and 1 is neutral.
        struct Reset {
            int gear;
            float kmh;
            const char* field;
        };
        for (const Reset& reset : {Reset{2, kResetFirstGearKmh, "engine.GearRatio[2]"},
                                   Reset{3, kResetSecondGearKmh, "engine.GearRatio[3]"}}) {
            // Dividing by 3.6 turns km/h into m/s, so 40 becomes about 11.1.
            const float wheel = WheelController::Rpm(reset.kmh / 3.6f, s.WheelRadius);
            // Only the two end settings are tried. Covering the settings between them depends on
            // FinalRatio staying within the values it gives at the ends, so a change to that
            // relation needs more settings here.
            for (int shortness :
                 {PlayerVehicleSetup::kMinFinalDrive, PlayerVehicleSetup::kMaxFinalDrive}) {
                // Wheel revs times gear ratio times final ratio give engine revs. They must stay
                // 50 below the maximum: with a limit of 7000, 6950 passes and 6960 fails. The
                // negated test also catches a NaN.
                const float rpm = wheel * g[static_cast<std::size_t>(reset.gear)] * e.FinalRatio(shortness);
                if (!(rpm >= e.MinEngineRPM && rpm <= e.MaxEngineRPM - 50.0f))
                    c.Fault(reset.field, "at " + Num(reset.kmh) + " km/h with final-drive setting " +
                                             std::to_string(shortness) + " the engine turns " + Num(rpm) +
                                             " rpm, outside [" + Num(e.MinEngineRPM) + ", " +
                                             Num(e.MaxEngineRPM - 50.0f) + "]");
            }
        }
    }
    return errors;
}

// Result carries data only if errors is empty. Faults in the JSON itself, in the fields and in the
// ranges are reported by stage, so correcting one stage may bring up messages from the next.
CarTemplateLoader::Result CarTemplateLoader::Parse(std::string_view text, std::string_view fileName) {
    Result result;
    const std::string file(fileName);
    // The last argument turns exceptions off: broken text gives a discarded value, which has to be
    // tested before root is used.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        result.errors.push_back(file + ": not valid JSON");
        return result;
    }
    if (!root.is_object()) {
        result.errors.push_back(file + ": the file must hold one object");
        return result;
    }

    // The struct's defaults stay in any field that fails to read, but d is a local that is dropped
    // on a fault, so they do not reach the caller. The reader below writes straight into
    // result.errors.
    CarTemplateData d;
    FieldReader r(file, result.errors);
    r.OnlyKnown(root, "", {"Name", "engine", "setup", "wheels", "body", "sounds"});
    r.String(root, "", "Name", d.Name);

    if (const json* e = r.Object(root, "", "engine")) {
        const std::string p = "engine";
        // Adding an engine field takes an entry in this list and a read below, plus a check in
        // Validate if its range matters.
        r.OnlyKnown(*e, p,
                    {"GearRatio", "FinalGearRatio", "GearChangeTime", "MinEngineRPM", "MaxEngineRPM",
                     "EngineTorqueCurve", "TorqueCurve500", "TorqueCoefficient", "EngineToWheelTorqueLoseRatio",
                     "EngineFriction", "EngineInertia", "NitroConstant", "RedLineRPM", "MaxGaugeRPM", "PowerRPM",
                     "TorqueRPM", "EngineType", "EngineCylinder", "EngineSize", "EngineCylinderType",
                     "EngineCylinderCount", "IsTurbo"});
        auto& x = d.engine;
        r.FloatArray(*e, p, "GearRatio", x.GearRatio);
        r.Float(*e, p, "FinalGearRatio", x.FinalGearRatio);
        r.Float(*e, p, "GearChangeTime", x.GearChangeTime);
        r.Float(*e, p, "MinEngineRPM", x.MinEngineRPM);
        r.Float(*e, p, "MaxEngineRPM", x.MaxEngineRPM);
        r.FloatArray(*e, p, "EngineTorqueCurve", x.EngineTorqueCurve);
        r.Bool(*e, p, "TorqueCurve500", x.TorqueCurve500);
        r.Float(*e, p, "TorqueCoefficient", x.TorqueCoefficient);
        r.Float(*e, p, "EngineToWheelTorqueLoseRatio", x.EngineToWheelTorqueLoseRatio);
        r.Float(*e, p, "EngineFriction", x.EngineFriction);
        r.Float(*e, p, "EngineInertia", x.EngineInertia);
        r.Float(*e, p, "NitroConstant", x.NitroConstant);
        r.Float(*e, p, "RedLineRPM", x.RedLineRPM);
        r.Float(*e, p, "MaxGaugeRPM", x.MaxGaugeRPM);
        r.String(*e, p, "PowerRPM", x.PowerRPM);
        r.String(*e, p, "TorqueRPM", x.TorqueRPM);
        r.String(*e, p, "EngineType", x.EngineType);
        r.String(*e, p, "EngineCylinder", x.EngineCylinder);
        r.String(*e, p, "EngineSize", x.EngineSize);
        r.Int(*e, p, "EngineCylinderType", x.EngineCylinderType);
        r.Int(*e, p, "EngineCylinderCount", x.EngineCylinderCount);
        r.Bool(*e, p, "IsTurbo", x.IsTurbo);
    }
    if (const json* s = r.Object(root, "", "setup")) {
        const std::string p = "setup";
        r.OnlyKnown(*s, p,
                    {"StandartBrakeForce", "StandartHandlingAcc", "Mass", "WheelRadius", "StandartFrictionCefficient",
                     "EngineUpgradeCount", "EngineUpgradeGain", "EngineUpgradeCost", "BrakeUpgradeCount",
                     "BrakeUpgradeGain", "BrakeUpgradeCost", "HandlingUpgradeCount", "HandlingUpgradeGain",
                     "HandlingUpgradeCost", "PaintUpgradeCost"});
        auto& x = d.setup;
        r.Float(*s, p, "StandartBrakeForce", x.StandartBrakeForce);
        r.Float(*s, p, "StandartHandlingAcc", x.StandartHandlingAcc);
        r.Float(*s, p, "Mass", x.Mass);
        r.Float(*s, p, "WheelRadius", x.WheelRadius);
        r.Float(*s, p, "StandartFrictionCefficient", x.StandartFrictionCefficient);
        r.Int(*s, p, "EngineUpgradeCount", x.EngineUpgradeCount);
        r.Int(*s, p, "EngineUpgradeGain", x.EngineUpgradeGain);
        r.Int(*s, p, "EngineUpgradeCost", x.EngineUpgradeCost);
        r.Int(*s, p, "BrakeUpgradeCount", x.BrakeUpgradeCount);
        r.Int(*s, p, "BrakeUpgradeGain", x.BrakeUpgradeGain);
        r.Int(*s, p, "BrakeUpgradeCost", x.BrakeUpgradeCost);
        r.Int(*s, p, "HandlingUpgradeCount", x.HandlingUpgradeCount);
        r.Float(*s, p, "HandlingUpgradeGain", x.HandlingUpgradeGain);
        r.Int(*s, p, "HandlingUpgradeCost", x.HandlingUpgradeCost);
        r.Int(*s, p, "PaintUpgradeCost", x.PaintUpgradeCost);
    }
    if (const json* w = r.Object(root, "", "wheels")) {
        r.OnlyKnown(*w, "wheels", {"Drive"});
        std::string drive;
        // If Drive is missing or not a text, the fault is recorded here and drive stays empty, so
        // none of the three names match.
        r.String(*w, "wheels", "Drive", drive);
        if (drive == "FWD") {
            // The order is front, then rear, as declared in Wheels; swapping the two would still
            // compile.
            d.wheels = {true, false};
        } else if (drive == "RWD") {
            d.wheels = {false, true};
        } else if (drive == "4WD") {
            d.wheels = {true, true};
        } else if (w->contains("Drive") && (*w)["Drive"].is_string()) {
            // Reached only when Drive is a text, so a missing or mistyped one is not reported
            // twice. The contains test also has to precede the [] lookup, as that needs an
            // existing key on a const object.
            r.Fault("wheels.Drive", "must be \"FWD\", \"RWD\" or \"4WD\" (is \"" + drive + "\")");
        }
    }
    if (const json* b = r.Object(root, "", "body")) {
        r.OnlyKnown(*b, "body", {"Width", "Height", "Length"});
        r.Float(*b, "body", "Width", d.body.Width);
        r.Float(*b, "body", "Height", d.body.Height);
        r.Float(*b, "body", "Length", d.body.Length);
    }
    if (const json* so = r.Object(root, "", "sounds")) {
        const std::string p = "sounds";
        r.OnlyKnown(*so, p, {"GearChange", "NitrousStart", "NitrousMiddle", "NitrousEnd", "EngineLoop"});
        r.Float(*so, p, "GearChange", d.sounds.GearChange);
        r.Float(*so, p, "NitrousStart", d.sounds.NitrousStart);
        r.Float(*so, p, "NitrousMiddle", d.sounds.NitrousMiddle);
        r.Float(*so, p, "NitrousEnd", d.sounds.NitrousEnd);
        r.Float(*so, p, "EngineLoop", d.sounds.EngineLoop);
    }
    // Stops before the range checks, which would otherwise judge defaults and shortened lists as
    // if they came from the file.
    if (!result.errors.empty()) return result;

    // The vector is empty at this point, so the assignment loses no earlier fault.
    result.errors = Validate(d, fileName);
    if (result.errors.empty()) result.data = std::move(d);
    return result;
}

// An unreadable file becomes a fault like the others, and an empty one ends up as "not valid JSON"
// in Parse. Only the last part of the path is passed on, because Validate compares it with Name
// plus ".json".
CarTemplateLoader::Result CarTemplateLoader::LoadFile(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Result result;
        result.errors.push_back(name + ": cannot be read");
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), name);
}

// Goes by the catalogue, not the folder's contents: a listed car without a file is a fault, while
// an extra file is never opened. A faulty car does not stop the others, so cars can be partly
// filled and the caller must look at errors to know whether it is complete.
CarTemplateLoader::Catalogue CarTemplateLoader::LoadCatalogue(const std::filesystem::path& carsFolder) {
    Catalogue catalogue;
    for (const CarCatalogueEntry& car : CarCatalogue::Entries()) {
        const std::string name(car.name);
        Result result = LoadFile(carsFolder / (name + ".json"));
        for (auto& error : result.errors) catalogue.errors.push_back(std::move(error));
        // Moves the data out of result, which is not used again in this pass.
        if (result.data) catalogue.cars.emplace(name, std::move(*result.data));
    }
    return catalogue;
}

// Only builds the path and does not test that it exists; with a wrong folder, LoadCatalogue
// reports "cannot be read" for each car.
std::filesystem::path CarTemplateLoader::DefaultCarsFolder() {
    return std::filesystem::path(VD_CONTENT_DIR) / "cars";
}

}  // namespace vd
