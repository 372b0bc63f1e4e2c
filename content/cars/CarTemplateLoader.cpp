/*
 * Turns a car's JSON text into checked CarTemplateData, or into a list of faults when anything is
 * wrong. The row tables tie each field name to a struct member and its range, and serve twice:
 * Parse reads through them and Validate checks through them. LoadCatalogue calls LoadFile for each
 * catalogue car, LoadFile hands the text to Parse, and Parse calls Validate only after a read
 * without faults. Faults are gathered rather than thrown, so one run can report many of them. Data
 * is handed out only when the fault list is empty.
 */
#include "content/cars/CarTemplateLoader.h"

#include <cmath>
#include <span>

#include "content/ContentFolder.h"
#include "content/cars/CarBodyFields.h"
#include "content/cars/CarPresentationFields.h"
#include "content/fields/FieldReader.h"
#include "content/fields/FieldRow.h"
#include "profile/CarCatalogue.h"
#include "vehicle/PlayerVehicleSetup.h"
#include "vehicle/WheelController.h"

namespace vd {
namespace {

// Lets the messages below print figures in the same format as FaultList itself.
std::string Num(float v) { return FaultList::Num(v); }

constexpr float kResetFirstGearKmh = 40.0f;   // the speed floor: a reset with speed
constexpr float kResetSecondGearKmh = 61.2f;  // the pre-race floor: a reset keeping speed

using E = EngineFigures;
using S = CarTemplateData::Setup;
using B = CarTemplateData::Body;
using So = CarTemplateData::Sounds;
using W = CarTemplateData::Wheels;

// The gears, the torque curve, the red line and the gauge are checked against each other below.
constexpr FieldRow<E> kEngine[] = {
    Row("GearRatio", &E::GearRatio),
    Row("FinalGearRatio", &E::FinalGearRatio).Positive(),
    Row("GearChangeTime", &E::GearChangeTime).Between(0.01f, 2.0f),
    Row("MinEngineRPM", &E::MinEngineRPM).Positive(),
    Row("MaxEngineRPM", &E::MaxEngineRPM).Positive(),
    Row("EngineTorqueCurve", &E::EngineTorqueCurve),
    Row("TorqueCurve500", &E::TorqueCurve500),
    Row("TorqueCoefficient", &E::TorqueCoefficient).Positive(),
    Row("EngineToWheelTorqueLoseRatio", &E::EngineToWheelTorqueLoseRatio).Between(0.5f, 1.0f),
    Row("EngineFriction", &E::EngineFriction).NonNegative(),
    Row("EngineInertia", &E::EngineInertia).Positive(),
    Row("NitroConstant", &E::NitroConstant).Between(1.0f, 3.0f),
    Row("RedLineRPM", &E::RedLineRPM),
    Row("MaxGaugeRPM", &E::MaxGaugeRPM),
    Row("PowerRPM", &E::PowerRPM).NotEmpty(),
    Row("TorqueRPM", &E::TorqueRPM).NotEmpty(),
    Row("EngineType", &E::EngineType).NotEmpty(),
    Row("EngineCylinder", &E::EngineCylinder).NotEmpty(),
    Row("EngineSize", &E::EngineSize).NotEmpty(),
    Row("EngineCylinderType", &E::EngineCylinderType).Between(0, 9),
    Row("EngineCylinderCount", &E::EngineCylinderCount).Between(1, 16),
    Row("IsTurbo", &E::IsTurbo),
};

constexpr FieldRow<S> kSetup[] = {
    Row("StandartBrakeForce", &S::StandartBrakeForce).Between(10.0f, 1000.0f),
    Row("StandartHandlingAcc", &S::StandartHandlingAcc).Between(0.1f, 3.0f),
    Row("Mass", &S::Mass).Between(100.0f, 10000.0f),
    Row("WheelRadius", &S::WheelRadius).Between(0.1f, 1.0f),
    // Zero drag would let the car run away: nothing would hold its top speed.
    Row("StandartFrictionCefficient", &S::StandartFrictionCefficient).Between(0.05f, 5.0f),
    Row("EngineUpgradeCount", &S::EngineUpgradeCount).Between(0, 20),
    Row("EngineUpgradeGain", &S::EngineUpgradeGain).Between(1, 500),
    Row("EngineUpgradeCost", &S::EngineUpgradeCost).Between(0, 10000000),
    Row("BrakeUpgradeCount", &S::BrakeUpgradeCount).Between(0, 20),
    Row("BrakeUpgradeGain", &S::BrakeUpgradeGain).Between(1, 500),
    Row("BrakeUpgradeCost", &S::BrakeUpgradeCost).Between(0, 10000000),
    Row("HandlingUpgradeCount", &S::HandlingUpgradeCount).Between(0, 20),
    Row("HandlingUpgradeGain", &S::HandlingUpgradeGain).Between(0.005f, 0.2f),
    Row("HandlingUpgradeCost", &S::HandlingUpgradeCost).Between(0, 10000000),
    Row("PaintUpgradeCost", &S::PaintUpgradeCost).Between(0, 10000000),
};

// "Drive" is read on its own: a text that becomes the two driven axles.
constexpr FieldRow<W> kWheels[] = {
    Row("SkidSoundLevel", &W::SkidSoundLevel).Between(0.0f, 1.0f),
};

// The ranges and how the figures fit together are the body's own checks (CarBodyFields).
constexpr FieldRow<B> kBody[] = {
    Row("Style", &B::Style),
    Row("Width", &B::Width),
    Row("Height", &B::Height),
    Row("Length", &B::Length),
    Row("Wheelbase", &B::Wheelbase),
    Row("Track", &B::Track),
    Row("TyreWidth", &B::TyreWidth),
    Row("GroundClearance", &B::GroundClearance),
    Row("Bonnet", &B::Bonnet),
    Row("Roof", &B::Roof),
    Row("Beltline", &B::Beltline),
    Row("Paint", &B::Paint),
};

// Clip lengths in seconds.
constexpr FieldRow<So> kSounds[] = {
    Row("GearChange", &So::GearChange).Between(0.01f, 60.0f),
    Row("NitrousStart", &So::NitrousStart).Between(0.01f, 60.0f),
    Row("NitrousMiddle", &So::NitrousMiddle).Between(0.01f, 60.0f),
    Row("NitrousEnd", &So::NitrousEnd).Between(0.01f, 60.0f),
    Row("EngineLoop", &So::EngineLoop).Between(0.01f, 60.0f),
    Row("EngineThrottle", &So::EngineThrottle).Between(0.01f, 60.0f),
    Row("EngineLowRPM", &So::EngineLowRPM).Between(0.01f, 60.0f),
    Row("EngineHighRPM", &So::EngineHighRPM).Between(0.01f, 60.0f),
    Row("TyreSqueal", &So::TyreSqueal).Between(0.01f, 60.0f),
};

}  // namespace

// Checks run from single figures to figures that depend on each other, and the reset test comes
// last because it needs all the others to have passed. An empty result means the car is accepted.
std::vector<std::string> CarTemplateLoader::Validate(const CarTemplateData& d, std::string_view fileName) {
    FaultList c{std::string(fileName)};

    // The name is tested twice on its own terms, so a file can get both faults. The file name
    // comparison is exact, including upper and lower case.
    if (!CarCatalogue::IsKnownVehicle(d.Name)) c.Fault("Name", "\"" + d.Name + "\" is not a catalogue car");
    if (std::string(fileName) != d.Name + ".json")
        c.Fault("Name", "\"" + d.Name + "\" does not match the file name");

    const auto& e = d.engine;
    c.CheckRows("engine", std::span(kEngine), e);
    // Gears: reverse, neutral 0, then at least two forward gears (a reset selects second).
    const auto& g = e.GearRatio;
    // Finite stands on the left of && so that it runs for every gear; the other way round, the
    // first bad entry would hide the later ones.
    bool gearsFinite = true;
    for (std::size_t i = 0; i < g.size(); ++i)
        gearsFinite = c.Finite("engine.GearRatio[" + std::to_string(i) + "]", g[i]) && gearsFinite;
    // The size test must come first, because the checks after it index g[0] and g[1] directly.
    if (g.size() < 4) {
        c.Fault("engine.GearRatio", "needs reverse, neutral and at least two forward gears (has " +
                                        std::to_string(g.size()) + " entries)");
    } else if (gearsFinite) {
        if (!(g[0] < 0.0f)) c.Fault("engine.GearRatio[0]", "reverse must be below 0 (is " + Num(g[0]) + ")");
        if (g[1] != 0.0f) c.Fault("engine.GearRatio[1]", "neutral must be 0 (is " + Num(g[1]) + ")");
        // Forward ratios must fall strictly. With 3.5, 2.1, 2.1 in entries 2 to 4, entry 4 is
        // faulted because equal is not below. Entry 2 is not compared, as the entry before it is
        // neutral.
        for (std::size_t i = 2; i < g.size(); ++i) {
            const std::string field = "engine.GearRatio[" + std::to_string(i) + "]";
            if (!(g[i] > 0.0f))
                c.Fault(field, "a forward ratio must be above 0 (is " + Num(g[i]) + ")");
            else if (i > 2 && !(g[i] < g[i - 1]))
                c.Fault(field, "must be below the gear before it (" + Num(g[i - 1]) + ")");
        }
    }
    // Guards each check that leans on the rev range, so one bad limit doesn't set off a string of
    // follow-on faults. MaxEngineRPM needs no sign test here: with a minimum of 800, the next
    // check already refuses anything up to 900.
    const bool revsOk = std::isfinite(e.MinEngineRPM) && std::isfinite(e.MaxEngineRPM) && e.MinEngineRPM > 0.0f;
    if (revsOk && !(e.MaxEngineRPM > e.MinEngineRPM + 100.0f))
        c.Fault("engine.MaxEngineRPM", "must be more than 100 above engine.MinEngineRPM (" + Num(e.MinEngineRPM) + ")");

    const auto& curve = e.EngineTorqueCurve;
    // Curve points carry no rpm of their own: point i stands at i times this step, starting from 0
    // rpm.
    const float step = e.TorqueCurve500 ? 500.0f : 1000.0f;
    bool curveFinite = true;
    bool peak = false;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const std::string field = "engine.EngineTorqueCurve[" + std::to_string(i) + "]";
        if (!c.Finite(field, curve[i])) {
            curveFinite = false;
            continue;
        }
        if (curve[i] < 0.0f) c.Fault(field, "torque must not be negative (is " + Num(curve[i]) + ")");
        // Point 0 doesn't count, because torque at 0 rpm gives no power.
        if (i >= 1 && curve[i] > 0.0f) peak = true;
    }
    if (curve.size() < 2) {
        c.Fault("engine.EngineTorqueCurve", "needs at least two points (has " + std::to_string(curve.size()) + ")");
    } else if (curveFinite) {
        if (!peak) c.Fault("engine.EngineTorqueCurve", "has no torque above 0 rpm (no power peak)");
        // The last point's rpm: nine points reach 8000 at the 1000 step but only 4000 at the 500
        // step. The size test above keeps size() - 1 from wrapping round on an empty curve.
        const float reach = static_cast<float>(curve.size() - 1) * step;
        if (revsOk && reach < e.MaxEngineRPM)
            c.Fault("engine.EngineTorqueCurve", "ends at " + Num(reach) + " rpm, below engine.MaxEngineRPM (" +
                                                    Num(e.MaxEngineRPM) + ")");
    }
    // Finite records its own fault and ends the condition, so a non-finite red line isn't also
    // reported as out of range. A red line equal to the maximum is allowed, one equal to the
    // minimum is not.
    if (revsOk && c.Finite("engine.RedLineRPM", e.RedLineRPM) &&
        !(e.RedLineRPM > e.MinEngineRPM && e.RedLineRPM <= e.MaxEngineRPM))
        c.Fault("engine.RedLineRPM", "must lie above engine.MinEngineRPM and at most engine.MaxEngineRPM (is " +
                                         Num(e.RedLineRPM) + ")");
    if (revsOk && c.Finite("engine.MaxGaugeRPM", e.MaxGaugeRPM) && !(e.MaxGaugeRPM >= e.MaxEngineRPM))
        c.Fault("engine.MaxGaugeRPM",
                "must be at least engine.MaxEngineRPM (is " + Num(e.MaxGaugeRPM) + ")");

