#include "content/cars/CarTemplateLoader.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "content/cars/CarPresentationFields.h"
#include "content/fields/FieldReader.h"
#include "profile/CarCatalogue.h"
#include "vehicle/PlayerVehicleSetup.h"
#include "vehicle/WheelController.h"

namespace vd {
namespace {

std::string Num(float v) { return FaultList::Num(v); }

constexpr float kResetFirstGearKmh = 40.0f;   // the speed floor: a reset with speed
constexpr float kResetSecondGearKmh = 61.2f;  // the pre-race floor: a reset keeping speed

}  // namespace

std::vector<std::string> CarTemplateLoader::Validate(const CarTemplateData& d, std::string_view fileName) {
    FaultList c{std::string(fileName)};

    if (!CarCatalogue::IsKnownVehicle(d.Name)) c.Fault("Name", "\"" + d.Name + "\" is not a catalogue car");
    if (std::string(fileName) != d.Name + ".json")
        c.Fault("Name", "\"" + d.Name + "\" does not match the file name");

    const auto& e = d.engine;
    // Gears: reverse, neutral 0, then at least two forward gears (a reset selects second).
    const auto& g = e.GearRatio;
    bool gearsFinite = true;
    for (std::size_t i = 0; i < g.size(); ++i)
        gearsFinite = c.Finite("engine.GearRatio[" + std::to_string(i) + "]", g[i]) && gearsFinite;
    if (g.size() < 4) {
        c.Fault("engine.GearRatio", "needs reverse, neutral and at least two forward gears (has " +
                                        std::to_string(g.size()) + " entries)");
    } else if (gearsFinite) {
        if (!(g[0] < 0.0f)) c.Fault("engine.GearRatio[0]", "reverse must be below 0 (is " + Num(g[0]) + ")");
        if (g[1] != 0.0f) c.Fault("engine.GearRatio[1]", "neutral must be 0 (is " + Num(g[1]) + ")");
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
    const bool revsOk = std::isfinite(e.MinEngineRPM) && std::isfinite(e.MaxEngineRPM) && e.MinEngineRPM > 0.0f;
    if (revsOk && !(e.MaxEngineRPM > e.MinEngineRPM + 100.0f))
        c.Fault("engine.MaxEngineRPM", "must be more than 100 above engine.MinEngineRPM (" + Num(e.MinEngineRPM) + ")");

    const auto& curve = e.EngineTorqueCurve;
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
        if (i >= 1 && curve[i] > 0.0f) peak = true;
    }
    if (curve.size() < 2) {
        c.Fault("engine.EngineTorqueCurve", "needs at least two points (has " + std::to_string(curve.size()) + ")");
    } else if (curveFinite) {
        if (!peak) c.Fault("engine.EngineTorqueCurve", "has no torque above 0 rpm (no power peak)");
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
    CarPresentationFields::Validate(c, d);

    // The two reset gears must pull cleanly over the whole final-drive tuning range: a reset
    // right into the limiter (or below idle) would cut or stall the car.
    const bool gearsOk = gearsFinite && g.size() >= 4 && g[2] > 0.0f && g[3] > 0.0f;
    if (c.Empty() && gearsOk) {
        struct Reset {
            int gear;
            float kmh;
            const char* field;
        };
        for (const Reset& reset : {Reset{2, kResetFirstGearKmh, "engine.GearRatio[2]"},
                                   Reset{3, kResetSecondGearKmh, "engine.GearRatio[3]"}}) {
            const float wheel = WheelController::Rpm(reset.kmh / 3.6f, s.WheelRadius);
            for (int shortness :
                 {PlayerVehicleSetup::kMinFinalDrive, PlayerVehicleSetup::kMaxFinalDrive}) {
                const float rpm = wheel * g[static_cast<std::size_t>(reset.gear)] * e.FinalRatio(shortness);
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

CarTemplateLoader::Result CarTemplateLoader::Parse(std::string_view text, std::string_view fileName) {
    Result result;
    FieldReader r{std::string(fileName)};
    const Field root = r.Parse(text);
    if (!root) {
        result.errors = r.TakeFaults();
        return result;
    }

    CarTemplateData d;
    r.OnlyKnown(root, {"Name", "engine", "setup", "wheels", "body", "sounds", "lamps", "cockpit", "engineSound",
                       "exhaust", "interior"});
    r.String(root, "Name", d.Name);

    if (const Field e = r.Object(root, "engine")) {
        r.OnlyKnown(e,
                    {"GearRatio", "FinalGearRatio", "GearChangeTime", "MinEngineRPM", "MaxEngineRPM",
                     "EngineTorqueCurve", "TorqueCurve500", "TorqueCoefficient", "EngineToWheelTorqueLoseRatio",
                     "EngineFriction", "EngineInertia", "NitroConstant", "RedLineRPM", "MaxGaugeRPM", "PowerRPM",
                     "TorqueRPM", "EngineType", "EngineCylinder", "EngineSize", "EngineCylinderType",
                     "EngineCylinderCount", "IsTurbo"});
        auto& x = d.engine;
        r.FloatArray(e, "GearRatio", x.GearRatio);
        r.Float(e, "FinalGearRatio", x.FinalGearRatio);
        r.Float(e, "GearChangeTime", x.GearChangeTime);
        r.Float(e, "MinEngineRPM", x.MinEngineRPM);
        r.Float(e, "MaxEngineRPM", x.MaxEngineRPM);
        r.FloatArray(e, "EngineTorqueCurve", x.EngineTorqueCurve);
        r.Bool(e, "TorqueCurve500", x.TorqueCurve500);
        r.Float(e, "TorqueCoefficient", x.TorqueCoefficient);
        r.Float(e, "EngineToWheelTorqueLoseRatio", x.EngineToWheelTorqueLoseRatio);
        r.Float(e, "EngineFriction", x.EngineFriction);
        r.Float(e, "EngineInertia", x.EngineInertia);
        r.Float(e, "NitroConstant", x.NitroConstant);
        r.Float(e, "RedLineRPM", x.RedLineRPM);
        r.Float(e, "MaxGaugeRPM", x.MaxGaugeRPM);
        r.String(e, "PowerRPM", x.PowerRPM);
        r.String(e, "TorqueRPM", x.TorqueRPM);
        r.String(e, "EngineType", x.EngineType);
        r.String(e, "EngineCylinder", x.EngineCylinder);
        r.String(e, "EngineSize", x.EngineSize);
        r.Int(e, "EngineCylinderType", x.EngineCylinderType);
        r.Int(e, "EngineCylinderCount", x.EngineCylinderCount);
        r.Bool(e, "IsTurbo", x.IsTurbo);
    }
    if (const Field s = r.Object(root, "setup")) {
        r.OnlyKnown(s,
                    {"StandartBrakeForce", "StandartHandlingAcc", "Mass", "WheelRadius", "StandartFrictionCefficient",
                     "EngineUpgradeCount", "EngineUpgradeGain", "EngineUpgradeCost", "BrakeUpgradeCount",
                     "BrakeUpgradeGain", "BrakeUpgradeCost", "HandlingUpgradeCount", "HandlingUpgradeGain",
                     "HandlingUpgradeCost", "PaintUpgradeCost"});
        auto& x = d.setup;
        r.Float(s, "StandartBrakeForce", x.StandartBrakeForce);
        r.Float(s, "StandartHandlingAcc", x.StandartHandlingAcc);
        r.Float(s, "Mass", x.Mass);
        r.Float(s, "WheelRadius", x.WheelRadius);
        r.Float(s, "StandartFrictionCefficient", x.StandartFrictionCefficient);
        r.Int(s, "EngineUpgradeCount", x.EngineUpgradeCount);
        r.Int(s, "EngineUpgradeGain", x.EngineUpgradeGain);
        r.Int(s, "EngineUpgradeCost", x.EngineUpgradeCost);
        r.Int(s, "BrakeUpgradeCount", x.BrakeUpgradeCount);
        r.Int(s, "BrakeUpgradeGain", x.BrakeUpgradeGain);
        r.Int(s, "BrakeUpgradeCost", x.BrakeUpgradeCost);
        r.Int(s, "HandlingUpgradeCount", x.HandlingUpgradeCount);
        r.Float(s, "HandlingUpgradeGain", x.HandlingUpgradeGain);
        r.Int(s, "HandlingUpgradeCost", x.HandlingUpgradeCost);
        r.Int(s, "PaintUpgradeCost", x.PaintUpgradeCost);
    }
    if (const Field w = r.Object(root, "wheels")) {
        r.OnlyKnown(w, {"Drive", "SkidSoundLevel"});
        std::string drive;
        const bool readDrive = r.String(w, "Drive", drive);
        if (drive == "FWD") {
            d.wheels = {true, false};
        } else if (drive == "RWD") {
            d.wheels = {false, true};
        } else if (drive == "4WD") {
            d.wheels = {true, true};
        } else if (readDrive) {
            r.Fault("wheels.Drive", "must be \"FWD\", \"RWD\" or \"4WD\" (is \"" + drive + "\")");
        }
        r.Float(w, "SkidSoundLevel", d.wheels.SkidSoundLevel);
    }
    if (const Field b = r.Object(root, "body")) {
        r.OnlyKnown(b, {"Width", "Height", "Length"});
        r.Float(b, "Width", d.body.Width);
        r.Float(b, "Height", d.body.Height);
        r.Float(b, "Length", d.body.Length);
    }
    if (const Field so = r.Object(root, "sounds")) {
        r.OnlyKnown(so, {"GearChange", "NitrousStart", "NitrousMiddle", "NitrousEnd", "EngineLoop", "EngineThrottle",
                         "EngineLowRPM", "EngineHighRPM", "TyreSqueal"});
        r.Float(so, "EngineThrottle", d.sounds.EngineThrottle);
        r.Float(so, "EngineLowRPM", d.sounds.EngineLowRPM);
        r.Float(so, "EngineHighRPM", d.sounds.EngineHighRPM);
        r.Float(so, "TyreSqueal", d.sounds.TyreSqueal);
        r.Float(so, "GearChange", d.sounds.GearChange);
        r.Float(so, "NitrousStart", d.sounds.NitrousStart);
        r.Float(so, "NitrousMiddle", d.sounds.NitrousMiddle);
        r.Float(so, "NitrousEnd", d.sounds.NitrousEnd);
        r.Float(so, "EngineLoop", d.sounds.EngineLoop);
    }
    CarPresentationFields::Parse(r, root, d);
    if (!r.Empty()) {
        result.errors = r.TakeFaults();
        return result;
    }

    result.errors = Validate(d, fileName);
    if (result.errors.empty()) result.data = std::move(d);
    return result;
}

CarTemplateLoader::Result CarTemplateLoader::LoadFile(const std::filesystem::path& file) {
    Result result;
    std::string text;
    if (!ReadDataFile(file, text, result.errors)) return result;
    return Parse(text, file.filename().string());
}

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

std::filesystem::path CarTemplateLoader::DefaultCarsFolder() {
    return std::filesystem::path(VD_CONTENT_DIR) / "cars";
}

}  // namespace vd