    c.CheckRows("setup", std::span(kSetup), d.setup);
    c.CheckRows("wheels", std::span(kWheels), d.wheels);
    c.CheckRows("body", std::span(kBody), d.body);
    // Takes the whole car and adds to the same fault list, so it has to run before the c.Empty()
    // test below, as does the presentation check.
    CarBodyFields::Validate(c, d);
    c.CheckRows("sounds", std::span(kSounds), d.sounds);
    CarPresentationFields::Validate(c, d);

    // The two reset gears must pull cleanly over the whole final-drive tuning range: a reset
    // right into the limiter (or below idle) would cut or stall the car.
    const auto& s = d.setup;
    const bool gearsOk = gearsFinite && g.size() >= 4 && g[2] > 0.0f && g[3] > 0.0f;
    // Runs only on a car with no faults so far, since the wheel radius, final drive and rev limits
    // all enter the sum. On a faulty car the result would mean nothing.
    if (c.Empty() && gearsOk) {
        struct Reset {
            int gear;
            float kmh;
            const char* field;
        };
        // Gear numbers are indices into GearRatio: 2 is the first forward gear and 3 the second,
        // after reverse and neutral.
        for (const Reset& reset : {Reset{2, kResetFirstGearKmh, "engine.GearRatio[2]"},
                                   Reset{3, kResetSecondGearKmh, "engine.GearRatio[3]"}}) {
            const float wheel = WheelController::Rpm(reset.kmh / 3.6f, s.WheelRadius);
            // Only the two ends of the setting are tried. This covers the settings between them as
            // long as FinalRatio moves steadily from one end to the other.
            for (int shortness :
                 {PlayerVehicleSetup::kMinFinalDrive, PlayerVehicleSetup::kMaxFinalDrive}) {
                // Wheel revs times gear times final drive: a wheel at 370 rpm with a gear of 3.5
                // and a final ratio of 4 turns the engine at 5180 rpm.
                const float rpm = wheel * g[static_cast<std::size_t>(reset.gear)] * e.FinalRatio(shortness);
                // The top keeps 50 rpm clear of the limit, so a maximum of 7000 allows up to 6950.
                // Written as a negated range so that a NaN fails too.
                if (!(rpm >= e.MinEngineRPM && rpm <= e.MaxEngineRPM - 50.0f))
                    c.Fault(reset.field, "at " + Num(reset.kmh) + " km/h with final-drive setting " +
                                             std::to_string(shortness) + " the engine turns " + Num(rpm) +
                                             " rpm, outside [" + Num(e.MinEngineRPM) + ", " +
                                             Num(e.MaxEngineRPM - 50.0f) + "]");
            }
        }
    }
    return c.TakeFaults();
}

// Gives back either data or errors, not both. Reading faults and value faults come from separate
// stages, so a file with reading faults shows its value faults only once those are mended.
CarTemplateLoader::Result CarTemplateLoader::Parse(std::string_view text, std::string_view fileName) {
    Result result;
    FieldReader r{std::string(fileName)};
    const Field root = r.Parse(text);
    if (!root) {
        result.errors = r.TakeFaults();
        return result;
    }

    CarTemplateData d;
    // A new top-level section has to be added to this list as well as read below, or its key
    // counts as unknown.
    r.OnlyKnown(root, {"Name", "engine", "setup", "wheels", "body", "sounds", "lamps", "cockpit", "engineSound",
                       "exhaust", "interior"});
    r.String(root, "Name", d.Name);

    if (const Field e = r.Object(root, "engine")) r.ReadRows(e, std::span(kEngine), d.engine);
    if (const Field s = r.Object(root, "setup")) r.ReadRows(s, std::span(kSetup), d.setup);
    if (const Field w = r.Object(root, "wheels")) {
        // "Drive" has no row in the table, so it is named here as an extra key of the section.
        r.ReadRows(w, std::span(kWheels), d.wheels, {"Drive"});
        std::string drive;
        const bool readDrive = r.String(w, "Drive", drive);
        // Sets both axles at once, because FrontDriven starts as true and would otherwise stay set
        // on an "RWD" car.
        const auto driven = [&d](bool front, bool rear) {
            d.wheels.FrontDriven = front;
            d.wheels.RearDriven = rear;
        };
        if (drive == "FWD") {
            driven(true, false);
        } else if (drive == "RWD") {
            driven(false, true);
        } else if (drive == "4WD") {
            // Reached with a text that was read but matches none of the three, such as "fwd" in
            // small letters. If the read itself failed, no second fault is added.
            driven(true, true);
        } else if (readDrive) {
            r.Fault("wheels.Drive", "must be \"FWD\", \"RWD\" or \"4WD\" (is \"" + drive + "\")");
        }
    }
    if (const Field b = r.Object(root, "body")) r.ReadRows(b, std::span(kBody), d.body);
    if (const Field so = r.Object(root, "sounds")) r.ReadRows(so, std::span(kSounds), d.sounds);
    CarPresentationFields::Parse(r, root, d);
    // Stops before Validate, which would otherwise judge struct defaults left in place of figures
    // that could not be read.
    if (!r.Empty()) {
        result.errors = r.TakeFaults();
        return result;
    }

    result.errors = Validate(d, fileName);
    if (result.errors.empty()) result.data = std::move(d);
    return result;
}

// Passes on only the last part of the path, because Validate compares it with Name plus ".json"
// and a full path would never match.
CarTemplateLoader::Result CarTemplateLoader::LoadFile(const std::filesystem::path& file) {
    Result result;
    std::string text;
    if (!ReadDataFile(file, text, result.errors)) return result;
    return Parse(text, file.filename().string());
}

// Goes by the catalogue, not the folder's contents, so a file for an unlisted car is not loaded. A
// faulty car is left out while the rest still load, so callers must look at errors to know whether
// cars is complete.
CarTemplateLoader::Catalogue CarTemplateLoader::LoadCatalogue(const std::filesystem::path& carsFolder) {
    Catalogue catalogue;
    for (const CarCatalogueEntry& car : CarCatalogue::Entries()) {
        const std::string name(car.name);
        Result result = LoadFile(carsFolder / (name + ".json"));
        for (auto& error : result.errors) catalogue.errors.push_back(std::move(error));
        if (result.data) catalogue.cars.emplace(name, std::move(*result.data));
    }
    return catalogue;
}

// Only builds the path; whether the folder exists shows when a file is read from it.
std::filesystem::path CarTemplateLoader::DefaultCarsFolder() {
    return ContentFolder::Path() / "cars";
}

}  // namespace vd
